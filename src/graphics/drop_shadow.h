// DropShadow: the shadow along the right and bottom edges of a popup menu
// and of its framed glyphs. The soft form darkens what lies on the screen
// under the shadow with a smooth ramp; it needs direct pixel access and
// falls back to a stipple without it.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class DC;

// Styles; 2 wins over 1, 1 over 4.
inline constexpr int kShadowBlack = 1;
inline constexpr int kShadowSoft = 2;
inline constexpr int kShadowDarkGrey = 4;

// An n-pixel shadow outside r along its right and bottom edges: the right
// strip (x + w, y + n, n, h) and the bottom strip (x + n, y + h, w, n).
// Nothing for n < 1 or without a style flag.
void DropShadow(DC& dc, const Rect& r, int n, int style);

// The soft shadow's grey values (255 keeps the background, lower values
// darken it to value / 256), kept within 0 .. 255 for wide shadows. Right
// strip, n x h: column x, row y.
int SoftShadowRightValue(int x, int y, int n, int h);
// Bottom strip, (w - n) x n: column x, row y.
int SoftShadowBottomValue(int x, int y, int n);

}  // namespace pw::gfx
