/*
 * Carries an error code until someone examines it, and shows it in an error box if nobody does.
 * Copies and assignments pass that duty to the destination, and Release discharges it before a
 * value is overwritten or destroyed. The detail text lies outside the object in StatusDetail, so
 * building any message uses it up. The From functions turn runtime and system error numbers into
 * codes with a detail.
 */
#include "foundation/status.h"

#include <cerrno>

#include "foundation/error_reporter.h"
#include "foundation/format.h"
#include "foundation/status_detail.h"
#include "foundation/text_source.h"
#include "platform/kernel/error_codes.h"

namespace pw::foundation {

const Status StatusOk;

namespace {

constexpr std::uint32_t kValidBits = Status::kCodeMask | Status::kExamined | Status::kDetail;

VString& LastText() {
    static VString text;
    return text;
}

VString BuiltText(const char* text, const char* detail) {
    VString built(text);
    built.Append(" ");
    built.Append(detail);
    return built;
}

}  // namespace

Status::Status(StatusCode code, const char* detail) : word_(code & kCodeMask) {
    StatusDetail::Clear();
    if (detail) SetDetail(detail);
}

Status::Status(const Status& other) : word_(other.word_) {
    // The word is copied before the source is settled, so the new value is still pending and
    // exactly one of the two reports.
    other.SettleAfterHandOn();
}

Status::Status(Status&& other) noexcept : word_(other.word_) {
    other.SettleAfterHandOn();
}

Status::~Status() {
    Release();
}

Status& Status::operator=(const Status& other) {
    // Without this test, Release would report the value's own error and mark it examined.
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

void Status::Set(StatusCode code, const char* detail) {
    // Must come before the new detail is stored: reporting the old error clears the shared text.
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
    // Marked before the box is shown, so a Release reached while it is open does not report the
    // same error again.
    MarkExamined();
    if (!failed) return;
    const VString message = Message();
    ShowErrorBox(owner ? owner : DefaultOwner(), message, "Error",
                 win::MB_OK | win::MB_ICONHAND | win::MB_TASKMODAL);
}

VString Status::Message() const {
    const VString base = ErrorTextOf(static_cast<int>(Code()));
    const VString detail = HasDetailFlag() ? StatusDetail::Text() : VString();
    // The detail was copied out above; clearing it keeps it out of later messages, and a second
    // call on this value finds none.
    StatusDetail::Clear();
    if (base.IsBlank()) return detail;
    // A base text with a place for the detail takes it there; otherwise the detail follows after a
    // space.
    if (HasTextPlace(base)) return SubstituteText(base, detail);
    return BuiltText(base, detail);
}

const char* Status::Text() {
    MarkExamined();
    if (Ok()) return nullptr;
    // The static copy keeps the pointer valid after return, but it is shared, so a call on another
    // failed Status replaces the text.
    LastText() = Message();
    return LastText().Data();
}

Status Status::FromCError(int error, int textId, const char* detail) {
    return FromCError(error, GeneralText(textId), detail);
}

Status Status::FromCError(int error, const char* text, const char* detail) {
    const VString built = detail ? BuiltText(text, detail) : VString(text);
    switch (error) {
        case ENOENT:
            // A missing file gives the detail alone when there is one; the other cases give the
            // text and the detail together.
            return Status(kStatusFileNotFound, detail ? detail : built.Data());
        case EACCES:
            return Status(kStatusAccessDenied, built);
        case ENFILE:
        case EMFILE:
            return Status(kStatusTooManyOpenFiles, built);
        case ENOSPC:
            return Status(kStatusDiskFull, built);
        default:
            return Status(kStatusSystemError, built);
    }
}

Status Status::FromWinError(win::DWORD error, int textId, const char* detail) {
    return FromWinError(error, BuiltText(GeneralText(textId), detail));
}

Status Status::FromWinError(win::DWORD error, const char* text) {
    switch (error) {
        case win::ERROR_FILE_NOT_FOUND:
            return Status(kStatusFileNotFound, text);
        case win::ERROR_PATH_NOT_FOUND:
            return Status(kStatusPathNotFound, text);
        case win::ERROR_TOO_MANY_OPEN_FILES:
        case win::ERROR_SYSTEM_FILE_TABLE_FULL:
            return Status(kStatusTooManyOpenFiles, text);
        case win::ERROR_ACCESS_DENIED:
            return Status(kStatusAccessDenied, text);
        case win::ERROR_WRITE_PROTECT:
            return Status(kStatusWriteProtected, text);
        case win::ERROR_SHARING_VIOLATION:
            return Status(kStatusSharingViolation, text);
        case win::ERROR_DISK_FULL:
            return Status(kStatusDiskFull, text);
        default: {
            // This code covers every unlisted error, so the system's number is added to the detail
            // to tell them apart.
            VString detail(text);
            detail.Append("\r\n(Win err:");
            detail.Append(NumberText(error, 0));
            detail.Append(")");
            return Status(kStatusSystemError, detail);
        }
    }
}

}  // namespace pw::foundation
