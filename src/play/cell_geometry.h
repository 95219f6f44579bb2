// Quarter turns of a piece's geometry inside the square its cell is turned in:
// the cell, the body, every side's tab rectangle and anchor point turn about the
// square and are shifted back so that the cell keeps its origin in the atlas.
#pragma once

#include "foundation/rect.h"
#include "play/layer_namespace.h"

namespace pw::puzzle {
struct SPuz;
}

namespace pw::play {

// Turns the geometry by turns quarter turns clockwise in the square of side s
// whose corner lies at the cell's origin; the body's table position stays, the
// cell's table rectangle follows. The rotation is not changed.
void TurnCellGeometry(SPuz& piece, int turns, int s);

// TurnCellGeometry, and the piece's rotation advanced by turns. With a pivot (a table
// point) the piece moves so that the point of the piece under the pivot stays there.
void TurnPieceGeometry(SPuz& piece, int turns, int s, const Point* pivot);

// The point p (relative to the cell's corner) as it lies after the same turn.
Point TurnCellPoint(Point p, int turns, int s, int turnedWidth, int turnedHeight);

}  // namespace pw::play
