#include "foundation/status.h"

#include "foundation/error_reporter.h"
#include "foundation/format.h"
#include "foundation/status_detail.h"
#include "foundation/text_source.h"

namespace pw::foundation {

const Status StatusOk;

namespace {

constexpr std::uint32_t kValidBits = Status::kCodeMask | Status::kExamined | Status::kDetail;

VString& LastText() {
    static VString text;
    return text;
}

// Places detail where the base text has its first "%s" ("%%" stands for one
// "%"). Dictionary texts are outside data, so they are never used as a printf
// format with a single argument.
VString SubstituteDetail(const char* base, const char* detail) {
    VString message;
    bool substituted = false;
    for (const char* p = base; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            message.Append('%');
            ++p;
        } else if (p[0] == '%' && p[1] == 's' && !substituted) {
            message.Append(detail);
            substituted = true;
            ++p;
        } else {
            message.Append(*p);
        }
    }
    return message;
}

bool ContainsStringDirective(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            ++p;
        } else if (p[0] == '%' && p[1] == 's') {
            return true;
        }
    }
    return false;
}

VString BuiltText(const char* text, const char* detail) {
    VString built(text);
    built.Append(" ");
    built.Append(detail);
    return built;
}

}  // namespace

Status::Status(unsigned code, const char* detail) : word_(code & kCodeMask) {
    StatusDetail::Clear();
    if (detail) SetDetail(detail);
}

Status::Status(const Status& other) : word_(other.word_) {
    other.SettleAfterHandOn();
}

Status::Status(Status&& other) noexcept : word_(other.word_) {
    other.SettleAfterHandOn();
}

Status::~Status() {
    Release();
}

Status& Status::operator=(const Status& other) {
    if (this == &other) return *this;
    Release();
    word_ = other.word_;
    other.SettleAfterHandOn();
    return *this;
}

Status& Status::operator=(Status&& other) noexcept {
    return *this = static_cast<const Status&>(other);
}

Status& Status::operator=(std::uint32_t word) {
    Release();
    word_ = word & kValidBits;
    return *this;
}

void Status::Set(unsigned code, const char* detail) {
    Release();
    word_ = code & kCodeMask;
    if (detail) SetDetail(detail);
}

void Status::SetDetail(const char* text) {
    StatusDetail::Set(text);
    word_ |= kDetail;
}

void Status::AddDetail(const char* text) {
    StatusDetail::Add(text);
}

void Status::Release() {
    if (IsPending()) Report(nullptr);
}

void Status::Report(win::HWND owner) {
    const bool failed = Failed();
    MarkExamined();
    if (!failed) return;
    const VString message = Message();
    ShowErrorBox(owner ? owner : DefaultOwner(), message, "Error",
                 win::MB_OK | win::MB_ICONHAND | win::MB_TASKMODAL);
}

VString Status::Message() const {
    const VString base = ErrorTextOf(static_cast<int>(Code()));
    const VString detail = HasDetailFlag() ? StatusDetail::Text() : VString();
    StatusDetail::Clear();
    if (base.IsBlank()) return detail;
    if (ContainsStringDirective(base)) return SubstituteDetail(base, detail);
    return BuiltText(base, detail);
}

const char* Status::Text() {
    MarkExamined();
    if (Ok()) return nullptr;
    LastText() = Message();
    return LastText().Data();
}

Status Status::FromCError(int error, int textId, const char* detail) {
    return FromCError(error, GeneralText(textId), detail);
}

Status Status::FromCError(int error, const char* text, const char* detail) {
    const VString built = detail ? BuiltText(text, detail) : VString(text);
    switch (error) {
        case 2:
            return Status(3, detail ? detail : built.Data());
        case 13:
            return Status(13, built);
        case 23:
        case 24:
            return Status(12, built);
        case 28:
            return Status(14, built);
        default:
            return Status(21, built);
    }
}

Status Status::FromWinError(win::DWORD error, int textId, const char* detail) {
    return FromWinError(error, BuiltText(GeneralText(textId), detail));
}

Status Status::FromWinError(win::DWORD error, const char* text) {
    switch (error) {
        case 2:
            return Status(3, text);
        case 3:
            return Status(11, text);
        case 4:
        case 23:
            return Status(12, text);
        case 5:
            return Status(13, text);
        case 19:
            return Status(25, text);
        case 32:
            return Status(19, text);
        case 112:
            return Status(14, text);
        default: {
            VString detail(text);
            detail.Append("\r\n(Win err:");
            detail.Append(NumberText(error, 0));
            detail.Append(")");
            return Status(21, detail);
        }
    }
}

}  // namespace pw::foundation
