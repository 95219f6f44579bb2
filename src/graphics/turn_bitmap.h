// Quarter turns inside a rectangle: of a point, of a rectangle, and of the
// pixels of a square bitmap in place. Angles are 90, 180 and 270 degrees;
// 90 turns clockwise on the screen. Any other angle leaves things as they are.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class BmpMem;

// p turned by angle inside r: (r.x, r.y) goes to (r.x + r.h - 1, r.y) by 90
// and to (r.x, r.y + r.w - 1) by 270.
void TurnPoint(Point& p, int angle, const Rect& r);
// q's corners turned with TurnPoint; q becomes the rectangle they span
// (inclusive, non-negative width and height).
void TurnRect(Rect& q, int angle, const Rect& r);
// Turns b's pixels in place: pixel (x, y) goes where TurnPoint sends it with
// r = (0, 0, width, height). Answers 1 when turned (or nothing had to move),
// 0 when b has no bitmap, is not square for a quarter turn, or its pixels
// could not be read or written.
int TurnBitmap(BmpMem& b, int angle);

}  // namespace pw::gfx
