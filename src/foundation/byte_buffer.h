// ByteBuffer: an owned run of bytes with a 16-bit length and capacity.
#pragma once

#include <cstdint>

namespace pw::foundation {

class ByteBuffer {
  public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::uint16_t size) { Allocate(size); }
    // The text's characters and its terminator; the length counts the
    // characters only. Texts longer than 65534 characters are cut.
    explicit ByteBuffer(const char* text);
    ByteBuffer(const std::uint8_t* bytes, std::uint16_t count);
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer& other);
    ~ByteBuffer() { Free(); }

    // Owned, zeroed bytes; length = size.
    void Allocate(std::uint16_t size);
    // Length 0; the bytes stay owned.
    void Clear() { length_ = 0; }
    void Free();
    void Fill(std::uint8_t value);

    std::uint8_t* Data() { return data_; }
    const std::uint8_t* Data() const { return data_; }
    std::uint16_t Length() const { return length_; }
    std::uint16_t Capacity() const { return capacity_; }
    bool Empty() const { return length_ == 0; }

  private:
    void CopyFrom(const std::uint8_t* bytes, std::uint16_t count, std::uint16_t capacity);

    std::uint16_t length_ = 0;
    std::uint8_t* data_ = nullptr;
    std::uint16_t capacity_ = 0;
};

}  // namespace pw::foundation
