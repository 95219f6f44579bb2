#include "ui/dix_file.h"

#include <cerrno>

#include "platform/kernel/error_codes.h"

namespace {

constexpr int kCannotOpenTextId = 12;

}  // namespace

Status DixFile::Open() {
    Close();
    file_ = std::fopen(path_, "rb");
    if (!file_) return Status::FromWinError(win::ErrorFromErrno(errno), kCannotOpenTextId, path_);
    long end = -1;
    if (std::fseek(file_, 0, SEEK_END) == 0) end = std::ftell(file_);
    size_ = end > 0 && end <= static_cast<long>(UINT32_MAX) ? static_cast<uint32_t>(end) : 0;
    return StatusOk;
}

void DixFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

long DixFile::ReadSomeAt(uint32_t position, void* buffer, uint32_t count) {
    if (!file_ || std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0) return -1;
    const std::size_t read = std::fread(buffer, 1, count, file_);
    if (read < count && std::ferror(file_)) return -1;
    return static_cast<long>(read);
}

bool DixFile::ReadAt(uint32_t position, void* buffer, uint32_t count) {
    if (position > size_ || count > size_ - position) return false;
    return ReadSomeAt(position, buffer, count) == static_cast<long>(count);
}
