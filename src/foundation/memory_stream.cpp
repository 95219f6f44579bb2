/*
 * Serves the FileStream calls from a borrowed byte array, with open_ and position_ in place of a
 * system handle. Open must precede Read and Seek and starts at the first byte.
 */
#include "foundation/memory_stream.h"

#include <algorithm>
#include <cstring>

#include "foundation/status_codes.h"
#include "platform/kernel/error_codes.h"

namespace pw::foundation {

MemoryStream::MemoryStream(const std::uint8_t* bytes, long size, const char* name)
    : FileStream(name), bytes_(bytes), size_(std::max(size, 0L)) {}

Status MemoryStream::Refused() const {
    return Status(kStatusAccessDenied, FullName());
}

Status MemoryStream::Open(unsigned flags) {
    // Flags without kReadOnly are refused before any state changes, so an already open stream
    // keeps its position.
    if ((flags & kReadOnly) == 0) return Refused();
    open_ = true;
    position_ = 0;
    return StatusOk;
}

Status MemoryStream::Close() {
    open_ = false;
    return StatusOk;
}

Status MemoryStream::Write(const void*, long count) {
    if (count <= 0) return StatusOk;
    return Refused();
}

long MemoryStream::Read(void* buffer, long count) {
    if (!open_) return -1;
    if (count <= 0) return 0;
    // With 10 bytes, position 8 and count 5 this gives 2; at position 12 the difference is -2 and
    // becomes 0.
    const long got = std::clamp(size_ - position_, 0L, count);
    if (got > 0) std::memcpy(buffer, bytes_ + position_, static_cast<std::size_t>(got));
    position_ += got;
    return got;
}

Status MemoryStream::Seek(long offset) {
    if (!open_ || offset < 0) {
        return Status::FromWinError(open_ ? win::ERROR_NEGATIVE_SEEK : win::ERROR_INVALID_HANDLE,
                                    *this);
    }
    // An offset past the end is accepted; Read then answers 0.
    position_ = offset;
    return StatusOk;
}

long MemoryStream::Position() const {
    return open_ ? position_ : -1;
}

long MemoryStream::Size() const {
    return size_;
}

Status MemoryStream::SetSize(long) {
    return Refused();
}

}  // namespace pw::foundation
