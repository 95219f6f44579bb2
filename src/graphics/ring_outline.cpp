/*
 * Draws n nested rectangle outlines as closed five-point polylines, each one pixel further in.
 */
#include "graphics/ring_outline.h"

#include "graphics/layer_namespace.h"
#include "platform/gdi/shape.h"

namespace pw::gfx {

void DrawRingOutlines(win::HDC dc, const win::RECT& area, int n) {
    for (int i = 0; i < n; ++i) {
        const int left = area.left + i;
        const int top = area.top + i;
        // The area's right edge is exclusive: for 0 to 10 and i = 2 the columns are 2 and 7.
        const int right = area.right - i - 1;
        const int bottom = area.bottom - i - 1;
        const win::POINT outline[5] = {
            {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        win::Polyline(dc, outline, 5);
    }
}

}  // namespace pw::gfx
