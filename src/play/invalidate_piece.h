// InvalidatePiece: marks a piece's area on the table for repainting, with the
// marker bar of a pinned group and, for the solved puzzle, the frame around it.
#pragma once

#include "foundation/rect.h"
#include "play/layer_namespace.h"

namespace pw::puzzle {
class Puzzle;
struct SPuz;
}  // namespace pw::puzzle

namespace pw::play {

class TableWindow;

// The frame drawn around the solved picture.
constexpr int kSolvedFrameWidth = 12;
constexpr int kSolvedFrameCornerReach = 10;

// The assembled picture on the table, placed by the puzzle's first piece.
Rect AssembledPictureRect(const Puzzle& puzzle);

void InvalidatePiece(const Puzzle& puzzle, const SPuz& piece, TableWindow& table);

}  // namespace pw::play
