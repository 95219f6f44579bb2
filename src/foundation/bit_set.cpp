/*
 * Packs bits into bytes, lowest bit first: index 10 is bit 2 of byte 1, with mask 4.
 */
#include "foundation/bit_set.h"

#include <algorithm>
#include <bit>

namespace pw::foundation {

void BitSet::Resize(int bits) {
    // A negative size counts as 0; 9 bits take 2 bytes.
    bits_ = bits > 0 ? bits : 0;
    bytes_.assign(static_cast<std::size_t>((bits_ + 7) / 8), 0);
}

void BitSet::Set(int index, bool value) {
    if (!InRange(index)) return;
    std::uint8_t mask = static_cast<std::uint8_t>(1u << (index & 7));
    std::uint8_t& byte = bytes_[static_cast<std::size_t>(index >> 3)];
    byte = value ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

bool BitSet::Test(int index) const {
    return InRange(index) && (bytes_[static_cast<std::size_t>(index >> 3)] >> (index & 7)) & 1;
}

void BitSet::ClearAll() {
    std::fill(bytes_.begin(), bytes_.end(), 0);
}

// Whole bytes can be counted because Set never touches the unused bits behind the last index.
int BitSet::Count() const {
    int count = 0;
    for (std::uint8_t byte : bytes_)
        count += std::popcount(byte);
    return count;
}

}  // namespace pw::foundation
