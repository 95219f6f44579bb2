// FadingShadow: the shadow of a flat button, n lines below and right of its
// face that lighten outwards from a quarter of the surroundings' brightness,
// with 45-degree ends.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class DC;
class Pal;

// Draws the n-pixel shadow outside r along its right and bottom edges. The
// palette (or else the current palette) is selected and realised first so
// that the shades map to it.
void FadingShadow(DC& dc, const Rect& r, Pal* palette, int n);

// The brightness fraction of shadow line k (0 next to r) of n.
double FadingShadowFraction(int k, int n);

}  // namespace pw::gfx
