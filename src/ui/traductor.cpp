/*
 * Looks up the program's texts in a dictionary file by four numbers: tip, id, atm and ctx. Read
 * loads the index, and Lookup then asks Find for the exact key; a hit may be a reference to
 * another entry, and a miss goes to Fallback, which retries with a looser key. These methods call
 * each other, with depth limiting the chain of references. Short texts come from the index, long
 * ones are read from the file on demand, and missing plurals are built by rule.
 */
#include "ui/traductor.h"

#include <cstring>

#include "foundation/error_reporter.h"
#include "foundation/file_path.h"
#include "foundation/format.h"
#include "foundation/program_folder.h"
#include "foundation/status.h"
#include "foundation/text_helpers.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "ui/dix_file.h"
#include "ui/dix_writer.h"
#include "ui/layer_namespace.h"
#include "ui/plural_rule.h"

namespace pw::ui {

namespace {

constexpr uint32_t kFirstLongTextBuffer = 500;
// References may chain; a loop among them must end somewhere.
constexpr int kMaxReferenceDepth = 8;
// Internal flag: a reference is being followed, so the context redirect is not tried.
constexpr int kFollowingReference = 0x100;

// "#" t "," n: type t (one digit) and number n.
bool ParseReference(const char* text, int& tip, int& id) {
    // The tests run left to right, so a text that ends early stops at its terminator and nothing
    // beyond it is read.
    if (text[0] != '#' || text[1] < '0' || text[1] > '9' || text[2] != ',') return false;
    const char* digits = text + 3;
    const bool negative = *digits == '-';
    if (negative) ++digits;
    if (*digits < '0' || *digits > '9') return false;
    long value = 0;
    for (; *digits >= '0' && *digits <= '9'; ++digits) {
        value = value * 10 + (*digits - '0');
        // Stops long digit runs before they overflow. 32768 itself passes because -32768 is a
        // valid id; the check after the sign is applied rejects the positive one.
        if (value > 32768) return false;
    }
    if (negative) value = -value;
    if (*digits != '\0' || value > INT16_MAX) return false;
    tip = text[1] - '0';
    id = static_cast<int>(value);
    return true;
}

}  // namespace

Traductor::Traductor() = default;

Traductor::~Traductor() {
    // Another dictionary may have been installed since, and that one must stay.
    if (Dictionary() == this) SetDictionary(nullptr);
}

// PluralOf passes this answer to BuildPlural, which picks its rule by it. A language set
// explicitly wins over the base name.
VString Traductor::Language() const {
    if (language_.Length() > 0) return language_;
    const int length = baseName_.Length();
    return VString(baseName_.Data(), length > 3 ? length - 3 : 0);
}

// Base name "text" and language "cat" give "textcat.dix" in the program's folder, or in the
// current one when that folder is unknown.
VString Traductor::DefaultPath() const {
    const VString folder = ProgramFolder();
    VString name(baseName_);
    name.Append(language_);
    name.Append(".dix");
    return FilePath(folder.Length() > 0 ? folder.Data() : ".", name).PathText();
}

bool Traductor::Load(const char* path) {
    Status status = Read(path);
    if (status.Ok()) return true;
    status.Report();
    return false;
}

Status Traductor::Read(const char* path) {
    // The old entries go before anything can fail, so after a file that cannot be opened or has
    // the wrong version, Lookup answers empty texts instead of stale ones.
    index_.Clear();
    const VString file = path ? VString(path) : DefaultPath();
    if (baseName_.Length() == 0) baseName_ = FilePath(file).Name();

    DixFile dix(file);
    Status status = dix.Open();
    if (status.Failed()) return status;
    DixHeader header;
    if (!DixIndex::ReadHeader(dix, header)) return Status(kStatusBadFileKind, file);
    // A required version of 0 accepts any file.
    if (requiredVersion_ != 0 && header.version != requiredVersion_) {
        return VersionError(file, header.version);
    }
    if (!index_.Read(dix, header.indexPosition)) return Status(kStatusBadFileKind, file);
    // Set only once the index is read, because ReadLongText reopens this path and its offsets must
    // belong to the same file.
    path_ = file;
    fileVersion_ = header.version;
    return StatusOk;
}

Status Traductor::VersionError(const char* file, uint16_t version) const {
    // Versions are shown in whole hundreds: 312 appears as 3.
    VString detail = FormatText(kVersionTextId, file, version / 100, requiredVersion_ / 100);
    // Before any dictionary is loaded text 199 is empty; the file name still says what failed.
    if (detail.IsBlank()) detail = file;
    return Status(kStatusDictionaryVersion, detail);
}

// Answers an empty text, not null, when nothing is found. The pointer may lead into longText_ or
// plural_, which a later lookup can overwrite, so a caller that keeps the text must copy it.
const char* Traductor::Lookup(int tip, int id, int atm, int ctx, int flags) {
    if (index_.Empty()) return "";
    const Address address{tip, id, atm, ctx};
    // Only the exact flag is passed on, so a caller cannot set the internal reference flag.
    const char* text = Find(address, flags & kExactOnly, 0);
    if (text) return text;
    if (flags & kReportMissing) ReportMissing(address);
    return "";
}

// Null means not found and lets the callers try further; an entry that exists but is empty counts
// as found.
const char* Traductor::Find(const Address& a, int flags, int depth) {
    const int slot = index_.Find(DixKey(static_cast<int16_t>(a.tip), static_cast<int16_t>(a.id),
                                        static_cast<int16_t>(a.atm), static_cast<int16_t>(a.ctx)));
    if (slot >= 0) return FoundText(slot, a, flags, depth);
    if (flags & kExactOnly) return nullptr;
    return Fallback(a, flags, depth);
}

const char* Traductor::FoundText(int slot, const Address& a, int flags, int depth) {
    // Long texts return before the reference test, so one that begins with "#" is plain text.
    if (DixIndex::IsLongKey(index_.KeyAt(slot))) return ReadLongText(index_.OffsetAt(slot));
    const char* text = index_.ShortText(slot);
    // An exact search hands back the reference itself, which Fallback needs to parse it.
    if (flags & kExactOnly || text[0] != '#') return text;
    return FollowReference(text, a, flags, depth);
}

// "#3,120" leads to tip 3, id 120, with the atm and ctx first asked for. A text that merely starts
// with "#", such as "#1 puzzle", does not parse and is returned as it is.
const char* Traductor::FollowReference(const char* text, const Address& a, int flags, int depth) {
    Address target{0, 0, a.atm, a.ctx};
    if (!ParseReference(text, target.tip, target.id)) return text;
    // Depth starts at 0, so eight references are followed and a ninth ends the search as not
    // found.
    if (depth >= kMaxReferenceDepth) return nullptr;
    return Find(target, flags | kFollowingReference, depth + 1);
}

// Tries substitutes from the nearest to the loosest: the label for a control, the target of a
// referring base entry, then the same key with ctx or atm cleared. Clearing one field at a time
// makes the recursion end.
const char* Traductor::Fallback(const Address& a, int flags, int depth) {
    if (a.tip == kControl) {
        const char* label = Find({kLabel, a.id, a.atm, a.ctx}, flags, depth);
        if (label && *label) return label;
    }
    // The base entry may only point elsewhere, and the target may have its own text for this
    // context. If the plural of tip 2, id 10 is missing and the base holds "#1,40", the plural of
    // tip 1, id 40 is tried before one is built by rule.
    if (a.ctx != 0 && !(flags & kFollowingReference)) {
        const char* exact = Find({a.tip, a.id, 0, 0}, kExactOnly, depth);
        int tip = 0;
        int id = 0;
        if (exact && ParseReference(exact, tip, id)) {
            if (depth >= kMaxReferenceDepth) return nullptr;
            return Find({tip, id, a.atm, a.ctx}, flags | kFollowingReference, depth + 1);
        }
    }
    switch (a.ctx) {
        case kContextPlural:
            return PluralOf(a, flags, depth);
        case kContextVariant:
            return Find({a.tip, a.id, a.atm, 0}, flags, depth);
        default:
            break;
    }
    // The atm goes before the ctx: atm 5 with kContext32 tries atm 0 with kContext32, then atm 0
    // with ctx 0.
    if (a.atm != 0) return Find({a.tip, a.id, 0, a.ctx}, flags, depth);
    if (a.ctx == kContext32 || a.ctx == kContext80) return Find({a.tip, a.id, 0, 0}, flags, depth);
    return nullptr;
}

const char* Traductor::PluralOf(const Address& a, int flags, int depth) {
    // Asked with ctx 0, the singular cannot itself come from plural_, so building the plural does
    // not overwrite its own source.
    const char* singular = Find({a.tip, a.id, a.atm, 0}, flags, depth);
    if (!singular || IsBlankText(singular)) return nullptr;
    BuildPlural(Language(), singular, plural_);
    return plural_;
}

// The file is opened anew for each long text, so it must stay in place while the dictionary is in
// use. The text stays valid until the next long one is read.
const char* Traductor::ReadLongText(uint32_t offset) {
    DixFile dix(path_);
    Status status = dix.Open();
    if (status.Failed()) {
        status.Report();
        return "";
    }
    const uint32_t start = index_.LongTextStart() + offset;
    if (longText_.size() < kFirstLongTextBuffer) longText_.resize(kFirstLongTextBuffer);
    // Each round rereads from the start into a buffer twice as large: a text of 1200 characters
    // needs 500, 1000, then 2000 bytes. The buffer keeps its size for later texts.
    for (;;) {
        const long read = dix.ReadSomeAt(start, longText_.data(), longText_.size());
        if (read < 0) return "";
        const auto size = static_cast<std::size_t>(read);
        if (std::memchr(longText_.data(), '\0', size)) return longText_.data();
        // A text cut by the end of the file ends there.
        if (size < longText_.size()) {
            longText_[size] = '\0';
            return longText_.data();
        }
        longText_.resize(longText_.size() * 2);
    }
}

// Gives the entry as stored: a reference comes back as its "#" text and is not followed.
const char* Traductor::EntryText(int slot) {
    if (DixIndex::IsLongKey(index_.KeyAt(slot))) return ReadLongText(index_.OffsetAt(slot));
    return index_.ShortText(slot);
}

void Traductor::ReportMissing(const Address& a) const {
    const VString message =
        Format("Traductor:: id:%i tip:%i atm:%i ctx:%i", a.id, a.tip, a.atm, a.ctx);
    // With no owner window, the task-modal style is what keeps the program's other windows
    // disabled while the box is open.
    ShowErrorBox(nullptr, message, "Error", win::MB_OK | win::MB_ICONHAND | win::MB_TASKMODAL);
}

}  // namespace pw::ui
