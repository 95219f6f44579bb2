// BitSet: n bits in an owned, zero-filled buffer of ceil(n / 8) bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace pw::foundation {

class BitSet {
  public:
    explicit BitSet(int bits = 0) { Resize(bits); }

    // Drops every bit and makes room for n cleared ones.
    void Resize(int bits);
    // Bits outside the set read as clear and ignore writes.
    void Set(int index, bool value = true);
    void Reset(int index) { Set(index, false); }
    bool Test(int index) const;
    void ClearAll();
    int Count() const;
    int Size() const { return bits_; }
    const std::uint8_t* Bytes() const { return bytes_.data(); }

  private:
    bool InRange(int index) const { return index >= 0 && index < bits_; }

    std::vector<std::uint8_t> bytes_;
    int bits_ = 0;
};

}  // namespace pw::foundation
