// ScrambledFileStream: a FileStream whose bytes from a start offset on are
// stored scrambled with a key, the way puzzle files are. Reading unscrambles,
// writing scrambles; the caller's buffers never see scrambled bytes.
//
// Byte p (p >= start) is stored as plain ^ key[i], with
// i = (p >> 4) % key length below position 1024 and (p >> 10) % key length
// from 1024 on. An empty key scrambles nothing.
#pragma once

#include <cstdint>

#include "foundation/byte_buffer.h"
#include "foundation/file_stream.h"

namespace pw::foundation {

class ScrambledFileStream : public FileStream {
  public:
    ScrambledFileStream(const std::uint8_t* key, int keyLength, const char* fullName, long start);
    ScrambledFileStream(const std::uint8_t* key, int keyLength, const FilePath& path, long start);

    Status Write(const void* data, long count) override;
    long Read(void* buffer, long count) override;

    // Scrambles (or unscrambles: the operation is its own inverse) count
    // bytes that lie at the given file position.
    static void Scramble(std::uint8_t* bytes, long count, long position, const ByteBuffer& key,
                         long start);

    const ByteBuffer& Key() const { return key_; }
    long Start() const { return start_; }

  private:
    ByteBuffer key_;
    long start_;
};

}  // namespace pw::foundation
