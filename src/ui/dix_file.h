// Read-only access to a dictionary file by name, opened for one job and closed again.
#pragma once

#include <cstdint>

#include "foundation/file_stream.h"
#include "foundation/status.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class DixFile {
  public:
    explicit DixFile(const char* path) : stream_(path) {}
    DixFile(const DixFile&) = delete;
    DixFile& operator=(const DixFile&) = delete;

    // The error of the file layer when the file cannot be opened for reading.
    Status Open();
    uint32_t Size() const { return size_; }
    // Reads count bytes at position; false when they are not all there.
    bool ReadAt(uint32_t position, void* buffer, uint32_t count);
    // Reads up to count bytes at position; answers how many, or -1 on failure.
    long ReadSomeAt(uint32_t position, void* buffer, uint32_t count);

  private:
    FileStream stream_;
    uint32_t size_ = 0;
};

}  // namespace pw::ui
