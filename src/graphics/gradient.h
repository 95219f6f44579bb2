// Gradient: a colour blend drawn in bands of solid colour.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

// Left to right.
inline constexpr int kGradientLeftToRight = 4;

// A blend from a to b over r in `steps` vertical bands (nothing for
// steps <= 0). Neighbouring bands overlap by one pixel, and the fill
// reaches one row below r and one column past its right edge. Only the
// left-to-right direction is drawn.
void Gradient(DC& dc, const Rect& r, win::COLORREF a, win::COLORREF b, int steps,
              int direction = kGradientLeftToRight);

// The colour of band i of n: each channel i * (b - a) / (n - 1) + a,
// truncated; a single band has colour a.
win::COLORREF GradientBandColour(win::COLORREF a, win::COLORREF b, int i, int n);

}  // namespace pw::gfx
