// Outlines and shapes in the context's pen and brush: rectangles, nested
// one-pixel rings, ellipses, closed polylines and polygons. A null Rect
// stands for the whole context.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class Brush;
class DC;
class Pen;

// Selects pen and brush (null puts the context's initial object back; both
// stay selected) and draws the rectangle: outline in the pen, inside in
// the brush.
void Rectangle(DC& dc, Pen* pen, Brush* brush, const Rect* r = nullptr);
// n one-pixel rectangle outlines nesting inwards from r's edge, in pen
// when one is given (it stays selected), else in the current pen.
void Rings(DC& dc, Pen* pen, const Rect* r, int n);
// The ellipse inscribed in r, in the current pen and brush.
void Ellipse(DC& dc, const Rect* r = nullptr);
// A line through the points and back to the first, in the current pen.
void ClosedPolyline(DC& dc, const Point* points, int count);
// The polygon through the points, outlined in the current pen and filled
// with the current brush by the context's fill rule.
void Polygon(DC& dc, const Point* points, int count);

}  // namespace pw::gfx
