// Reading the packed DIBs of bitmap, icon and cursor resources. The data
// comes from outside the platform layer, so every size is checked before a
// byte is read.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gdi/gdi.h"

namespace win {

// A checked view of a packed DIB: header, colour table and rows.
struct PackedDib {
    const BITMAPINFO* info = nullptr;  // points into the data
    const BYTE* bits = nullptr;
    LONG width = 0;
    LONG height = 0;  // rows stored (positive)
    int bit_count = 0;
    std::size_t colour_bytes = 0;  // colour table or masks after the header
    std::size_t row_bytes = 0;

    std::size_t mask_row_bytes = 0;   // icon images: the one-bit AND rows
    const BYTE* mask_bits = nullptr;  // icon images: after the colour rows

    // False when the data is too short or the header makes no sense. An icon
    // image stores twice its height in the header: the colour rows, then the
    // AND mask rows (height is then the icon's height).
    bool Parse(const void* data, std::size_t size, bool icon_image = false);
};

// A bitmap compatible with the display (monochrome for one bit per pixel)
// holding the DIB; null when the data is bad.
HBITMAP BitmapFromPackedDib(const void* data, std::size_t size);
// A bitmap from a checked DIB with `rows` rows starting at `bits`; `info`'s
// height is overridden. Monochrome when mono is set.
HBITMAP BitmapFromRows(const PackedDib& dib, const BYTE* bits, LONG rows, bool mono);
// The AND mask of a checked icon image as a monochrome bitmap.
HBITMAP MaskBitmapOf(const PackedDib& dib);

}  // namespace win
