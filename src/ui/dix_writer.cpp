/*
 * Computes the 32-bit keys of text addresses and lays out the binary dictionary in memory. Entries
 * are sorted by key, their texts are gathered into a short and a long area while the offsets are
 * noted, and then the header, tables and areas are joined in file order. The offset table runs
 * parallel to the key table, so both must follow the same sorted order.
 */
#include "ui/dix_writer.h"

#include <algorithm>
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

// Must equal the size of what BuildDixImage puts before the key count: 4 bytes of position and 2
// of version.
constexpr uint32_t kIndexPosition = 6;  // right after the version

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutText(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

}  // namespace

int32_t DixKey(int16_t tip, int16_t id, int16_t atm, int16_t ctx) {
    // Unsigned arithmetic wraps like the 32-bit original instead of overflowing.
    const auto high = static_cast<uint32_t>(int32_t{atm} * 256 + tip + ctx);
    // A negative id borrows one from the high half. With tip 1, atm 2 and ctx 16, high is 529
    // (0x211): id 5 gives 0x02110005, id -1 gives 0x0210FFFF.
    return static_cast<int32_t>(high * 65536u + static_cast<uint32_t>(int32_t{id}));
}

DixEntry DixAddressOfKey(int32_t key) {
    DixEntry entry;
    entry.id = static_cast<int16_t>(key & 0xFFFF);
    // Taking the signed id off first undoes that borrow: 0x0210FFFF with id -1 gives 0x211 again.
    const uint32_t high =
        (static_cast<uint32_t>(key) - static_cast<uint32_t>(int32_t{entry.id})) >> 16;
    const auto combined = static_cast<int16_t>(high & 0xFFFF);
    const int atm = combined >> 8;  // arithmetic: floor division by 256
    // Lies between 0 and 255, for negative values too: -1 splits into atm -1 and rest 255.
    const int rest = combined - atm * 256;
    entry.atm = static_cast<int16_t>(atm);
    const int tip = rest & 0x0F;
    // 0x11 splits into tip 1 and ctx 16, while 0x16 becomes tip 22 with ctx 0. The key depends
    // only on the sum, so both forms lead back to it.
    if (tip >= 1 && tip <= 5) {
        entry.tip = static_cast<int16_t>(tip);
        entry.ctx = static_cast<int16_t>(rest & 0xF0);
    } else {
        entry.tip = static_cast<int16_t>(rest);
    }
    return entry;
}

std::vector<uint8_t> BuildDixImage(const DixSource& source) {
    std::vector<const DixEntry*> sorted;
    sorted.reserve(source.entries.size());
    for (const DixEntry& entry : source.entries)
        sorted.push_back(&entry);
    auto keyOf = [](const DixEntry* e) { return DixKey(e->tip, e->id, e->atm, e->ctx); };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const DixEntry* a, const DixEntry* b) { return keyOf(a) < keyOf(b); });

    std::vector<uint8_t> shortBlock;
    std::vector<uint8_t> longArea;
    std::vector<uint32_t> offsets;
    for (const DixEntry* entry : sorted) {
        std::vector<uint8_t>& area = entry->id >= kFirstLongTextId ? longArea : shortBlock;
        // Taken before the text is added, so it marks the text's start. After "ab" and its NUL the
        // next offset in that area is 3.
        offsets.push_back(static_cast<uint32_t>(area.size()));
        PutText(area, entry->text);
    }

    std::vector<uint8_t> image;
    PutU32(image, kIndexPosition);
    PutU16(image, source.version);
    PutU32(image, static_cast<uint32_t>(sorted.size()));
    for (const DixEntry* entry : sorted)
        PutU32(image, static_cast<uint32_t>(keyOf(entry)));
    PutU32(image, static_cast<uint32_t>(offsets.size()));
    for (uint32_t offset : offsets)
        PutU32(image, offset);
    PutU32(image, static_cast<uint32_t>(shortBlock.size()));
    image.insert(image.end(), shortBlock.begin(), shortBlock.end());
    // Goes last because no size is written for it.
    image.insert(image.end(), longArea.begin(), longArea.end());
    return image;
}

}  // namespace pw::ui
