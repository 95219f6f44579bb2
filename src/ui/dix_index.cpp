/*
 * Loads an index of keys and text offsets from a file and looks keys up in it. Read goes through
 * the file in stored order: the key table, the offset table, then the short text block, behind
 * which the long texts start. It keeps either a complete, checked index or an empty one.
 */
#include "ui/dix_index.h"

#include <algorithm>

#include "ui/dix_file.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

constexpr int16_t kFirstLongId = 30000;

uint32_t LittleEndian32(const uint8_t* bytes) {
    // The top byte is cast before shifting, since 128 or more shifted by 24 would overflow a
    // signed int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool ReadU32(DixFile& file, uint32_t& position, uint32_t& value) {
    uint8_t bytes[4];
    if (!file.ReadAt(position, bytes, 4)) return false;
    value = LittleEndian32(bytes);
    position += 4;
    return true;
}

// Reads a count followed by that many 32-bit numbers; the count is checked against what
// is left of the file before anything is allocated.
template <typename T>
bool ReadTable(DixFile& file, uint32_t& position, std::vector<T>& table) {
    uint32_t count = 0;
    if (!ReadU32(file, position, count)) return false;
    // Dividing what is left, rather than multiplying count, avoids a 32-bit wrap: with 10 bytes
    // left at most 2 entries pass. It also keeps count * 4 below in range.
    if (count > (file.Size() - position) / 4) return false;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(count) * 4);
    if (!file.ReadAt(position, bytes.data(), count * 4)) return false;
    position += count * 4;
    table.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        table[i] = static_cast<T>(LittleEndian32(&bytes[i * 4]));
    return true;
}

}  // namespace

bool DixIndex::ReadHeader(DixFile& file, DixHeader& header) {
    uint8_t bytes[6];
    if (!file.ReadAt(0, bytes, sizeof bytes)) return false;
    header.indexPosition = LittleEndian32(bytes);
    header.version = static_cast<uint16_t>(bytes[4] | bytes[5] << 8);
    if (header.version == DixHeader::kBitmapMark) header.version = DixHeader::kBitmapMarkVersion;
    return true;
}

bool DixIndex::IsLongKey(int32_t key) {
    // The low 16 bits are read as signed, so the long keys are those from 30000 to 32767; 0x8000
    // and above turn negative and count as short.
    return static_cast<int16_t>(key & 0xFFFF) >= kFirstLongId;
}

bool DixIndex::Read(DixFile& file, uint32_t indexPosition) {
    Clear();
    // The order matters: ReadTables sets longTextStart_, at most the file size, before it is
    // subtracted here.
    if (ReadTables(file, indexPosition) && OffsetsFit(file.Size() - longTextStart_)) return true;
    Clear();
    return false;
}

bool DixIndex::ReadTables(DixFile& file, uint32_t indexPosition) {
    uint32_t position = indexPosition;
    if (!ReadTable(file, position, keys_) || !ReadTable(file, position, offsets_)) return false;
    if (offsets_.size() != keys_.size()) return false;
    uint32_t blockSize = 0;
    if (!ReadU32(file, position, blockSize)) return false;
    if (blockSize > file.Size() - position) return false;
    // The extra zero byte ends a last text that lacks its own terminator; OffsetsFit takes it off
    // again.
    shortTexts_.assign(static_cast<std::size_t>(blockSize) + 1, '\0');
    if (!file.ReadAt(position, shortTexts_.data(), blockSize)) return false;
    longTextStart_ = position + blockSize;
    return true;
}

bool DixIndex::OffsetsFit(uint32_t longAreaSize) const {
    const uint32_t blockSize = static_cast<uint32_t>(shortTexts_.size() - 1);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const uint32_t limit = IsLongKey(keys_[i]) ? longAreaSize : blockSize;
        // An empty area holds no text at all, so every offset must point inside it.
        if (offsets_[i] >= limit) return false;
    }
    return true;
}

void DixIndex::Clear() {
    keys_.clear();
    offsets_.clear();
    shortTexts_.clear();
    longTextStart_ = 0;
}

int DixIndex::Find(int32_t key) const {
    // Binary search, so the keys must be in ascending order. Among equal keys the first is found,
    // and its position also serves for offsets_.
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (found == keys_.end() || *found != key) return -1;
    return static_cast<int>(found - keys_.begin());
}

}  // namespace pw::ui
