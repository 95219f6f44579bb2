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

// What the invalidation needs of the table window.
class PieceTable {
  public:
    virtual ~PieceTable() = default;
    // A repaint of the whole table is pending already.
    virtual bool FullRepaintPending() const = 0;
    virtual bool IsMainTable() const = 0;
    // Invalidates the rectangle (client coordinates) without erasing.
    virtual void InvalidateArea(const Rect& r) = 0;
};

// The frame drawn around the solved picture.
constexpr int kSolvedFrameWidth = 12;
constexpr int kSolvedFrameCornerReach = 10;

// The assembled picture on the table, placed by the puzzle's first piece.
Rect AssembledPictureRect(const Puzzle& puzzle);

void InvalidatePiece(const Puzzle& puzzle, const SPuz& piece, PieceTable& table);

}  // namespace pw::play
