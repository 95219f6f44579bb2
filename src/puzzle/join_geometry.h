// Where neighbouring pieces lie against each other on the table: the gaps the join test
// measures and the position at which one piece's body abuts another's exactly. Bodies
// are measured as they lie on the table (body table position and the turned body size).
#pragma once

#include "foundation/rect.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

struct SPuz;

// Two facing sides join when both gaps are at most this many pixels.
constexpr int kJoinReach = 5;

// The gaps between the piece and its neighbour, which lies in table direction direction
// (0 left, 1 up, 2 right, 3 down) of it; (0, 0) when the bodies abut exactly.
Point JoinGap(const SPuz& piece, const SPuz& neighbour, int direction);

bool WithinJoinReach(Point gap);

// The body table position at which moving abuts fixed exactly, lying in table direction
// direction of it.
Point AbutPosition(const SPuz& fixed, const SPuz& moving, int direction);

// The piece's body as it lies on the table.
Rect BodyTableRect(const SPuz& piece);

}  // namespace pw::puzzle
