/*
 * Expands run-length encoded rows into a caller's buffer in one pass. Decode reads byte pairs and
 * passes them to Repeat, Literal or Move, or handles an end code itself; they share the read
 * offset at_ and the write position x_, y_. Pixels are written only by Put, which stops at the
 * width, while Decode's loop stops at the last row.
 */
#include "graphics/bmp_rle.h"

#include <algorithm>

#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr std::uint8_t kMove = 2;

class RleDecoder {
  public:
    RleDecoder(const std::uint8_t* data, std::size_t size, const BmpRleRows& to)
        : data_(data), size_(size), to_(to) {}

    bool Decode() {
        while (y_ < to_.rows && Left() >= 2) {
            const std::uint8_t count = data_[at_++];
            const std::uint8_t code = data_[at_++];
            if (count > 0) {
                Repeat(count, code);
            } else if (code == kEndOfLine) {
                x_ = 0;
                ++y_;
            } else if (code == kEndOfPicture) {
                return true;
            } else if (code == kMove) {
                if (!Move()) return false;
            } else {
                Literal(code);
            }
        }
        return true;
    }

  private:
    std::size_t Left() const { return size_ - at_; }

    // Sets the next pixel of the line, unless the line is full.
    void Put(std::uint8_t value) {
        if (x_ >= to_.width) return;
        std::uint8_t* row = to_.bits + static_cast<std::size_t>(y_) * to_.rowBytes;
        if (to_.bitCount == 8) {
            row[x_] = value;
        } else {
            // Only one nibble changes: with x_ = 3 the value goes into the low half of row[1], and
            // pixel 2 in the high half stays.
            std::uint8_t& pair = row[x_ / 2];
            pair = x_ % 2 == 0 ? static_cast<std::uint8_t>((pair & 0x0F) | (value << 4))
                               : static_cast<std::uint8_t>((pair & 0xF0) | (value & 0x0F));
        }
        ++x_;
    }

    // The i-th pixel packed in bytes (two to a byte for 4 bits).
    std::uint8_t Packed(const std::uint8_t* bytes, int i) const {
        if (to_.bitCount == 8) return bytes[i];
        const std::uint8_t pair = bytes[i / 2];
        return i % 2 == 0 ? pair >> 4 : pair & 0x0F;
    }

    // RLE4 runs alternate the two nibbles of value.
    void Repeat(int count, std::uint8_t value) {
        // In RLE4 a count of 5 with 0x1A gives 1, A, 1, A, 1; a run starts with the high nibble
        // whatever x_ is.
        const std::uint8_t even = to_.bitCount == 8 ? value : value >> 4;
        const std::uint8_t odd = to_.bitCount == 8 ? value : value & 0x0F;
        for (int i = 0; i < count && x_ < to_.width; ++i)
            Put(i % 2 == 0 ? even : odd);
    }

    void Literal(int count) {
        // Five RLE4 pixels take 3 bytes, padded to 4; if only 2 bytes remain, count drops to 4.
        // at_ passes the whole block even when the line fills up early, so the next pair is read
        // from the right place.
        const std::size_t bytes = to_.bitCount == 8 ? count : (count + 1) / 2;
        const std::size_t padded = bytes + bytes % 2;
        if (Left() < bytes) count = static_cast<int>(to_.bitCount == 8 ? Left() : 2 * Left());
        for (int i = 0; i < count && x_ < to_.width; ++i)
            Put(Packed(data_ + at_, i));
        at_ += std::min(padded, Left());
    }

    bool Move() {
        if (Left() < 2) {
            at_ = size_;
            return true;
        }
        const int right = data_[at_++];
        const int down = data_[at_++];
        // Reaching the width exactly is allowed: with width 10 and x_ = 7, right = 3 passes and 4
        // fails. The new row must be an existing one.
        if (x_ + right > to_.width || y_ + down >= to_.rows) return false;
        x_ += right;
        y_ += down;
        return true;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    const BmpRleRows& to_;
    std::size_t at_ = 0;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace

bool DecodeBmpRle(const std::uint8_t* data, std::size_t size, const BmpRleRows& to) {
    // An empty target succeeds without a look at the data.
    if (to.bits == nullptr || to.width <= 0 || to.rows <= 0) return true;
    return RleDecoder(data, size, to).Decode();
}

}  // namespace pw::gfx
