// PieceMoves: the stacking order and what lies under a group.
#include "puzzle/cover_test.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/piece_moves.h"
#include "puzzle/play_table.h"
#include "puzzle/puzzle.h"
#include "puzzle/stacking_order.h"

namespace pw::puzzle {

namespace {

// The cells of the pieces that meet the group's bounds.
void AddOverlapping(const Puzzle& puzzle, const std::vector<int>& pieces, const Rect& bounds,
                    Rect& area) {
    for (int index : pieces) {
        const Rect& cell = puzzle.pieces[index].cellTableRect;
        Rect common{};
        // The whole cell is added, not just the common part, so a piece that merely touches the
        // bounds is repainted completely. Pieces outside the bounds look the same in either order.
        if (common.Intersect(cell, bounds)) area.Union(cell);
    }
}

}  // namespace

void PieceMoves::SetGroupDepth(SPuz& piece, int depth, GroupList* list, int flag) {
    GroupList own;
    GroupList& group = list != nullptr ? *list : own;
    if (list == nullptr) CollectGroup(puzzle_, piece.index, own);
    const Restack restack = MoveGroupInStacking(puzzle_, group, piece.index, depth);
    // An unchanged order ends here, before anything is invalidated or painted.
    if (!restack.changed) return;
    // Every piece whose order against the group changed and that overlaps it shows
    // differently now.
    const Rect bounds = group.Bounds(puzzle_, GroupBounds::kCells);
    Rect area{};
    AddOverlapping(puzzle_, restack.movedBelow, bounds, area);
    AddOverlapping(puzzle_, restack.movedAbove, bounds, area);
    Invalidate(area);
    if (flag != kDepthNoUpdate) table_.UpdateNow();
}

bool PieceMoves::CoversOthers(SPuz& piece) {
    // Two bits hold the cached answer, and both clear means it is not known yet. Code that moves
    // or restacks pieces must clear them, as RotatePiece does through ClearCoverBits, or a stale
    // answer comes back.
    if ((piece.flags & kPieceCoversOthers) != 0) return true;
    if ((piece.flags & kPieceCoversNothing) != 0) return false;
    const bool covers = puzzle::CoversOthers(puzzle_, CollectGroup(puzzle_, piece.index));
    piece.flags |= covers ? kPieceCoversOthers : kPieceCoversNothing;
    return covers;
}

bool PieceMoves::RevealCovered(SPuz& piece) {
    std::vector<GroupList> under = OverlappedGroups(puzzle_, CollectGroup(puzzle_, piece.index));
    int depth = 0;
    for (GroupList& group : under) {
        // The running depth puts each group directly below the one before. Groups of 2, 3 and 1
        // pieces go to depths 0, 2 and 5. Painting is held back until all are placed.
        SetGroupDepth(puzzle_.pieces[group.First()], depth, &group, kDepthNoUpdate);
        depth += group.Size();
    }
    if (!under.empty()) table_.UpdateNow();
    table_.RefreshCursor();
    return !under.empty();
}

}  // namespace pw::puzzle
