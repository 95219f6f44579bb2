/*
 * Marks the parts of the table that must be painted again for a piece, and for the frame around a
 * solved picture. The picture's place is not stored but worked out from the first piece.
 */
#include "play/invalidate_piece.h"

#include "play/layer_namespace.h"
#include "play/piece_renderer.h"
#include "play/table_window.h"
#include "puzzle/puzzle.h"

namespace pw::play {

namespace {

// Four strips just outside the picture; the side strips overlap the others at the corners, and the
// inside is left alone.
void InvalidateFrame(const Rect& picture, TableWindow& table) {
    const int w = kSolvedFrameWidth;
    const int reach = kSolvedFrameCornerReach;
    const int left = picture.x;
    const int top = picture.y;
    const int right = picture.x + picture.width;
    const int bottom = picture.y + picture.height;
    table.InvalidateArea(MakeRect(left - reach, top - w, picture.width + 2 * reach, w));
    table.InvalidateArea(MakeRect(left - reach, bottom, picture.width + 2 * reach, w));
    table.InvalidateArea(MakeRect(left - w, top - reach, w, picture.height + 2 * reach));
    table.InvalidateArea(MakeRect(right, top - reach, w, picture.height + 2 * reach));
}

}  // namespace

Rect AssembledPictureRect(const Puzzle& puzzle) {
    if (puzzle.pieces.empty()) return Rect{};
    const SPuz& first = puzzle.pieces.front();
    // A body at (150, 90) whose place in the picture is (50, 40) puts the picture's corner at
    // (100, 50).
    return MakeRect(first.bodyTablePosition.x - first.pictureOrigin.x,
                    first.bodyTablePosition.y - first.pictureOrigin.y, puzzle.pictureWidth,
                    puzzle.pictureHeight);
}

void InvalidatePiece(const Puzzle& puzzle, const SPuz& piece, TableWindow& table) {
    // The whole table will be painted anyway, so single areas add nothing.
    if (table.FullRepaintPending()) return;
    Rect area = piece.cellTableRect;
    if (IsPinnedMarker(piece)) area.Union(MarkerBarRect(piece));
    table.InvalidateArea(area);
    // Only piece 0 brings the frame along, so invalidating all pieces marks it once.
    const bool framesPicture = puzzle.IsSolved() && piece.index == 0 &&
                               piece.tableIndex == kMainTable && piece.rotation == 0 &&
                               table.IsMainTable();
    if (framesPicture) InvalidateFrame(AssembledPictureRect(puzzle), table);
}

}  // namespace pw::play
