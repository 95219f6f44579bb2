// Rectangle fills and frames with brushes and colours. A null Rect stands
// for the whole context; a Rect (x, y, w, h) covers x .. x + w - 1 and
// y .. y + h - 1.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class Brush;
class DC;

// The platform rectangle of r, or (0, 0, width, height) of dc for null.
win::RECT DrawingArea(const DC& dc, const Rect* r);

void FillBrush(DC& dc, win::HBRUSH brush, const Rect* r = nullptr);
void FillBrush(DC& dc, const Brush& brush, const Rect* r = nullptr);
// Fills with a temporary solid brush of the colour (kNearestPaletteColour added
// asks for the nearest colour of the selected palette).
void FillColour(DC& dc, win::COLORREF colour, const Rect* r = nullptr);
void FillAll(DC& dc, win::COLORREF colour);
// A one-pixel frame just inside the rectangle.
void FrameBrush(DC& dc, const Brush& brush, const Rect* r = nullptr);

}  // namespace pw::gfx
