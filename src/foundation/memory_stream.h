// MemoryStream: a read-only FileStream over bytes that are already in memory
// (a picture read out of a puzzle file), so that the readers of files decode
// them where they are. The bytes are borrowed and must outlive the stream.
// The name is the file the bytes came from; it only appears in messages.
//
// Opening for anything but reading, writing and changing the size are
// refused with kStatusAccessDenied and the name; reading past the end answers
// fewer bytes, as a file does.
#pragma once

#include <cstdint>

#include "foundation/file_stream.h"

namespace pw::foundation {

class MemoryStream : public FileStream {
  public:
    MemoryStream(const std::uint8_t* bytes, long size, const char* name);

    Status Open(unsigned flags) override;
    Status Close() override;
    Status Write(const void* data, long count) override;
    // While closed, -1 (no automatic opening: there is nothing to open).
    long Read(void* buffer, long count) override;
    Status Seek(long offset) override;
    long Position() const override;
    long Size() const override;
    Status SetSize(long size) override;
    bool IsOpen() const override { return open_; }

  private:
    Status Refused() const;

    const std::uint8_t* bytes_;
    long size_;
    long position_ = 0;
    bool open_ = false;
};

}  // namespace pw::foundation
