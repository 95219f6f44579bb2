// DrawOutlineMask: a piece's shape in its cell of the mask atlas, black where the piece
// is opaque: its body, plus every knob of an outward tab, less every hole of an inward
// tab, at the piece's current rotation.
#pragma once
#include "puzzle/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
}

namespace pw::puzzle {

struct SPuz;

// fillCell whitens the whole cell first; a freshly prepared cell is white already.
void DrawOutlineMask(const SPuz& piece, BmpBuf& maskAtlas, bool fillCell);

}  // namespace pw::puzzle
