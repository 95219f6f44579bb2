/*
 * Draws a shadow as n nested L-shaped lines, from the face outwards. FadingShadow samples the
 * surroundings' colour once, then for each line derives a shade with FadingShadowFraction and
 * Darkened and lets DrawShadowLine paint it.
 */
#include "graphics/fading_shadow.h"

#include "graphics/dc.h"
#include "graphics/layer_namespace.h"
#include "graphics/object_swap.h"
#include "graphics/pal.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"

namespace pw::gfx {

namespace {

win::COLORREF Darkened(win::COLORREF c, double f) {
    return win::PALETTERGB(static_cast<win::BYTE>(win::GetRValue(c) * f),
                           static_cast<win::BYTE>(win::GetGValue(c) * f),
                           static_cast<win::BYTE>(win::GetBValue(c) * f));
}

// LineTo leaves out the end pixel; DrawShadowLine's coordinates rely on this.
void Line(win::HDC dc, int x1, int y1, int x2, int y2) {
    win::MoveToEx(dc, x1, y1, nullptr);
    win::LineTo(dc, x2, y2);
}

// Line k of the shadow: the pixels beyond its ends in the surroundings'
// colour, then the shadow itself.
void DrawShadowLine(win::HDC dc, const Rect& r, int n, int k, win::HPEN clear, win::HPEN shade) {
    const int x = r.x, y = r.y, w = r.width, h = r.height;
    ObjectSwap pens(dc);
    pens.Use(clear);
    Line(dc, x + n - 1, y + h + k, x, y + h + k);
    Line(dc, x + w + k, y + n - 1, x + w + k, y);
    pens.Use(shade);
    Line(dc, x + n, y + h + k, x + w + k, y + h + k);
    Line(dc, x + n - 1, y + h - 1 + k, x + n - 1 - k, y + h - 1);
    // A single pixel: it fills the corner that line k - 1 left open, as both its long strokes stop
    // short there.
    Line(dc, x + w - 1 + k, y + h - 1 + k, x + w + k, y + h - 1 + k);
    Line(dc, x + w + k, y + n, x + w + k, y + h + k);
    Line(dc, x + w - 1 + k, y + n - 1, x + w - 1, y + n - 1 - k);
}

}  // namespace

double FadingShadowFraction(int k, int n) {
    return (95.0 - (n - k) * 70.0 / n) / 100.0;
}

void FadingShadow(DC& dc, const Rect& r, Pal* palette, int n) {
    win::HDC handle = dc.Handle();
    if (handle == nullptr || n < 1) return;
    Pal::SelectAndRealize(palette != nullptr ? palette : Pal::Current(), dc);
    // Must be read before drawing starts: this pixel lies in the column of the outermost line.
    win::COLORREF base = win::GetPixel(handle, r.x + r.width - 1 + n, r.y);
    // Outside the context there is nothing to match; white keeps the pens valid.
    if (base == win::CLR_INVALID) base = win::RGB(255, 255, 255);
    win::HPEN clear = win::CreatePen(win::PS_SOLID, 1, base);
    for (int k = 0; k < n; ++k) {
        win::HPEN shade =
            win::CreatePen(win::PS_SOLID, 1, Darkened(base, FadingShadowFraction(k, n)));
        DrawShadowLine(handle, r, n, k, clear, shade);
        // The pen can go now, as the ObjectSwap that used it ended with DrawShadowLine.
        win::DeleteObject(shade);
    }
    win::DeleteObject(clear);
}

}  // namespace pw::gfx
