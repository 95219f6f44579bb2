// Read-only access to a dictionary file by name, opened for one job and closed again.
#pragma once

#include <cstdint>
#include <cstdio>

#include "foundation/status.h"
#include "foundation/vstring.h"

class DixFile {
  public:
    explicit DixFile(const char* path) : path_(path) {}
    ~DixFile() { Close(); }
    DixFile(const DixFile&) = delete;
    DixFile& operator=(const DixFile&) = delete;

    // The error of the file layer when the file cannot be opened for reading.
    Status Open();
    void Close();
    uint32_t Size() const { return size_; }
    // Reads count bytes at position; false when they are not all there.
    bool ReadAt(uint32_t position, void* buffer, uint32_t count);
    // Reads up to count bytes at position; answers how many, or -1 on failure.
    long ReadSomeAt(uint32_t position, void* buffer, uint32_t count);
    const char* Path() const { return path_; }

  private:
    VString path_;
    std::FILE* file_ = nullptr;
    uint32_t size_ = 0;
};
