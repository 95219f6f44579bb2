/*
 * Stores text in an owned array or, while capacity_ is 0, points at one shared empty byte that
 * must not be written. A non-zero capacity_ counts the terminator, so the longest text of 65534
 * needs 65535 bytes and still fits 16 bits. Copies and assignments go through Assign, additions
 * through Append, and moves through TakeFrom. Reserve discards the text, whereas GrowKeeping
 * carries it into a larger buffer.
 */
#include "foundation/vstring.h"

#include <cstring>
#include <new>

#include "foundation/error_reporter.h"
#include "foundation/text_source.h"

namespace pw::foundation {

namespace {

// Never written and never freed: every writer checks capacity_ first.
char sharedEmpty[1] = {0};

// Any program that uses texts gets the out-of-memory handler.
[[maybe_unused]] const bool outOfMemoryHandlerInstalled = (InstallOutOfMemoryHandler(), true);

int CappedLength(std::size_t length) {
    return length > VString::kMaxLength ? VString::kMaxLength : static_cast<int>(length);
}

int TextLength(const char* text) {
    return text ? CappedLength(std::strlen(text)) : 0;
}

}  // namespace

const char* SharedEmptyText() {
    return sharedEmpty;
}

VString::VString() : length_(0), capacity_(0), data_(sharedEmpty) {}

// The default constructor runs first because Assign reads capacity_ and data_. A count of 0 takes
// everything from start.
VString::VString(const char* text, int start, int count) : VString() {
    if (text) Assign(text, start, count);
}

// With a fill of 0 the text stays empty and just the room is reserved.
VString::VString(std::uint16_t size, char fill) : VString() {
    Reserve(size);
    if (fill != 0) Fill(fill, size);
}

// Copies the characters up to the first zero, not the spare capacity.
VString::VString(const VString& other) : VString(other.data_) {}

VString::VString(VString&& other) noexcept : VString() {
    TakeFrom(other);
}

VString::~VString() {
    FreeBuffer();
}

VString& VString::operator=(const VString& other) {
    Assign(other.data_);
    return *this;
}

VString& VString::operator=(VString&& other) noexcept {
    // Moving a VString onto itself would free the text it is about to take.
    if (this != &other) {
        FreeBuffer();
        TakeFrom(other);
    }
    return *this;
}

VString& VString::operator=(const char* text) {
    Assign(text);
    return *this;
}

VString& VString::operator+=(const char* text) {
    Append(text);
    return *this;
}

VString& VString::operator+=(const VString& other) {
    Append(other.data_);
    return *this;
}

// Overwrites data_ without freeing it, so the caller must own no buffer at this point. The source
// is left empty and usable.
void VString::TakeFrom(VString& other) {
    length_ = other.length_;
    capacity_ = other.capacity_;
    data_ = other.data_;
    other.length_ = 0;
    other.capacity_ = 0;
    other.data_ = sharedEmpty;
}

// Neither frees the old buffer nor writes a terminator; the callers do both. At most 65535 bytes
// may be asked for, or capacity_ would wrap.
void VString::Allocate(int bytes) {
    char* buffer = new (std::nothrow) char[bytes];
    if (!buffer) OutOfMemory();
    data_ = buffer;
    capacity_ = static_cast<std::uint16_t>(bytes);
}

// Leaves length_ as it was, so each caller must set it afterwards.
void VString::FreeBuffer() {
    if (capacity_ != 0) delete[] data_;
    data_ = sharedEmpty;
    capacity_ = 0;
}

void VString::GrowKeeping(int bytes) {
    char* old = data_;
    const bool ownedOld = capacity_ != 0;
    Allocate(bytes);
    // The extra byte is the terminator; for a VString without a buffer it is the shared zero.
    std::memcpy(data_, old, length_ + 1u);
    if (ownedOld) delete[] old;
}

void VString::Clear() {
    FreeBuffer();
    length_ = 0;
}

// The old text is lost even when the buffer is large enough to stay. Reserve(260) guarantees 261
// bytes, the last for the terminator.
void VString::Reserve(int size) {
    if (size < 0) size = 0;
    if (size > kMaxLength) size = kMaxLength;
    if (capacity_ < size + 1) {
        FreeBuffer();
        Allocate(size + 1);
    }
    length_ = 0;
    data_[0] = 0;
    // A caller that writes all size characters through Buffer() still finds a terminator behind
    // them.
    data_[size] = 0;
}

// A count of 0 overwrites the present text at its present length, and a negative count does
// nothing.
void VString::Fill(char c, int count) {
    if (count < 0) return;
    if (count != 0) {
        Reserve(count);
        count = count > kMaxLength ? kMaxLength : count;
    } else {
        count = length_;
    }
    // Stops the writes below from reaching the shared empty text.
    if (count == 0) return;
    std::memset(data_, c, count);
    data_[count] = 0;
    length_ = static_cast<std::uint16_t>(count);
}

// Clamps to what the buffer holds. Lengthening exposes whatever bytes are already there, so they
// must be written first.
void VString::SetLength(int length) {
    if (capacity_ == 0) return;
    if (length < 0) length = 0;
    if (length > capacity_ - 1) length = capacity_ - 1;
    data_[length] = 0;
    length_ = static_cast<std::uint16_t>(length);
}

void VString::Assign(const char* text, int start, int count) {
    if (start < 0) start = 0;
    const std::size_t total = text ? std::strlen(text) : 0;
    if (!text || total < static_cast<std::size_t>(start)) {
        Clear();
        return;
    }
    const char* source = text + start;
    const int rest = CappedLength(total - start);
    // From "abcdef" with start 2, a count of 3 gives "cde", while 0 or 9 gives "cdef".
    const int n = (count <= 0 || count >= rest) ? rest : count;
    // A source inside this buffer would be freed by Reserve before it was copied. It already fits,
    // so it is moved to the front instead.
    if (source >= data_ && source < data_ + capacity_) {
        AssignFromOwnBuffer(source, n);
        return;
    }
    if (capacity_ < n + 1) Reserve(n);
    std::memcpy(data_, source, n);
    data_[n] = 0;
    length_ = static_cast<std::uint16_t>(n);
}

void VString::AssignFromOwnBuffer(const char* source, int count) {
    if (source != data_) std::memmove(data_, source, count);
    data_[count] = 0;
    length_ = static_cast<std::uint16_t>(count);
}

void VString::Assign(const VString& other) {
    Assign(other.data_);
}

void VString::AssignText(int textId) {
    *this = GeneralText(textId);
}

// Text beyond the maximum length is cut. With 5 characters held and 3 added, needed is 9 including
// the terminator, and a buffer that is too small grows to 10.
void VString::Append(const char* text) {
    int added = TextLength(text);
    if (added == 0) return;
    if (added > kMaxLength - length_) added = kMaxLength - length_;
    const int needed = length_ + added + 1;
    if (needed > capacity_) {
        // The text may be part of this VString's own buffer: keep it alive.
        const std::ptrdiff_t ownOffset =
            (text >= data_ && text < data_ + capacity_) ? text - data_ : -1;
        GrowKeeping(needed + 1 > kMaxLength + 1 ? kMaxLength + 1 : needed + 1);
        if (ownOffset >= 0) text = data_ + ownOffset;
    }
    // added was measured beforehand because appending a piece of this same text overwrites the
    // terminator that ended it.
    std::memmove(data_ + length_, text, added);
    length_ = static_cast<std::uint16_t>(needed - 1);
    data_[length_] = 0;
}

void VString::Append(const VString& other) {
    Append(other.data_);
}

void VString::Append(char c) {
    // A zero character makes an empty text, so nothing is appended.
    const char text[2] = {c, 0};
    Append(text);
}

void VString::AppendText(int textId) {
    Append(GeneralText(textId));
}

VString VString::Concat(const char* text) const {
    VString result(*this);
    result.Append(text);
    return result;
}

VString VString::ConcatText(int textId) const {
    return Concat(GeneralText(textId));
}

VString VString::Mid(int start, int count) const {
    return VString(data_, start, count);
}

void VString::ReplaceAll(const char* find, const char* replacement) {
    if (!replacement) replacement = "";
    // Equal find and replacement would loop for ever; an empty find matches nowhere.
    if (!find || !*find || std::strcmp(find, replacement) == 0) return;
    if (std::strlen(find) == std::strlen(replacement)) {
        ReplaceSameLength(find, replacement);
    } else {
        ReplaceResizing(find, replacement);
    }
}

// Each search restarts at the beginning, so matches formed by a replacement are replaced too:
// "aab" with "ab" to "ba" becomes "aba", then "baa".
void VString::ReplaceSameLength(const char* find, const char* replacement) {
    const std::size_t size = std::strlen(replacement);
    char* match = std::strstr(data_, find);
    while (match) {
        std::memcpy(match, replacement, size);
        match = std::strstr(data_, find);
    }
}

// Builds the result in a separate text and searches only behind each match, so replaced text is
// not searched again: "aab" with "ab" to "b" gives "ab".
void VString::ReplaceResizing(const char* find, const char* replacement) {
    const std::size_t findLength = std::strlen(find);
    VString work;
    int pieces = 0;
    char* scan = data_;
    char* match = std::strstr(scan, find);
    while (match) {
        *match = 0;
        // The zero written over the match ends the piece here; the damaged buffer is given up when
        // work is moved in.
        work.Append(scan);
        work.Append(replacement);
        ++pieces;
        scan = match + findLength;
        match = std::strstr(scan, find);
    }
    if (pieces == 0) return;
    work.Append(scan);
    *this = static_cast<VString&&>(work);
}

int VString::FirstNonBlank() const {
    int i = 0;
    while (data_[i] == ' ' || data_[i] == '\t')
        ++i;
    return i;
}

// A text of spaces alone stays as it is. IsBlank does not count tabs, so a lone tab is trimmed to
// nothing.
void VString::TrimLeft() {
    if (IsBlank()) return;
    const int skip = FirstNonBlank();
    if (skip == 0) return;
    AssignFromOwnBuffer(data_ + skip, length_ - skip);
}

void VString::TrimRight() {
    // Besides keeping texts of spaces, this stops the write below from touching the shared empty
    // text.
    if (IsBlank()) return;
    int end = length_;
    while (end > 0 && (data_[end - 1] == ' ' || data_[end - 1] == '\t'))
        --end;
    data_[end] = 0;
    length_ = static_cast<std::uint16_t>(end);
}

// Answers 0 for a text of spaces alone, so EnsureEndsWith(' ') adds another space to it.
char VString::LastChar() const {
    if (capacity_ == 0 || IsBlank()) return 0;
    return data_[length_ - 1];
}

void VString::EnsureEndsWith(char c) {
    if (LastChar() != c) Append(c);
}

// Leaves one separator at the seam: "a/" with "/b", "a/" with "b" and "a" with "b" all give "a/b".
// An empty left side still gets the separator, and a null text adds nothing else.
void VString::JoinWith(const char* text, char separator) {
    const bool endsWith = LastChar() == separator;
    const bool beginsWith = text && text[0] == separator;
    if (!endsWith && !beginsWith) Append(separator);
    if (endsWith && beginsWith) ++text;
    Append(text);
}

// Null compares as the empty text.
bool VString::Equals(const char* text) const {
    return std::strcmp(data_, text ? text : "") == 0;
}

bool VString::IsBlank() const {
    if (capacity_ == 0) return true;
    for (int i = 0; i < length_; ++i) {
        if (data_[i] != ' ') return false;
    }
    return true;
}

}  // namespace pw::foundation
