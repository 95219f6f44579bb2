/*
 * Moves single pieces and brings joined groups into exact position. MovePiece stores a new
 * position and either repaints the table or shifts the drag sprite. AlignGroup works outwards from
 * a start piece, which stays where it is, and has PlaceGroup move each other member against one
 * that is already in place. While that runs, alignmentDepth_ keeps MovePiece from starting another
 * alignment from within, and updateDeferral_ is raised as well.
 */
#include "puzzle/piece_moves.h"

#include "foundation/counter_guard.h"
#include "puzzle/clamp_to_table.h"
#include "puzzle/join_geometry.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/play_table.h"
#include "puzzle/puzzle.h"
#include "puzzle/stacking_order.h"

namespace pw::puzzle {

namespace {

constexpr int kRepaintMask = kMoveUpdateNow | kMoveInvalidate | kMoveQuiet;

}  // namespace

PieceMoves::PieceMoves(Puzzle& puzzle, PlayTable& table, ScoreKeeper* score, SolvedListener* solved)
    : puzzle_(puzzle), table_(table), score_(score), solved_(solved) {}

void PieceMoves::Invalidate(const Rect& area) {
    if (area.IsEmpty() || table_.FullRepaintPending()) return;
    table_.InvalidateArea(area);
}

bool PieceMoves::MovePiece(SPuz& piece, int x, int y, int flags) {
    if (piece.bodyTablePosition.x == x && piece.bodyTablePosition.y == y) return false;
    ClearCoverBits(piece);
    // A dragged piece shown as a sprite needs no repainting of the table, so this path leaves
    // before the invalidation, the board count and the alignment.
    if (table_.HasDragSprite() && (piece.flags & kPieceDragged) != 0) {
        piece.SetBodyTablePosition(x, y);
        table_.MoveDragSprite(piece);
        return true;
    }
    const int repaint = flags & kRepaintMask;
    const bool invalidates = repaint == kMoveUpdateNow || repaint == kMoveInvalidate;
    // The old place must be invalidated before the position changes and the new one after it, or
    // one of the two would keep a stale picture.
    if (invalidates) table_.InvalidatePiece(piece);
    piece.SetBodyTablePosition(x, y);
    if ((piece.flags & kPieceOverBoard) != 0) table_.RecountBoard(piece);
    if (invalidates) table_.InvalidatePiece(piece);
    if (repaint == kMoveUpdateNow) table_.UpdateNow();
    if ((flags & kMoveAlign) != 0 && alignmentDepth_ == 0 && piece.HasJoinedSide()) {
        AlignGroup(piece);
    }
    return true;
}

Point PieceMoves::ClampToTable(const SPuz& piece, int x, int y, const Rect* keep) const {
    const Rect area = keep != nullptr ? *keep : DefaultKeep(piece);
    return puzzle::ClampToTable(x, y, area, table_.ClientWidth(), table_.ClientHeight());
}

void PieceMoves::PlaceGroup(int start, GroupList* turnList, int moveFlags) {
    // A breadth-first walk over the joined sides. The set keeps a piece that can be reached by two
    // ways, as in a square of four, from being placed twice.
    BitSet placed(puzzle_.PieceCount());
    placed.Set(start);
    std::vector<int> queue{start};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int fixedIndex = queue[next];
        for (int direction = 0; direction < kSideCount; ++direction) {
            const SPuz& fixed = puzzle_.pieces[fixedIndex];
            const int side = fixed.SideFacing(direction);
            const int index = fixed.sides[side].neighbour;
            if (!fixed.IsJoined(side) || index == kNoPiece || placed.Test(index)) continue;
            SPuz& moving = puzzle_.pieces[index];
            // The turn has to come before AbutPosition, which is given the moving piece as it then
            // stands. Adding 4 keeps the count of turns from going negative: fixed 0 and moving 3
            // give 1. A failed turn is reported and the piece is still placed.
            if (moving.rotation != fixed.rotation) {
                Status status =
                    RotatePiece(moving, (fixed.rotation - moving.rotation + 4) % 4, turnList);
                if (status.Failed()) status.Report();
            }
            const Point at = AbutPosition(fixed, moving, direction);
            MovePiece(moving, at.x, at.y, moveFlags);
            placed.Set(index);
            queue.push_back(index);
        }
    }
}

void PieceMoves::AlignGroup(SPuz& piece, GroupList* list, bool testFirst, bool invalidateGroup) {
    // Runs before the group is collected, so that a piece joined here is aligned with the rest.
    if (testFirst) TryJoin(piece);
    // Without a list, or once the puzzle is solved, each piece invalidates its own area as it
    // moves. Otherwise the moves ask for no repainting, and one area for the whole group can
    // follow.
    const bool individually = list == nullptr || puzzle_.IsSolved();
    const int start = list != nullptr && !list->Empty() ? list->First() : piece.index;
    GroupList group;
    CollectGroup(puzzle_, start, group);
    // Taken before the moves and united with the bounds after them, so that the places the pieces
    // leave are repainted too.
    Rect area = group.Bounds(puzzle_, GroupBounds::kCells);
    {
        CounterGuard aligning(&alignmentDepth_);
        CounterGuard deferring(&updateDeferral_);
        PlaceGroup(start, individually ? nullptr : list, individually ? kMoveInvalidate : 0);
    }
    if (!individually && invalidateGroup) {
        area.Union(group.Bounds(puzzle_, GroupBounds::kCells));
        Invalidate(area);
    }
    table_.ArmBusyCursor(kAlignBusyDelayMs);
}

void PieceMoves::GlideTo(SPuz& piece, int x, int y) {
    GroupList group;
    LiftGroup(piece, group);
    table_.BeginGlide(piece, Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    // Only this piece travels here; the rest of its group is brought along by AlignGroup once the
    // glide is over.
    MovePiece(piece, x, y, kMoveUpdateNow);
    table_.EndGlide(piece);
    PutDown(piece, group);
    AlignGroup(piece);
    // If the glide went through the drag sprite, MovePiece returned before its own board count, so
    // the count is made here.
    if ((piece.flags & kPieceOverBoard) != 0) table_.RecountBoard(piece);
}

}  // namespace pw::puzzle
