// Keeping pieces on the table window: how far a proposed body position must move so
// that a part of the piece (the keep rectangle) stays inside the client area. The last
// allowed column and row are the client width and height themselves.
#pragma once

#include "foundation/rect.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

struct SPuz;

// The part of a piece kept on the table by default, relative to its body position:
// the body without its outermost pixel on every side.
Rect DefaultKeep(const SPuz& piece);

// The corrections (dx, dy) that bring keep, relative to the body position (x, y), back
// onto a client area of width x height pixels; (0, 0) when it lies on it.
Point ClampToTable(int x, int y, const Rect& keep, int width, int height);

}  // namespace pw::puzzle
