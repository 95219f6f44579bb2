/*
 * Fills spans, rectangles and regions row by row with a raster operation over pattern and
 * destination. PaintSpan goes through PaintRect, which walks the DC's clip rectangles, while
 * PaintRegion first intersects its region with the clip; both end in RopSurfaceRow. A pattern is
 * passed on just when the operation reads it, so a hollow brush stops only operations that need
 * one.
 */
#include "platform/gdi/paint.h"

#include "platform/gdi/raster_row.h"

namespace win {

// R2_COPYPEN (13) gives table 12, binary 1100, which is set where the pen bit is 1; that sets bits
// 4 to 7 and yields 0xF0. An unknown mode is treated as R2_COPYPEN.
BYTE Rop3FromRop2(int rop2) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) rop2 = R2_COPYPEN;
    // The mix mode's truth table over (pen, dest) is rop2 - 1 with bit
    // (p * 2 + d); the ternary table repeats it for both source values.
    const int table = rop2 - 1;
    BYTE rop3 = 0;
    for (int i = 0; i < 8; ++i) {
        const int p = (i >> 2) & 1, d = i & 1;
        if ((table >> (p * 2 + d)) & 1) rop3 = static_cast<BYTE>(rop3 | (1 << i));
    }
    return rop3;
}

void PaintRect(DeviceContext& dc, const RECT& rect, const Pattern& pattern, BYTE rop3) {
    if (pattern.null && RopUsesPattern(rop3)) return;
    if (!dc.surface || RectEmpty(rect)) return;
    Surface& surface = *dc.surface;
    RowBuffers buffers;
    const Pattern* used = RopUsesPattern(rop3) ? &pattern : nullptr;
    ForEachClipRect(dc, rect, [&](const RECT& r) {
        for (LONG y = r.top; y < r.bottom; ++y) {
            RopSurfaceRow(surface, r.left, y, r.right - r.left, rop3, nullptr, used, buffers);
        }
    });
}

void PaintSpan(DeviceContext& dc, LONG y, LONG left, LONG right, const Pattern& pattern,
               BYTE rop3) {
    PaintRect(dc, RECT{left, y, right, y + 1}, pattern, rop3);
}

void PaintRegion(DeviceContext& dc, const Region& region, const Pattern& pattern, BYTE rop3) {
    if (pattern.null && RopUsesPattern(rop3)) return;
    if (!dc.surface) return;
    // Intersecting once up front lets the loops below draw each row without further clip tests.
    const Region clipped = Region::Combine(region, dc.EffectiveClip(), Region::Op::And);
    Surface& surface = *dc.surface;
    RowBuffers buffers;
    const Pattern* used = RopUsesPattern(rop3) ? &pattern : nullptr;
    for (const RECT& r : clipped.Rects()) {
        for (LONG y = r.top; y < r.bottom; ++y) {
            RopSurfaceRow(surface, r.left, y, r.right - r.left, rop3, nullptr, used, buffers);
        }
    }
}

}  // namespace win
