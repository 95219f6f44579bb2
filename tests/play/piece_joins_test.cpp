// The join test: reach, rotations, seams closed in one drop, pinned neighbours.
#include <gtest/gtest.h>

#include "rules_fixture.h"

using namespace rules_test;

namespace {

// The join tests cut a puzzle, lay its pieces at chosen positions and then either ask TryJoin
// directly or go through PickUp, PutDown and Drop in that order. Assemble sets neighbouring bodies
// 40 pixels apart, so the exact joining positions below can be worked out by hand.
class PieceJoinsTest : public RulesFixture {};

// An offset in pixels from the position where the moving piece would abut exactly, and whether it
// should still join from there.
struct ReachCase {
    int dx;
    int dy;
    bool joins;
};

// Each axis is judged on its own, so the reach is a square and not a circle: {5, 5} joins although
// it is about 7 pixels off along the diagonal, while {6, 0} fails at only 6.
const ReachCase kReachCases[] = {
    {0, 0, true},  {5, 5, true},   {-5, -5, true},  {5, -5, true},  {-5, 5, true},
    {6, 0, false}, {-6, 0, false}, {0, 6, false},   {0, -6, false}, {6, 6, false},
    {5, 6, false}, {6, 5, false},  {-6, -5, false},
};

TEST_F(PieceJoinsTest, SidesWithinFivePixelsJoinAndSixPixelsOffDoNot) {
    // Piece 1 lies right of piece 0 and piece 2 below it; both unturned and turned half
    // round, where their sides face the other way.
    for (int turns : {0, 2}) {
        for (const ReachCase& c : kReachCases) {
            for (int neighbour : {1, 2}) {
                // A successful TryJoin changes the sides, the score and the puzzle state, so each
                // case needs a new cut with the join count back at zero.
                CutUnturned(2, 2);
                for (SPuz& piece : puzzle_.pieces)
                    ASSERT_TRUE(table_.TurnPiece(piece, turns, nullptr).Ok());
                SPuz& anchor = Piece(0);
                SPuz& moving = Piece(neighbour);
                Place(0, 200, 200);
                // The side belongs to the piece, but AbutPosition takes a direction on the table.
                // After two turns the anchor's right side points left, so DirectionOfSide has to
                // translate it before the neighbour is laid there.
                const int towards = neighbour == 1 ? kSideRight : kSideBottom;
                const Point at = AbutPosition(anchor, moving, anchor.DirectionOfSide(towards));
                Place(neighbour, at.x + c.dx, at.y + c.dy);
                const std::string what = "turns " + std::to_string(turns) + " offset " +
                                         std::to_string(c.dx) + "," + std::to_string(c.dy) +
                                         " neighbour " + std::to_string(neighbour);

                // The test mode must give the same answer as a real join yet change nothing. It
                // has to run first, because the real call below leaves the sides joined.
                EXPECT_EQ(moves_.TryJoin(moving, true) == &anchor, c.joins) << what;
                EXPECT_FALSE(moving.HasJoinedSide()) << "test mode joined: " << what;
                EXPECT_EQ(moves_.TryJoin(moving) == &anchor, c.joins) << what;
                EXPECT_EQ(anchor.IsJoined(towards), c.joins) << what;
                // A seam counts once for each of its two sides, so a single join adds 2.
                EXPECT_EQ(score_.JoinHalves(), c.joins ? 2 : 0) << what;
                EXPECT_EQ((puzzle_.state & kPuzzleJoinHappened) != 0, c.joins) << what;
            }
        }
    }
}

TEST_F(PieceJoinsTest, NeighboursAtDifferentRotationsNeverJoin) {
    // Three unequal rotations times four directions. Piece 1 abuts exactly in each layout, so the
    // difference in rotation is what must refuse the join, whichever of the two pieces asks.
    for (int turns = 1; turns < 4; ++turns) {
        for (int direction = 0; direction < 4; ++direction) {
            CutUnturned(1, 2);
            ASSERT_TRUE(table_.TurnPiece(Piece(1), turns, nullptr).Ok());
            Place(0, 300, 300);
            const Point at = AbutPosition(Piece(0), Piece(1), direction);
            Place(1, at.x, at.y);
            EXPECT_EQ(moves_.TryJoin(Piece(1)), nullptr) << turns << " " << direction;
            EXPECT_EQ(moves_.TryJoin(Piece(0)), nullptr) << turns << " " << direction;
            EXPECT_EQ(score_.JoinHalves(), 0);
        }
    }
}

TEST_F(PieceJoinsTest, NothingJoinsWhileACutIsBuilt) {
    CutUnturned(1, 2);
    // The pieces already lie exactly in place, so the building flag alone holds the join back;
    // once it is cleared the same call succeeds.
    Assemble(100, 100);
    puzzle_.state |= kPuzzleBuilding;
    EXPECT_EQ(moves_.TryJoin(Piece(1)), nullptr);
    puzzle_.state &= ~kPuzzleBuilding;
    EXPECT_EQ(moves_.TryJoin(Piece(1)), &Piece(0));
}

TEST_F(PieceJoinsTest, AGroupDroppedOnAnotherClosesBothSeamsAtOnce) {
    // 0 1 2
    // 3 4 5   The column 0-3 is dropped against the column 1-4.
    CutUnturned(2, 3);
    Spread();
    // These two seams are set up beforehand and are not part of the count checked at the end.
    JoinAll({{0, kSideBottom}, {1, kSideBottom}});
    Assemble(200, 200);
    // Pieces 2 and 5 are laid well away so that they take no part in the drop.
    Place(2, 600, 50);
    Place(5, 700, 50);
    // Taken while 0 and 3 still lie in their exact places, so it also holds the positions they
    // must settle into after the drop.
    const std::vector<Point> before = Positions();
    // Both pieces of the column are shifted by the same (-3, 4), inside the reach on either axis,
    // so the group itself stays intact.
    Place(0, 200 - 3, 200 + 4);
    Place(3, 200 - 3, 240 + 4);

    // PickUp fills this list with the whole group, and Drop needs it afterwards to test and move
    // every member, not just the piece that was held.
    GroupList dragged;
    ASSERT_TRUE(moves_.PickUp(Piece(0), dragged));
    moves_.PutDown(Piece(0), dragged);
    const MoveOutcome outcome = moves_.Drop(Piece(0), &dragged);

    // Two seams close, but the outcome lists one joined neighbour and one join sound for the whole
    // drop.
    EXPECT_EQ(outcome.joined, std::vector<int>{1});
    EXPECT_EQ(outcome.sounds, std::vector<TableSound>{TableSound::kJoin});
    EXPECT_TRUE(outcome.sparkle);
    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(Piece(0).IsJoined(kSideRight));
    EXPECT_TRUE(Piece(3).IsJoined(kSideRight));
    // The seams 0-1 and 3-4 count two halves each.
    EXPECT_EQ(score_.JoinHalves(), 4);
    // The neighbour's group stays; the dropped one settles exactly against it.
    EXPECT_EQ(Piece(1).bodyTablePosition, before[1]);
    EXPECT_EQ(Piece(4).bodyTablePosition, before[4]);
    EXPECT_EQ(Piece(0).bodyTablePosition, before[0]);
    EXPECT_EQ(Piece(3).bodyTablePosition, before[3]);
    EXPECT_TRUE(JoinedSidesAbut());
    EXPECT_TRUE(StackingConsistent());
}

TEST_F(PieceJoinsTest, ADropOutOfReachJoinsNothingAndSoundsTheDrop) {
    CutUnturned(1, 2);
    Assemble(200, 200);
    // The exact place is x = 240, so this is one pixel beyond the reach.
    Place(1, 240 + 6, 200);
    GroupList dragged;
    ASSERT_TRUE(moves_.PickUp(Piece(1), dragged));
    moves_.PutDown(Piece(1), dragged);
    const MoveOutcome outcome = moves_.Drop(Piece(1), &dragged);
    EXPECT_TRUE(outcome.joined.empty());
    EXPECT_EQ(outcome.sounds, std::vector<TableSound>{TableSound::kDrop});
    EXPECT_FALSE(outcome.sparkle);
    // Without a join there is no settling: the piece stays at 246, where it was let go.
    EXPECT_EQ(Piece(1).bodyTablePosition, P(246, 200));
}

TEST_F(PieceJoinsTest, TheLastJoinCompletesThePuzzleOnce) {
    CutUnturned(1, 2);
    CountingSolved listener;
    // A separate PieceMoves on the same puzzle, table and score, because the listener is handed
    // over on construction.
    PieceMoves moves(puzzle_, table_, &score_, &listener);
    Assemble(200, 200);
    // Two pixels across and one down from the exact (240, 200), so the drop joins the only seam
    // and thereby solves the puzzle.
    Place(1, 242, 201);
    GroupList dragged;
    ASSERT_TRUE(moves.PickUp(Piece(1), dragged));
    moves.PutDown(Piece(1), dragged);
    const MoveOutcome outcome = moves.Drop(Piece(1), &dragged);
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(puzzle_.IsSolved());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_NE(puzzle_.completionDate, 0);
}

TEST_F(PieceJoinsTest, JoiningAPinnedPiecePinsTheWholeGroupAndKeepsItsOneMarker) {
    // 0 1 2: 0 is dropped against the pinned 1; then 2, pinned with a marker of its
    // own, joins the pinned pair.
    CutUnturned(1, 3);
    Spread();
    Assemble(300, 300);
    // Piece 1 is still alone, so at this point the pin and its marker concern this piece only.
    moves_.SetPinned(Piece(1), true, false);
    EXPECT_TRUE(IsPinnedMarker(Piece(1)));
    const Point pinnedAt = Piece(1).bodyTablePosition;
    Place(0, 300 - 4, 300 + 2);

    GroupList dragged;
    ASSERT_TRUE(moves_.PickUp(Piece(0), dragged));
    moves_.PutDown(Piece(0), dragged);
    moves_.Drop(Piece(0), &dragged);

    EXPECT_TRUE(Piece(0).IsJoined(kSideRight));
    EXPECT_NE(Piece(0).flags & kPiecePinned, 0u);
    // The pin spreads to the newcomer but the marker does not: it stays on the piece that was
    // pinned first.
    EXPECT_FALSE(IsPinnedMarker(Piece(0)));
    EXPECT_TRUE(IsPinnedMarker(Piece(1)));
    EXPECT_EQ(Piece(1).bodyTablePosition, pinnedAt);
    EXPECT_EQ(Piece(0).bodyTablePosition, P(300, 300));

    // A second pinned group with its own marker merges into one group of one marker.
    moves_.SetPinned(Piece(2), true, false);
    Place(2, 380 + 1, 300 - 1);
    // A pinned group cannot be picked up, so this join is asked for directly and not through a
    // drop.
    moves_.TryJoin(Piece(2));
    // Every piece must be pinned, but the count leaves open which of the two old markers survives.
    int markers = 0;
    for (const SPuz& piece : puzzle_.pieces) {
        EXPECT_NE(piece.flags & kPiecePinned, 0u);
        markers += IsPinnedMarker(piece) ? 1 : 0;
    }
    EXPECT_EQ(markers, 1);
}

TEST_F(PieceJoinsTest, UnpinningClearsTheGroupAndItsMarker) {
    CutUnturned(1, 3);
    Assemble(100, 100);
    JoinAll({{0, kSideRight}, {1, kSideRight}});
    // Pinned through piece 2 and later unpinned through piece 0: either call reaches the whole
    // group, while the marker sits on the piece that was named when pinning.
    moves_.SetPinned(Piece(2), true, false);
    for (const SPuz& piece : puzzle_.pieces)
        EXPECT_NE(piece.flags & kPiecePinned, 0u);
    EXPECT_TRUE(IsPinnedMarker(Piece(2)));
    // Forget the repaints caused by pinning, so that the check at the end sees those of unpinning.
    table_.invalidatedPieces.clear();
    moves_.SetPinned(Piece(0), false, false);
    for (const SPuz& piece : puzzle_.pieces)
        EXPECT_EQ(piece.flags & (kPiecePinned | kPieceMarker), 0u);
    // The old marker's bar is repainted away.
    EXPECT_NE(std::count(table_.invalidatedPieces.begin(), table_.invalidatedPieces.end(), 2), 0);
}

TEST_F(PieceJoinsTest, TheSimpleBevelRedrawsBothJoinedSides) {
    for (BevelMode mode : {BevelMode::kSimple, BevelMode::kDirect}) {
        CutUnturned(1, 2);
        SetBevelMode(mode);
        table_.bevelsRedrawn.clear();
        table_.invalidatedPieces.clear();
        moves_.JoinSides(Piece(0), kSideRight);
        if (mode == BevelMode::kSimple) {
            // The table notes a redrawn bevel as piece * 4 + side, so the right side of piece 0 is
            // 2 and the left side of piece 1 is 4.
            EXPECT_EQ(table_.bevelsRedrawn, (std::vector<int>{0 * 4 + 2, 1 * 4 + 0}));
            EXPECT_EQ(table_.invalidatedPieces, (std::vector<int>{0, 1}));
        } else {
            EXPECT_TRUE(table_.bevelsRedrawn.empty());
        }
        // Joining one side also joins the facing side of the neighbour, in either bevel mode.
        EXPECT_TRUE(Piece(1).IsJoined(kSideLeft));
    }
}

}  // namespace
