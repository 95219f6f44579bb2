// PieceMoves: the join test, joining sides and pinning.
#include "foundation/bit_set.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/join_geometry.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/piece_moves.h"
#include "puzzle/play_table.h"
#include "puzzle/puzzle.h"
#include "puzzle/score_keeper.h"

namespace pw::puzzle {

namespace {

constexpr int kHalvesPerJoin = 2;

bool IsMarker(const SPuz& piece) {
    return (piece.flags & (kPiecePinned | kPieceMarker)) == (kPiecePinned | kPieceMarker);
}

}  // namespace

// Joins every side that is in reach and returns the first neighbour found. With testOnly it
// returns that neighbour at once and changes nothing.
SPuz* PieceMoves::TryJoin(SPuz& piece, bool testOnly) {
    if ((puzzle_.state & kPuzzleBuilding) != 0) return nullptr;
    SPuz* first = nullptr;
    for (int side = 0; side < kSideCount; ++side) {
        SPuz* neighbour = puzzle_.Neighbour(piece, side);
        // The joined state has to be read afresh for each side, because CloseSeams in an earlier
        // round may have joined this one already.
        if (neighbour == nullptr || piece.IsJoined(side)) continue;
        if (neighbour->rotation != piece.rotation) continue;
        if (neighbour->tableIndex != piece.tableIndex) continue;
        if (!WithinJoinReach(JoinGap(piece, *neighbour, piece.DirectionOfSide(side)))) continue;
        if (testOnly) return neighbour;
        JoinSides(piece, side);
        if (first == nullptr) first = neighbour;
        CloseSeams(piece);
    }
    // A pinned piece may have taken in unpinned ones, so the merged group is pinned again as a
    // whole. An existing marker is kept.
    if (first != nullptr && (piece.flags & kPiecePinned) != 0) SetPinned(piece, true, true);
    return first;
}

// Joins the remaining seams between members of one group, without a reach test. Take four pieces
// in a square, with A joined to B and to C: once D joins B, the seam between C and D is closed
// here.
void PieceMoves::CloseSeams(SPuz& piece) {
    const GroupList group = CollectGroup(puzzle_, piece.index);
    // The set can be taken once up front, as the joins below only link pieces that are already in
    // it.
    const BitSet members = group.MemberSet(puzzle_);
    for (int index : group.members) {
        SPuz& member = puzzle_.pieces[index];
        for (int side = 0; side < kSideCount; ++side) {
            const int neighbour = member.sides[side].neighbour;
            if (neighbour == kNoPiece || !members.Test(neighbour) || member.IsJoined(side))
                continue;
            JoinSides(member, side);
        }
    }
}

void PieceMoves::JoinSides(SPuz& piece, int side) {
    SPuz* neighbour = puzzle_.Neighbour(piece, side);
    if (neighbour == nullptr || piece.IsJoined(side)) return;
    // Comes before the redraw, because in the simple mode the shading of a side depends on its
    // being joined. In the other modes every side is shaded anyway and a join leaves the bevel as
    // it was.
    puzzle_.SetJoined(piece, side);
    if (CurrentBevelMode() == BevelMode::kSimple) {
        table_.RedrawJoinedBevel(piece, side);
        table_.RedrawJoinedBevel(*neighbour, OppositeSide(side));
        table_.InvalidatePiece(piece);
        table_.InvalidatePiece(*neighbour);
    }
    // Covers only an unpinned piece that meets a pinned neighbour; the reverse case is left to the
    // end of TryJoin.
    if ((neighbour->flags & kPiecePinned) != 0 && (piece.flags & kPiecePinned) == 0) {
        SetPinned(piece, true, true);
    }
    ++joinCount_;
    if (score_ != nullptr) score_->CountJoin(kHalvesPerJoin);
    puzzle_.state |= kPuzzleJoinHappened;
}

// Pins or unpins the whole group and leaves at most one marker in it. When unpinning, marker stays
// kNoPiece, so the loop takes the marker flag from every member.
void PieceMoves::SetPinned(SPuz& piece, bool on, bool keepMarker) {
    const GroupList group = CollectGroup(puzzle_, piece.index);
    int marker = kNoPiece;
    if (on) {
        marker = piece.index;
        if (keepMarker) {
            // The first member that already bears the marker keeps it, which settles the matter
            // when two pinned groups merge; if there is none, piece gets it. The search has to
            // precede the loop that changes the flags.
            for (int index : group.members) {
                if (!IsMarker(puzzle_.pieces[index])) continue;
                marker = index;
                break;
            }
        }
    }
    for (int index : group.members) {
        SPuz& member = puzzle_.pieces[index];
        if (on) {
            member.flags |= kPiecePinned;
        } else {
            member.flags &= ~kPiecePinned;
        }
        if (index == marker) {
            member.flags |= kPieceMarker;
        } else if ((member.flags & kPieceMarker) != 0) {
            member.flags &= ~kPieceMarker;
            if (index != piece.index) table_.InvalidatePiece(member);
        }
    }
    table_.InvalidatePiece(marker != kNoPiece ? puzzle_.pieces[marker] : piece);
    if (!UpdatesDeferred()) table_.UpdateNow();
}

}  // namespace pw::puzzle
