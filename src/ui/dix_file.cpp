/*
 * Positioned reads on a stream, where Open must succeed first because it records the size ReadAt
 * checks against.
 */
#include "ui/dix_file.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

Status DixFile::Open() {
    Status status = stream_.Open(FileStream::kReadOnly);
    if (status.Failed()) return status;
    const long size = stream_.Size();
    // A size outside 32 bits becomes 0, which makes ReadAt refuse any byte.
    size_ = size > 0 && size <= static_cast<long>(UINT32_MAX) ? static_cast<uint32_t>(size) : 0;
    return status;
}

long DixFile::ReadSomeAt(uint32_t position, void* buffer, uint32_t count) {
    if (!stream_.IsOpen()) return -1;
    Status status = stream_.Seek(static_cast<long>(position));
    if (status.Failed()) return -1;
    return stream_.Read(buffer, static_cast<long>(count));
}

bool DixFile::ReadAt(uint32_t position, void* buffer, uint32_t count) {
    // Subtracting avoids the wrap-around that position + count could have.
    if (position > size_ || count > size_ - position) return false;
    return ReadSomeAt(position, buffer, count) == static_cast<long>(count);
}

}  // namespace pw::ui
