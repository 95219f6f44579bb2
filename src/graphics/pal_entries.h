// PalEntries: one block of colour entries in the platform's logical-palette
// layout (version 0x300, count, then red, green, blue, flags per entry).
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class Pal;

class PalEntries {
  public:
    // A block of n entries, all zero (n < 0 counts as 0).
    explicit PalEntries(int n = 0);

    // The entries of a platform palette.
    static PalEntries FromPal(const Pal& pal);
    // The first n entries of the system palette, n = the number of colours
    // the window's device reports (the screen's for a null window).
    static PalEntries SystemEntries(win::HWND window);
    // Colour-table entries of a device-independent bitmap (blue, green, red,
    // reserved) as entries (red, green, blue, flags).
    static PalEntries FromQuads(int n, const win::RGBQUAD* quads, win::BYTE flags);

    // Entry i becomes the colour with flags 0; an i outside the block is ignored.
    void SetEntry(int i, win::COLORREF colour);

    int Count() const;
    const win::LOGPALETTE* Block() const;
    win::PALETTEENTRY* Entries();
    const win::PALETTEENTRY* Entries() const;

  private:
    // The header and the entries are all 4-byte items.
    std::vector<std::uint32_t> storage_;
};

}  // namespace pw::gfx
