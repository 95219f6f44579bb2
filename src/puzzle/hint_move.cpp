/*
 * Carries out one hint, either by laying the first piece on the board or by bringing two
 * neighbouring groups together. HintMove tries FirstHint, which applies only until a join or an
 * earlier hint has set kPuzzleJoinHappened; after that FindPair picks two pieces and JoinPair
 * moves them. JoinPair decides who moves, matches the rotations, places the target and then glides
 * the moving piece against it, each step relying on the positions left by the one before.
 */
#include "puzzle/hint_move.h"

#include <utility>

#include "puzzle/group_list.h"
#include "puzzle/join_geometry.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/piece_moves.h"
#include "puzzle/play_table.h"
#include "puzzle/puzzle.h"
#include "puzzle/score_keeper.h"

namespace pw::puzzle {

namespace {

// Hints are counted in halves: a hint that makes 3 joins is passed to CountHint as 6.
constexpr int kHalvesPerJoin = 2;

bool IsPinned(const SPuz& piece) {
    return (piece.flags & kPiecePinned) != 0;
}

// The piece that moves, its side that faces the piece it moves to, and that piece.
struct HintPair {
    SPuz* moving = nullptr;
    int side = 0;
    SPuz* target = nullptr;
};

// Searches from stacking position 0, the top, and takes the first unpinned piece on the main table
// with an unjoined neighbour there. The target may be pinned, the moving piece is not. All
// pointers are null when no pair is left; otherwise they point into the puzzle's pieces, so that
// vector must not grow while the pair is in use.
HintPair FindPair(Puzzle& puzzle) {
    for (int position = 0; position < puzzle.PieceCount(); ++position) {
        SPuz& piece = puzzle.pieces[puzzle.stackingOrder[position]];
        if (piece.tableIndex != kMainTable || IsPinned(piece)) continue;
        for (int side = 0; side < kSideCount; ++side) {
            SPuz* neighbour = puzzle.Neighbour(piece, side);
            if (neighbour == nullptr || piece.IsJoined(side)) continue;
            if (neighbour->tableIndex != kMainTable) continue;
            return HintPair{&piece, side, neighbour};
        }
    }
    return HintPair{};
}

void Exchange(HintPair& pair, int& movingSize, int& targetSize) {
    std::swap(pair.moving, pair.target);
    // The side is always told from the moving piece, so it must flip along with the pointers.
    pair.side = OppositeSide(pair.side);
    std::swap(movingSize, targetSize);
}

// The smaller group moves to the larger; of two alike the lower one moves up. A pinned
// piece never moves.
void ChooseMover(const Puzzle& puzzle, HintPair& pair) {
    int movingSize = CollectGroup(puzzle, pair.moving->index).Size();
    int targetSize = CollectGroup(puzzle, pair.target->index).Size();
    // FindPair never offers a pinned mover, so keeping the pair as it is leaves the pinned piece
    // in place whatever the group sizes.
    if (IsPinned(*pair.target)) return;
    if (targetSize < movingSize) {
        Exchange(pair, movingSize, targetSize);
    } else if (targetSize == movingSize &&
               pair.moving->bodyTablePosition.y < pair.target->bodyTablePosition.y) {
        Exchange(pair, movingSize, targetSize);
    }
}

void TurnGroupTo(PieceMoves& moves, SPuz& piece, int rotation, MoveOutcome* outcome) {
    // Adding 4 keeps the remainder from going negative: from rotation 3 to 0 it gives (0 - 3 + 4)
    // % 4 = 1 turn.
    const int turns = (rotation - piece.rotation + 4) % 4;
    if (turns == 0) return;
    GroupList group = CollectGroup(moves.GetPuzzle(), piece.index);
    Status status = moves.RotatePiece(piece, turns, &group, nullptr, outcome);
    // A failed turn is reported and the hint carries on with the piece as it lies.
    if (status.Failed()) status.Report();
}

void MatchRotations(PieceMoves& moves, HintPair& pair, MoveOutcome* outcome) {
    SPuz& moving = *pair.moving;
    SPuz& target = *pair.target;
    if (moving.rotation == target.rotation) return;
    const int targetSize = CollectGroup(moves.GetPuzzle(), target.index).Size();
    // A target that is pinned or already part of a larger group dictates the rotation. Otherwise
    // both pieces are single, since ChooseMover leaves the larger group as the target, and both
    // are turned upright.
    if (targetSize > 1 || IsPinned(target)) {
        TurnGroupTo(moves, moving, target.rotation, outcome);
    } else {
        TurnGroupTo(moves, moving, 0, outcome);
        TurnGroupTo(moves, target, 0, outcome);
    }
}

Point BoardPlace(PlayTable& table, const SPuz& piece) {
    const Point board = table.BoardOrigin();
    // With the board at (100, 80) and a picture origin of (60, 40), the piece goes to (162, 122).
    return Point{static_cast<std::int16_t>(board.x + piece.pictureOrigin.x + kBoardInset),
                 static_cast<std::int16_t>(board.y + piece.pictureOrigin.y + kBoardInset)};
}

// Where the moving piece goes against the target, with the target glided out of the
// way when the moving group would leave the table there.
Point TargetPosition(PieceMoves& moves, const HintPair& pair) {
    SPuz& moving = *pair.moving;
    SPuz& target = *pair.target;
    // The side belongs to the piece and the direction to the table, so the piece's rotation has to
    // be taken into account. AbutPosition wants the direction seen from the target, hence the
    // opposite.
    const int towardsTarget = moving.DirectionOfSide(pair.side);
    Point at = AbutPosition(target, moving, OppositeSide(towardsTarget));
    // CollectGroup lists the moving piece first, so these bounds are relative to that piece's own
    // position, the one being clamped.
    const Rect keep = CollectGroup(moves.GetPuzzle(), moving.index)
                          .Bounds(moves.GetPuzzle(), GroupBounds::kBodiesRelative);
    const Point fix = moves.ClampToTable(moving, at.x, at.y, &keep);
    // Target and destination shift by the same amount, so they still abut: a fix of (12, 0) moves
    // both 12 pixels right. A pinned target stays, and the destination is then returned
    // uncorrected.
    if ((fix.x != 0 || fix.y != 0) && !IsPinned(target)) {
        moves.GlideTo(target, target.bodyTablePosition.x + fix.x,
                      target.bodyTablePosition.y + fix.y);
        at.x = static_cast<std::int16_t>(at.x + fix.x);
        at.y = static_cast<std::int16_t>(at.y + fix.y);
    }
    return at;
}

bool FirstHint(PieceMoves& moves, MoveOutcome* outcome) {
    Puzzle& puzzle = moves.GetPuzzle();
    if ((puzzle.state & kPuzzleJoinHappened) != 0 || puzzle.pieces.empty()) return false;
    SPuz& corner = puzzle.pieces[0];
    if (IsPinned(corner)) return false;
    TurnGroupTo(moves, corner, 0, outcome);
    const Point board = moves.Table().BoardOrigin();
    moves.GlideTo(corner, board.x + kBoardInset, board.y + kBoardInset);
    // Marks the first hint as spent, so that the next call goes on to look for a pair.
    puzzle.state |= kPuzzleJoinHappened;
    if (moves.Score() != nullptr) moves.Score()->CountHint(0);
    return true;
}

void JoinPair(PieceMoves& moves, HintPair pair, MoveOutcome* outcome) {
    Puzzle& puzzle = moves.GetPuzzle();
    // Taken before anything moves, so the difference further down covers every join made during
    // this hint.
    const int joinsBefore = moves.JoinCount();
    ChooseMover(puzzle, pair);
    MatchRotations(moves, pair, outcome);
    // Bound only after ChooseMover, which may have exchanged the two.
    SPuz& moving = *pair.moving;
    SPuz& target = *pair.target;
    if (!IsPinned(target) && CollectGroup(puzzle, target.index).Size() == 1) {
        const Point place = BoardPlace(moves.Table(), target);
        moves.GlideTo(target, place.x, place.y);
    }
    // Must follow the target's glide to the board, because the destination is measured from where
    // the target lies now.
    const Point at = TargetPosition(moves, pair);
    moves.GlideTo(moving, at.x, at.y);
    if (SPuz* joined = moves.TryJoin(moving)) {
        moves.SetGroupDepth(*joined, moving.stackingPosition + 1);
    }
    moves.AlignGroup(target);
    const int halves = kHalvesPerJoin * (moves.JoinCount() - joinsBefore);
    puzzle.state &= ~kPuzzleAutoJoin;
    if (moves.Score() != nullptr) moves.Score()->CountHint(halves);
    const bool solved = puzzle.CheckSolved(false, moves.Solved());
    // The earlier value is kept, so a completion noted by one of the turns is not lost.
    if (outcome != nullptr) outcome->completed = outcome->completed || solved;
}

}  // namespace

bool HintMove(PieceMoves& moves, MoveOutcome* outcome) {
    Puzzle& puzzle = moves.GetPuzzle();
    // The flag is up only while the hint runs; every path through this function reaches the line
    // that clears it again.
    puzzle.state |= kPuzzleAutoJoin;
    bool done = FirstHint(moves, outcome);
    if (!done) {
        const HintPair pair = FindPair(puzzle);
        done = pair.moving != nullptr;
        if (done) JoinPair(moves, pair, outcome);
    }
    puzzle.state &= ~kPuzzleAutoJoin;
    return done;
}

}  // namespace pw::puzzle
