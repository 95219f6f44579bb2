// Clipped painting for the shape, line and text code: brushes and colours
// made ready for one DC, and spans, rectangles and regions painted with a
// ternary raster operation over pattern and destination, clipped to the DC.
//
// All coordinates here are surface coordinates (DeviceContext::ToSurface).
// These helpers do not report screen damage: after drawing, call
// ReportScreenDamage(dc, bounds) once with the touched bounds.
//
// A pen's run under the DC's mix mode, for example:
//   PaintSpan(dc, y, x0, x1, PatternForColour(dc, colour), Rop3FromRop2(dc.state.rop2));
#pragma once

#include <array>

#include "platform/gdi/dc.h"

namespace win {

// A brush or a colour as pixel values of the DC's surface format.
struct Pattern {
    bool null = false;  // hollow brush: nothing is painted
    bool solid = true;
    DWORD value = 0;                // solid
    std::array<DWORD, 64> cells{};  // 8 x 8, row-major
    LONG org_x = 0;                 // surface point where cell (0, 0) lies
    LONG org_y = 0;

    DWORD At(LONG x, LONG y) const {
        return solid ? value : cells[((y - org_y) & 7) * 8 + ((x - org_x) & 7)];
    }
};

// The pixel value a colour takes on the DC's surface (palette-relative and
// palette-index colours through the DC's selected palette).
DWORD PixelForColour(const DeviceContext& dc, COLORREF colour);
// What that pixel value shows.
COLORREF ColourForPixel(const DeviceContext& dc, DWORD pixel);
Pattern PatternForColour(const DeviceContext& dc, COLORREF colour);
// The brush with the DC's colours and brush origin; a null pattern for a
// hollow or unknown brush.
Pattern PatternForBrush(const DeviceContext& dc, HBRUSH brush);

// The ternary code (high byte of the operation index) that applies a mix
// mode R2_* to pen/brush (pattern) and destination.
BYTE Rop3FromRop2(int rop2);
// The ternary index of a full raster-operation code (bits 16-23).
constexpr BYTE Rop3Index(DWORD rop) {
    return static_cast<BYTE>((rop >> 16) & 0xFF);
}

// Calls fn(const RECT&) for each rectangle where the DC may draw that
// intersects `bounds`, cut to it.
template <typename Fn>
void ForEachClipRect(const DeviceContext& dc, const RECT& bounds, Fn&& fn) {
    dc.EffectiveClip().ForEachRectIn(bounds, fn);
}

// Pixels [left, right) of row y.
void PaintSpan(DeviceContext& dc, LONG y, LONG left, LONG right, const Pattern& pattern, BYTE rop3);
void PaintRect(DeviceContext& dc, const RECT& rect, const Pattern& pattern, BYTE rop3);
void PaintRegion(DeviceContext& dc, const Region& region, const Pattern& pattern, BYTE rop3);

}  // namespace win
