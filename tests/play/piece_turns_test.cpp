// Turning pieces and groups: the group turns as one about the pivot, joins after the
// turn, and what a turn may not do.
#include <gtest/gtest.h>

#include "rules_fixture.h"

using namespace rules_test;

namespace {

class PieceTurnsTest : public RulesFixture {
  protected:
    // A 2 x 2 puzzle joined into one group and assembled at (300, 300).
    void SquareGroup() {
        CutUnturned(2, 2);
        // All four inner edges are joined: 0-1, 0-2, 1-3 and 2-3. The group is thus closed in a
        // ring, and a walk over its joins meets pieces it has already seen.
        JoinAll({{0, kSideRight}, {0, kSideBottom}, {1, kSideBottom}, {2, kSideRight}});
        Assemble(300, 300);
    }
};

TEST_F(PieceTurnsTest, TurningOneMemberTurnsTheWholeGroupAndReplacesEveryMember) {
    SquareGroup();
    MoveOutcome outcome;
    // The turn command takes its pivot relative to the piece's cell, unlike RotatePiece, whose
    // pivot is a point on the table.
    const Point pivot = P(10, 10);  // inside piece 3's cell
    ASSERT_TRUE(moves_.TurnCommand(Piece(3), 1, &pivot, outcome).Ok());
    for (const SPuz& piece : puzzle_.pieces)
        EXPECT_EQ(piece.rotation, 1) << piece.index;
    EXPECT_TRUE(JoinedSidesAbut());
    // A clockwise quarter turn: the piece that lay below 0 now lies left of it.
    EXPECT_EQ(Piece(2).bodyTablePosition.x, Piece(0).bodyTablePosition.x - Piece(2).body.width);
    EXPECT_EQ(Piece(2).bodyTablePosition.y, Piece(0).bodyTablePosition.y);
    EXPECT_EQ(outcome.sounds, std::vector<TableSound>{TableSound::kTurn});
    EXPECT_TRUE(outcome.turned);
    EXPECT_TRUE(outcome.joined.empty());
    // One frame serves the whole group of four, and the table's lock is back at zero once the turn
    // is over.
    EXPECT_EQ(table_.turnFrames, 1);
    EXPECT_EQ(table_.lockDepth, 0);
    EXPECT_NE(puzzle_.state & kPuzzleModified, 0);
    // The turned group went to the top of the stacking order.
    EXPECT_EQ(puzzle_.stackingOrder[0], 3);
}

TEST_F(PieceTurnsTest, FourTurnsAboutOnePointBringEveryPieceBack) {
    SquareGroup();
    const std::vector<Point> before = Positions();
    // Deliberately off the group's middle, at unequal distances from its corner at (300, 300), so
    // that rounding to one side would show as drift.
    const Point pivot = P(330, 345);
    for (int turn = 0; turn < 4; ++turn) {
        // Collected afresh for each turn, so no list from before the previous turn is reused.
        GroupList group = CollectGroup(puzzle_, 1);
        ASSERT_TRUE(moves_.RotatePiece(Piece(1), 1, &group, &pivot).Ok());
        EXPECT_TRUE(JoinedSidesAbut()) << turn;
    }
    EXPECT_EQ(Positions(), before);
}

TEST_F(PieceTurnsTest, AHalfTurnLeavesThePivotOverTheSamePointOfThePiece) {
    CutUnturned(1, 1);
    Place(0, 400, 300);
    const Point pivot = P(410, 305);  // 10 right of and 5 below the body's corner
    ASSERT_TRUE(moves_.RotatePiece(Piece(0), 2, nullptr, &pivot).Ok());
    // Half round, that point of the picture lies 10 left of and 5 above the far corner.
    const SPuz& piece = Piece(0);
    // The last column is width - 1. With a body 40 wide the corner lands at 410 - 29 = 381, and
    // with a height of 40 at 305 - 34 = 271.
    EXPECT_EQ(piece.bodyTablePosition.x + piece.body.width - 1 - 10, pivot.x);
    EXPECT_EQ(piece.bodyTablePosition.y + piece.body.height - 1 - 5, pivot.y);
}

TEST_F(PieceTurnsTest, ATurnThatBringsAPieceAgainstItsNeighbourJoinsIt) {
    struct Case {
        int columns;
        TableSound sound;
        bool completed;
    };
    for (const Case& c :
         {Case{2, TableSound::kComplete, true}, Case{3, TableSound::kJoin, false}}) {
        // With two columns the join finishes the puzzle; with three a piece is left over. The
        // sound for completing takes the place of the join sound, it is not added to it.
        CutUnturned(1, c.columns);
        Spread();
        Place(0, 200, 200);
        // Turned by 3 on the table directly, so nothing joins yet; the command's one further turn
        // brings the rotation to 4 % 4 = 0.
        ASSERT_TRUE(table_.TurnPiece(Piece(1), 3, nullptr).Ok());
        // Two right of and one below the exact place at (240, 200), near enough to be drawn in.
        Place(1, 240 + 2, 200 + 1);
        MoveOutcome outcome;
        ASSERT_TRUE(moves_.TurnCommand(Piece(1), 1, nullptr, outcome).Ok());
        EXPECT_EQ(Piece(1).rotation, 0);
        EXPECT_EQ(outcome.joined, std::vector<int>{0});
        EXPECT_EQ(outcome.sounds, (std::vector<TableSound>{TableSound::kTurn, c.sound}));
        EXPECT_EQ(outcome.completed, c.completed);
        EXPECT_TRUE(outcome.sparkle);
        EXPECT_EQ(puzzle_.IsSolved(), c.completed);
        // The neighbour stays; the turned piece settles against it.
        EXPECT_EQ(Piece(0).bodyTablePosition, P(200, 200));
        EXPECT_EQ(Piece(1).bodyTablePosition, P(240, 200));
    }
}

TEST_F(PieceTurnsTest, ATurnInMidAirJoinsNothing) {
    CutUnturned(1, 2);
    Assemble(200, 200);
    ASSERT_TRUE(table_.TurnPiece(Piece(1), 3, nullptr).Ok());
    GroupList group = CollectGroup(puzzle_, 1);
    // The middle of a 40 x 40 body at (240, 200), so the piece turns in place and ends up upright
    // right beside its neighbour. Everything for a join is there except the drop.
    const Point pivot = P(260, 220);
    ASSERT_TRUE(moves_.TurnDragged(Piece(1), group, 1, pivot).Ok());
    EXPECT_EQ(Piece(1).rotation, 0);
    EXPECT_FALSE(Piece(1).HasJoinedSide());
    EXPECT_EQ(puzzle_.state & kPuzzleBuilding, 0);
}

TEST_F(PieceTurnsTest, PressTurnsCountAMoveAndTheMenuTurnsDoNot) {
    CutUnturned(1, 3);
    Spread();
    MoveOutcome outcome;
    ASSERT_TRUE(moves_.TurnCommand(Piece(0), 1, nullptr, outcome).Ok());
    EXPECT_EQ(score_.Moves(), 0);
    // Three turns after the earlier one make a full round, so the rotation is 0 again although two
    // turns were made. Only the press raises the count of moves.
    ASSERT_TRUE(moves_.PressTurn(Piece(0), 3, P(5, 5), outcome).Ok());
    EXPECT_EQ(score_.Moves(), 1);
    EXPECT_EQ(Piece(0).rotation, 0);
}

TEST_F(PieceTurnsTest, PiecesThatMayNotTurnStayAsTheyAre) {
    struct Case {
        const char* what;
        std::uint32_t options;
        std::uint32_t flags;
    };
    const Case cases[] = {
        {"no turning", kOptionNoRotable, 0},
        {"dragged", 0, kPieceDragged},
        {"pinned", 0, kPiecePinned | kPieceMarker},
    };
    for (const Case& c : cases) {
        // A new cut for every case, so that options and flags set for one don't carry over into
        // the next.
        CutUnturned(1, 2);
        Spread();
        puzzle_.options |= c.options;
        Piece(0).flags |= c.flags;
        const std::vector<Point> before = Positions();
        MoveOutcome outcome;
        // A refused turn is not an error: the status is Ok, and only the outcome tells that
        // nothing happened.
        ASSERT_TRUE(moves_.PressTurn(Piece(0), 1, P(3, 3), outcome).Ok());
        EXPECT_EQ(Piece(0).rotation, 0) << c.what;
        EXPECT_FALSE(outcome.turned) << c.what;
        EXPECT_TRUE(outcome.sounds.empty()) << c.what;
        EXPECT_EQ(Positions(), before) << c.what;
        EXPECT_EQ(score_.Moves(), 0) << c.what;
    }
}

TEST_F(PieceTurnsTest, AFailedTurnChangesNothing) {
    SquareGroup();
    const std::vector<Point> before = Positions();
    // Makes the table's turn fail, which must leave rotations and positions of all four members as
    // they were, not just those of the piece asked for.
    table_.failTurns = true;
    MoveOutcome outcome;
    Status status = moves_.TurnCommand(Piece(0), 1, nullptr, outcome);
    EXPECT_EQ(status.Code(), kStatusNoMemory);
    // The code is read first; the failure is expected and is then dismissed.
    status.Dismiss();
    EXPECT_FALSE(outcome.turned);
    EXPECT_EQ(Positions(), before);
    for (const SPuz& piece : puzzle_.pieces)
        EXPECT_EQ(piece.rotation, 0);
    // The lock has to be released on the failing path too.
    EXPECT_EQ(table_.lockDepth, 0);
}

}  // namespace
