// The bevel of a piece: its border in the image atlas shaded as if lit from the upper
// left, the straight edges and the outline of every knob and hole.
#pragma once

#include "puzzle/layer_namespace.h"
#include "puzzle/piece_canvas.h"

namespace pw::puzzle {

struct SPuz;

// DrawBevel without a side: all four sides.
inline constexpr int kAllSides = -1;

// The side that faces table direction (0 left, 1 up, 2 right, 3 down). In the simple
// mode only a joined side, and a border side of a piece with a joined side, is shaded;
// the others are drawn black. Drawing a shaded side sets the piece's kPieceBevelRedraw.
void DrawSideBevel(SPuz& piece, const PieceCanvas& canvas, int direction);

// Own side `side` (after a join), or all four table directions in order. When the
// side's drawing is the first to shade the piece, every side without a neighbour is
// drawn again as well, now shaded.
void DrawBevel(SPuz& piece, const PieceCanvas& canvas, int side = kAllSides);

}  // namespace pw::puzzle
