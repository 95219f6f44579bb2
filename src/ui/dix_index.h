// The part of a .dix dictionary file that stays in memory: the sorted key table, one
// offset per key and the block of short texts, plus where the long texts begin.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/vstring.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class DixFile;

struct DixHeader {
    static constexpr uint16_t kBitmapMark = 0x4D42;  // "BM" read as a little-endian number
    static constexpr uint16_t kBitmapMarkVersion = 100;

    uint32_t indexPosition = 0;
    uint16_t version = 0;  // x 100; "BM" already turned into 100
};

class DixIndex {
  public:
    // Reads the index position and the version; false when the file is too short.
    static bool ReadHeader(DixFile& file, DixHeader& header);

    // Reads the key table, the offsets and the short texts at the index position. False,
    // leaving the index empty, when a count, size or offset does not fit in the file.
    bool Read(DixFile& file, uint32_t indexPosition);
    void Clear();

    bool Empty() const { return keys_.empty(); }
    int Count() const { return static_cast<int>(keys_.size()); }
    int32_t KeyAt(int slot) const { return keys_[slot]; }
    uint32_t OffsetAt(int slot) const { return offsets_[slot]; }
    // The first slot holding key, or -1.
    int Find(int32_t key) const;
    // The short text of a slot whose id is below 30000.
    const char* ShortText(int slot) const { return shortTexts_.data() + offsets_[slot]; }
    uint32_t LongTextStart() const { return longTextStart_; }

    // Whether the slot's text lives in the long-text area.
    static bool IsLongKey(int32_t key);

  private:
    bool ReadTables(DixFile& file, uint32_t indexPosition);
    bool OffsetsFit(uint32_t longAreaSize) const;

    std::vector<int32_t> keys_;
    std::vector<uint32_t> offsets_;
    std::vector<char> shortTexts_;  // always ends in a NUL of its own
    uint32_t longTextStart_ = 0;
};

}  // namespace pw::ui
