/*
 * Manages one calloc block with a separate length and capacity. The constructors, assignment and
 * Allocate fill it through CopyFrom, which overwrites the pointer without freeing it, so a buffer
 * in use must go through Free first.
 */
#include "foundation/byte_buffer.h"

#include <cstdlib>
#include <cstring>

#include "foundation/error_reporter.h"

namespace pw::foundation {

ByteBuffer::ByteBuffer(const char* text) {
    if (text == nullptr) return;
    std::size_t length = std::strlen(text);
    // Leaves room for the terminator: 65534 + 1 is the largest 16-bit value.
    if (length > 65534) length = 65534;
    CopyFrom(reinterpret_cast<const std::uint8_t*>(text), static_cast<std::uint16_t>(length),
             static_cast<std::uint16_t>(length + 1));
    data_[length] = 0;
}

ByteBuffer::ByteBuffer(const std::uint8_t* bytes, std::uint16_t count) {
    CopyFrom(bytes, count, count);
}

ByteBuffer::ByteBuffer(const ByteBuffer& other) {
    // Only length_ bytes are copied, the rest stay zero; a copy of "abc" (length 3, capacity 4) is
    // therefore still terminated.
    CopyFrom(other.data_, other.length_, other.capacity_);
}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    // Without this test, self-assignment would free the bytes it is about to copy.
    if (this != &other) {
        Free();
        CopyFrom(other.data_, other.length_, other.capacity_);
    }
    return *this;
}

void ByteBuffer::CopyFrom(const std::uint8_t* bytes, std::uint16_t count, std::uint16_t capacity) {
    // A capacity of 0 leaves the pointer null.
    if (capacity == 0) return;
    data_ = static_cast<std::uint8_t*>(std::calloc(capacity, 1));
    if (data_ == nullptr) OutOfMemory();
    if (bytes != nullptr && count != 0) std::memcpy(data_, bytes, count);
    capacity_ = capacity;
    length_ = count;
}

void ByteBuffer::Allocate(std::uint16_t size) {
    Free();
    CopyFrom(nullptr, size, size);
}

void ByteBuffer::Free() {
    std::free(data_);
    data_ = nullptr;
    length_ = 0;
    capacity_ = 0;
}

void ByteBuffer::Fill(std::uint8_t value) {
    // Covers the length, not the capacity, so a text's terminator survives and a cleared buffer is
    // left unchanged.
    if (data_ != nullptr) std::memset(data_, value, length_);
}

}  // namespace pw::foundation
