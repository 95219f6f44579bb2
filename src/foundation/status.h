// Status: the error value every operation that can fail returns. One 32-bit
// word: the code in bits 0-15 (0 = success), the examined flag in bit 16 and
// the detail flag in bit 18.
//
// An error that nobody examined reports itself (an error box) when it is
// destroyed or overwritten. Copying, moving or assigning a Status hands that
// duty on: the source becomes examined, the destination carries the error.
// Reading the code does not examine it; Text, Report or storing 0 does.
#pragma once

#include <cstdint>

#include "foundation/status_codes.h"
#include "foundation/vstring.h"
#include "platform/kernel/win_types.h"

namespace pw::foundation {

class FileStream;

class [[nodiscard]] Status {
  public:
    static constexpr std::uint32_t kCodeMask = 0x0000FFFF;
    static constexpr std::uint32_t kExamined = 0x00010000;
    static constexpr std::uint32_t kDetail = 0x00040000;

    Status() : word_(0) {}
    // Clears the shared detail text, then stores detail (when given) as SetDetail does.
    explicit Status(StatusCode code, const char* detail = nullptr);
    Status(const Status& other);
    Status(Status&& other) noexcept;
    ~Status();

    Status& operator=(const Status& other);
    Status& operator=(Status&& other) noexcept;
    // Stores a whole word (usually 0 or a bare code) after releasing the old value.
    Status& operator=(std::uint32_t word);

    // Releases the old value, stores code and, when detail is given, the detail.
    // Without detail the shared detail text is left as it is.
    void Set(StatusCode code, const char* detail = nullptr);
    void SetDetail(const char* text);
    void AddDetail(const char* text);

    // Reports a pending error; called before a value is overwritten.
    void Release();
    // Shows the message of an error (owned by owner, else by the default owner),
    // then marks the value examined, also when it is a success.
    void Report(win::HWND owner = nullptr);
    VString Message() const;
    // Marks the value examined; null for success, else the message, valid
    // until the next call.
    const char* Text();
    // Settles an error that the caller handles itself or lets pass on purpose, without
    // formatting its message.
    void Dismiss() const { SettleAfterHandOn(); }

    StatusCode Code() const { return static_cast<StatusCode>(word_ & kCodeMask); }
    bool Ok() const { return Code() == kStatusOk; }
    bool Failed() const { return Code() != kStatusOk; }
    bool IsPending() const { return Failed() && (word_ & kExamined) == 0; }
    bool HasDetailFlag() const { return (word_ & kDetail) != 0; }
    std::uint32_t Word() const { return word_; }
    bool operator==(StatusCode code) const { return Code() == code; }

    // C-runtime error numbers (errno) to codes; the message is the dictionary
    // text textId (or a ready text) + " " + detail, or the ready text alone
    // when there is no detail.
    static Status FromCError(int error, int textId, const char* detail);
    static Status FromCError(int error, const char* text, const char* detail = nullptr);
    // System error numbers (win::GetLastError) to codes; with a text id the
    // message is the dictionary text + " " + detail, else the ready text, or the
    // full file name of the stream.
    static Status FromWinError(win::DWORD error, int textId, const char* detail);
    static Status FromWinError(win::DWORD error, const char* text);
    static Status FromWinError(win::DWORD error, const FileStream& stream);

  private:
    void MarkExamined() const { word_ |= kExamined; }
    // Handing a value on settles the source. Success values are left untouched
    // so that copying the shared StatusOk never writes to it.
    void SettleAfterHandOn() const {
        if (IsPending()) MarkExamined();
    }

    // mutable: copying out of a const Status still settles the source.
    mutable std::uint32_t word_;
};

static_assert(sizeof(Status) == 4, "a Status is one 32-bit word");

// The success value operations copy when all they have to say is success.
extern const Status StatusOk;

}  // namespace pw::foundation
