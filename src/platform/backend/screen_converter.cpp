/*
 * Converts screen pixels to opaque 32-bit values one rectangle at a time. Prepare builds a table
 * from pixel value to colour for depths up to 16 bits and empties it for deeper ones, so it has to
 * run before Convert whenever the depth or the colours change. Convert then copies plain 32-bit
 * rows, looks shallow pixels up, or asks the surface for each colour.
 */
#include "platform/backend/screen_converter.h"

#include <cstring>

#include "platform/gdi/region.h"

namespace win {
namespace {

DWORD Argb(COLORREF c) {
    return 0xFF000000u | (static_cast<DWORD>(GetRValue(c)) << 16) |
           (static_cast<DWORD>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace

void ScreenConverter::Prepare(const Surface& screen) {
    lookup_.clear();
    if (screen.Bits() > 16) return;
    const DWORD values = 1u << screen.Bits();
    lookup_.resize(values);
    for (DWORD v = 0; v < values; ++v)
        lookup_[v] = Argb(screen.ColourOf(v));
}

void ScreenConverter::Convert(const Surface& screen, const RECT& rect, DWORD* out, int out_stride) {
    const RECT r = IntersectRects(rect, screen.Bounds());
    const int width = r.right - r.left;
    if (width <= 0 || r.bottom <= r.top) return;
    // Plain 32-bit pixels already have the output's layout, so a row is copied whole and only its
    // alpha byte is filled in.
    const bool raw32 = screen.Bits() == 32 && !screen.Format().bitfields;
    // The table size is a power of two: 8 bits give 256 entries and mask 255, which keeps each
    // index inside the table.
    const DWORD mask = static_cast<DWORD>(lookup_.size()) - 1;
    row_.resize(static_cast<size_t>(width));
    for (int y = r.top; y < r.bottom; ++y) {
        DWORD* dst = out + static_cast<size_t>(y) * out_stride + r.left;
        if (raw32) {
            std::memcpy(dst, screen.Row(y) + static_cast<size_t>(r.left) * 4,
                        static_cast<size_t>(width) * 4);
            for (int x = 0; x < width; ++x)
                dst[x] |= 0xFF000000u;
            continue;
        }
        screen.ReadRow(r.left, y, width, row_.data());
        if (!lookup_.empty()) {
            for (int x = 0; x < width; ++x)
                dst[x] = lookup_[row_[static_cast<size_t>(x)] & mask];
        } else {
            for (int x = 0; x < width; ++x)
                dst[x] = Argb(screen.ColourOf(row_[static_cast<size_t>(x)]));
        }
    }
}

}  // namespace win
