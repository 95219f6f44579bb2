// PieceMoves: turning a piece with its group.
#include "foundation/counter_guard.h"
#include "platform/kernel/thread_id.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/piece_moves.h"
#include "puzzle/play_table.h"
#include "puzzle/puzzle.h"
#include "puzzle/score_keeper.h"
#include "puzzle/stacking_order.h"

namespace pw::puzzle {

namespace {

// Integer division rounds the half down, so a body 51 wide at x 100 has its centre at 125.
Point BodyCentre(const SPuz& piece) {
    return Point{static_cast<std::int16_t>(piece.bodyTablePosition.x + piece.body.width / 2),
                 static_cast<std::int16_t>(piece.bodyTablePosition.y + piece.body.height / 2)};
}

}  // namespace

Status PieceMoves::RotatePiece(SPuz& piece, int turns, GroupList* list, const Point* pivot,
                               MoveOutcome* outcome) {
    // Only the low two bits count: 5 becomes one quarter turn, -1 becomes three, and 4 ends as
    // nothing to do.
    turns &= 3;
    if (turns == 0) return StatusOk;
    // This must be read before the guard raises the depth. Nested turns skip the lock, the
    // animation, the join test and the final painting, which belong to the outermost call.
    const bool outermost = turnDepth_ == 0;
    CounterGuard nesting(&turnDepth_);
    // Without a list, or on a solved puzzle, the piece is invalidated by itself before and after
    // the turn. Otherwise one area covers the whole group.
    const bool individually = list == nullptr || puzzle_.IsSolved();
    const bool groupArea = outermost && !individually;
    // The old bounds are taken before anything turns, because the place the group leaves must be
    // repainted too.
    Rect area = groupArea ? list->Bounds(puzzle_, GroupBounds::kCells) : Rect{};

    if (outermost) table_.Take(win::INFINITE);
    if (individually) table_.InvalidatePiece(piece);
    if (outermost && pivot != nullptr) {
        table_.AnimateTurn(individually ? piece.cellTableRect : area, *pivot, turns);
    }
    Status status = table_.TurnPiece(piece, turns, pivot);
    // A failed turn does not return early, so the Release below still matches the Take above.
    if (status.Ok()) {
        ClearCoverBits(piece);
        if (individually) table_.InvalidatePiece(piece);
        if (outcome != nullptr) outcome->turned = true;
        if (outermost && alignmentDepth_ == 0) JoinAfterTurn(piece, list, outcome);
    }
    if (outermost) {
        if (groupArea) {
            // JoinAfterTurn may have refilled the list with the merged group, so these bounds also
            // take in the neighbours it joined.
            area.Union(list->Bounds(puzzle_, GroupBounds::kCells));
            Invalidate(area);
        }
        table_.Release();
        table_.UpdateNow();
    }
    return status;
}

void PieceMoves::JoinAfterTurn(SPuz& piece, GroupList* list, MoveOutcome* outcome) {
    // The rest of the group follows the turned piece.
    GroupList turned;
    CollectGroup(puzzle_, piece.index, turned);
    // With a list, AlignGroup is told not to invalidate, since RotatePiece repaints the area
    // itself. Without one, AlignGroup invalidates the pieces it moves.
    if (turned.Size() > 1) AlignGroup(piece, list != nullptr ? &turned : nullptr, false, false);
    puzzle_.state |= kPuzzleModified;

    SPuz* joined = TryJoin(piece);
    if (joined == nullptr) return;
    // The solved check runs even when the caller wants no outcome, because it sets the puzzle's
    // state and tells the listener.
    const bool completed = puzzle_.CheckSolved(false, solved_);
    if (outcome != nullptr) {
        outcome->joined.push_back(joined->index);
        outcome->completed = outcome->completed || completed;
        outcome->sounds.push_back(completed ? TableSound::kComplete : TableSound::kJoin);
        outcome->sparkle = true;
        outcome->sparkleAt = BodyCentre(piece);
    }
    // The turned group settles against the neighbour it joined, which stays.
    GroupList merged;
    // Collecting from the joined neighbour makes it the list's first member, the fixed point from
    // which AlignGroup places the others.
    CollectGroup(puzzle_, joined->index, merged);
    AlignGroup(*joined, list != nullptr ? &merged : nullptr, false, false);
    if (list != nullptr) CollectGroup(puzzle_, piece.index, *list);
}

Status PieceMoves::TurnCommand(SPuz& piece, int turns, const Point* cellPivot,
                               MoveOutcome& outcome) {
    if (!puzzle_.CanTurn()) return StatusOk;
    // A refused turn still answers OK and leaves the outcome untouched, so callers must look at
    // turned rather than the status.
    if ((piece.flags & (kPieceDragged | kPiecePinned)) != 0) return StatusOk;
    GroupList group;
    CollectGroup(puzzle_, piece.index, group);
    SetGroupDepth(piece, 0, &group);
    outcome.sounds.push_back(TableSound::kTurn);
    Point pivot = BodyCentre(piece);
    if (cellPivot != nullptr) {
        // The cell's corner is added to get a table point: a cell at x 200 and a pivot of 30 give
        // 230.
        pivot = Point{static_cast<std::int16_t>(piece.cellTableRect.x + cellPivot->x),
                      static_cast<std::int16_t>(piece.cellTableRect.y + cellPivot->y)};
    }
    return RotatePiece(piece, turns, &group, &pivot, &outcome);
}

Status PieceMoves::PressTurn(SPuz& piece, int turns, Point cellPivot, MoveOutcome& outcome) {
    Status status = TurnCommand(piece, turns, &cellPivot, outcome);
    if (outcome.turned && score_ != nullptr && !puzzle_.IsSolved()) score_->CountMove();
    return status;
}

Status PieceMoves::TurnDragged(SPuz& piece, GroupList& group, int turns, Point pivot) {
    if (!puzzle_.CanTurn()) return StatusOk;
    // The earlier building bit is kept so that a flag already set stays set afterwards. Only that
    // bit is put back; others changed during the turn, such as the modified mark, survive.
    const std::uint16_t building = puzzle_.state & kPuzzleBuilding;
    puzzle_.state |= kPuzzleBuilding;
    Status status = RotatePiece(piece, turns, &group, &pivot);
    puzzle_.state = static_cast<std::uint16_t>((puzzle_.state & ~kPuzzleBuilding) | building);
    return status;
}

}  // namespace pw::puzzle
