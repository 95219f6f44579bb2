/*
 * Builds and reads logical-palette blocks kept in one vector of 32-bit words: the first word holds
 * version and count, each later word one colour entry. The factories size a zeroed block through
 * the constructor and then fill the entries in place. The count lives only in the header, so loops
 * and bounds checks read it back from there.
 */
#include "graphics/pal_entries.h"

#include <algorithm>
#include <cstring>

#include "graphics/dc.h"
#include "graphics/layer_namespace.h"
#include "graphics/pal.h"

namespace pw::gfx {

namespace {

constexpr int kMaxEntries = 0xFFFF;  // the block's count is 16 bits
constexpr win::WORD kPaletteVersion = 0x300;

}  // namespace

PalEntries::PalEntries(int n) {
    // Clamping comes before the cast to WORD: 70000 becomes 65535 instead of wrapping to 4464.
    const int count = std::clamp(n, 0, kMaxEntries);
    // One word of header, and room for LOGPALETTE's one declared entry.
    storage_.assign(static_cast<std::size_t>(std::max(count, 1)) + 1, 0);
    auto* block = reinterpret_cast<win::LOGPALETTE*>(storage_.data());
    block->palVersion = kPaletteVersion;
    block->palNumEntries = static_cast<win::WORD>(count);
}

PalEntries PalEntries::FromPal(const Pal& pal) {
    PalEntries entries(pal.Count());
    // Without a platform palette the entries stay zero, though the block still has room for
    // pal.Count() of them.
    if (pal.Handle() != nullptr && entries.Count() > 0) {
        win::GetPaletteEntries(pal.Handle(), 0, static_cast<win::UINT>(entries.Count()),
                               entries.Entries());
    }
    return entries;
}

PalEntries PalEntries::SystemEntries(win::HWND window) {
    DC dc(nullptr, window, DC::kScreenWhenNoWindow);
    // Devices with more than 8 bits per pixel report -1 here, which the constructor turns into an
    // empty block.
    PalEntries entries(win::GetDeviceCaps(dc.Handle(), win::NUMCOLORS));
    if (entries.Count() > 0) {
        win::GetSystemPaletteEntries(dc.Handle(), 0, static_cast<win::UINT>(entries.Count()),
                                     entries.Entries());
    }
    return entries;
}

PalEntries PalEntries::FromQuads(int n, const win::RGBQUAD* quads, win::BYTE flags) {
    // Null quads give an empty block, and the loop runs to the clamped count rather than to n.
    PalEntries entries(quads != nullptr ? n : 0);
    win::PALETTEENTRY* out = entries.Entries();
    for (int i = 0; i < entries.Count(); ++i) {
        out[i] = win::PALETTEENTRY{quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue, flags};
    }
    return entries;
}

void PalEntries::SetEntry(int i, win::COLORREF colour) {
    if (i < 0 || i >= Count()) return;
    Entries()[i] = win::PALETTEENTRY{win::GetRValue(colour), win::GetGValue(colour),
                                     win::GetBValue(colour), 0};
}

int PalEntries::Count() const {
    return Block()->palNumEntries;
}

const win::LOGPALETTE* PalEntries::Block() const {
    return reinterpret_cast<const win::LOGPALETTE*>(storage_.data());
}

win::PALETTEENTRY* PalEntries::Entries() {
    // Skips the one header word.
    return reinterpret_cast<win::PALETTEENTRY*>(storage_.data() + 1);
}

const win::PALETTEENTRY* PalEntries::Entries() const {
    return reinterpret_cast<const win::PALETTEENTRY*>(storage_.data() + 1);
}

}  // namespace pw::gfx
