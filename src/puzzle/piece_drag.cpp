// PieceMoves: the rules of picking a group up, dragging and dropping it.
#include "puzzle/layer_namespace.h"
#include "puzzle/piece_moves.h"
#include "puzzle/puzzle.h"
#include "puzzle/score_keeper.h"

namespace pw::puzzle {

namespace {

// Does the correction work against the movement from at to proposed?
bool AgainstMovement(int correction, int proposed, int at) {
    // A piece at 0 that is asked to go to -5 and corrected by +5 is pushing against the limit. One
    // that lies further out, at -20, and moves to -5 is on its way back, so the same correction is
    // no bump.
    return (correction > 0 && proposed < at) || (correction < 0 && proposed > at);
}

}  // namespace

void PieceMoves::LiftGroup(SPuz& piece, GroupList& group) {
    CollectGroup(puzzle_, piece.index, group);
    SetGroupDepth(piece, 0, &group);
    // Cleared at each lift, so that DragTo counts one move per drag and PutDown can tell a drag
    // from a mere click.
    piece.flags &= ~kPieceMovedInDrag;
    piece.flags |= kPieceDragged;
}

bool PieceMoves::PickUp(SPuz& piece, GroupList& group) {
    if ((piece.flags & kPiecePinned) != 0) return false;
    LiftGroup(piece, group);
    return true;
}

DragStep PieceMoves::DragTo(SPuz& piece, Point grabPosition, Point grabPoint, Point cursor) {
    DragStep step;
    // Worked out from the positions at the grab, not from the previous step, so corrections do not
    // add up. A piece grabbed at x = 100 with the cursor at 110 goes to 120 when the cursor
    // reaches 130.
    int x = grabPosition.x + cursor.x - grabPoint.x;
    int y = grabPosition.y + cursor.y - grabPoint.y;
    const Point fix = ClampToTable(piece, x, y);
    if (fix.x == 0 && fix.y == 0) {
        piece.flags &= ~kPieceBumpSounded;
    } else {
        const Point at = piece.bodyTablePosition;
        step.bump = AgainstMovement(fix.x, x, at.x) || AgainstMovement(fix.y, y, at.y);
        step.cursorShift = fix;
        x += fix.x;
        y += fix.y;
    }
    MovePiece(piece, x, y, kMoveQuiet);
    // The bump sounds once per contact: the flag mutes further bumps until a step needs no
    // correction and clears it above.
    if (step.bump && (piece.flags & kPieceBumpSounded) == 0) {
        piece.flags |= kPieceBumpSounded;
        step.bumpSound = true;
    }
    // The first step with the cursor off the grab point counts as the move; later steps find the
    // flag set.
    if ((piece.flags & kPieceMovedInDrag) == 0 && !(cursor == grabPoint)) {
        piece.flags |= kPieceMovedInDrag;
        step.firstMove = true;
        if (score_ != nullptr && !puzzle_.IsSolved()) score_->CountMove();
    }
    return step;
}

void PieceMoves::PutDown(SPuz& piece, GroupList& group) {
    piece.flags &= ~(kPieceDragged | kPieceInDraggedGroup);
    for (int index : group.members)
        puzzle_.pieces[index].flags &= ~kPieceInDraggedGroup;
    if ((piece.flags & kPieceMovedInDrag) != 0) puzzle_.state |= kPuzzleModified;
}

MoveOutcome PieceMoves::Drop(SPuz& piece, GroupList* dragged) {
    MoveOutcome outcome;
    GroupList own;
    GroupList& group = dragged != nullptr ? *dragged : own;
    if (dragged == nullptr) CollectGroup(puzzle_, piece.index, own);
    // A group is brought into exact position before the join tests, since these measure the gap of
    // every member by itself.
    if (group.Size() > 1) AlignGroup(piece, &group);

    // These are the members as dropped. Pieces that become attached during the loop are not tested
    // in their turn.
    const std::vector<int> members = group.members;
    for (int index : members) {
        const SPuz* neighbour = TryJoin(puzzle_.pieces[index]);
        if (neighbour == nullptr) continue;
        bool known = false;
        for (int seen : outcome.joined)
            known = known || seen == neighbour->index;
        if (!known) outcome.joined.push_back(neighbour->index);
    }

    if (outcome.joined.empty()) {
        outcome.sounds.push_back(TableSound::kDrop);
    } else {
        SPuz& first = puzzle_.pieces[outcome.joined.front()];
        SetGroupDepth(first, piece.stackingPosition + 1);
        // Alignment starts from the neighbour that was joined, so the dropped group snaps to it
        // and the neighbour keeps its place.
        AlignGroup(first);
        outcome.sounds.push_back(TableSound::kJoin);
        outcome.completed = puzzle_.CheckSolved(false, solved_);
        outcome.sparkle = true;
    }
    if (group.Size() == 1) AlignGroup(piece, &group);
    return outcome;
}

}  // namespace pw::puzzle
