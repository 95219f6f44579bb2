/*
 * Hands text to the platform's DrawTextA, converting between position-and-size and edge
 * rectangles.
 */
#include "graphics/draw_text.h"

#include <algorithm>
#include <cstdint>

#include "graphics/dc.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// Saturates, because a bare cast would wrap: 40000 gives 32767, not -25536.
std::int16_t Clamp16(long value) {
    return static_cast<std::int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

Rect FromMeasured(const win::RECT& r) {
    return Rect{Clamp16(r.left), Clamp16(r.top), Clamp16(r.right - r.left),
                Clamp16(r.bottom - r.top)};
}

}  // namespace

int DrawText(DC& dc, const char* text, Rect& r, win::UINT format) {
    const bool measure = (format & win::DT_CALCRECT) != 0;
    if (measure && r.width == 0 && r.height == 0) r.SetSize(1, 1);
    win::RECT area = ToWinRect(r);
    // The length -1 makes the platform count up to the terminating zero; null text counts as
    // empty.
    const int height = win::DrawTextA(dc.Handle(), text != nullptr ? text : "", -1, &area, format);
    if (measure) r = FromMeasured(area);
    return height;
}

}  // namespace pw::gfx
