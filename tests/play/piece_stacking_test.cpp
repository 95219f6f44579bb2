// The stacking order: moving groups, revealing what lies under a group, the cover test,
// and that the order stays a permutation whatever is done.
#include <gtest/gtest.h>

#include "puzzle/cover_test.h"
#include "puzzle/stacking_order.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

class PieceStackingTest : public RulesFixture {
  protected:
    // Copies the order so that a whole sequence can be compared at once. The front entry is the
    // topmost piece; a larger depth lies further down.
    std::vector<int> Order() const {
        return std::vector<int>(puzzle_.stackingOrder.begin(), puzzle_.stackingOrder.end());
    }
};

TEST_F(PieceStackingTest, AGroupGoesToTheDepthInListOrderAndTheRestKeepTheirs) {
    CutUnturned(2, 3);  // order 0 1 2 3 4 5
    JoinAll({{4, kSideRight}});
    GroupList group = CollectGroup(puzzle_, 5);  // 5, 4
    // The pieces outside the group close up as 0 1 2 3, and the group enters at position 1 in its
    // list order, 5 before 4. The positions it then takes, 1 and 2, are written back into the
    // caller's list.
    moves_.SetGroupDepth(Piece(5), 1, &group);
    EXPECT_EQ(Order(), (std::vector<int>{0, 5, 4, 1, 2, 3}));
    EXPECT_EQ(group.lowest, 1);
    EXPECT_EQ(group.highest, 2);
    // No list is passed, so the group is found from the piece itself. Two members in six places
    // can start at 4 at the latest, and asking for 6 ends there.
    moves_.SetGroupDepth(Piece(4), 6);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(StackingConsistent());
}

TEST_F(PieceStackingTest, AGroupAlreadyAtTheDepthOnlyBringsThePieceFirst) {
    CutUnturned(1, 4);
    JoinAll({{0, kSideRight}, {1, kSideRight}});
    GroupList group = CollectGroup(puzzle_, 2);  // 2, 1, 0
    moves_.SetGroupDepth(Piece(2), 0, &group);
    EXPECT_EQ(Order(), (std::vector<int>{2, 1, 0, 3}));
    // A group spread over the order is gathered, not just exchanged.
    ExchangeStacking(puzzle_, 1, 3);  // 2 3 0 1
    // Members now sit at positions 0, 2 and 3 with piece 3 between them, so the outsider has to be
    // moved out to the end.
    moves_.SetGroupDepth(Piece(0), 0);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(StackingConsistent());
}

TEST_F(PieceStackingTest, PiecesThatChangeOrderAgainstTheGroupAreRepainted) {
    CutUnturned(1, 3);
    Place(0, 100, 100);
    Place(1, 120, 110);  // overlaps 0
    Place(2, 600, 600);  // far away
    // Placing the pieces may have recorded areas already; only those of the depth change are to be
    // counted.
    table_.invalidatedAreas.clear();
    // 0 goes under both: 1 now lies above it where they overlap; 2 does not matter.
    moves_.SetGroupDepth(Piece(0), 3, nullptr, kDepthNoUpdate);
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));
    ASSERT_EQ(table_.invalidatedAreas.size(), 1u);
    // Just the piece that came out on top is invalidated. The no-update flag holds back the
    // immediate repaint, not the invalidation.
    EXPECT_EQ(table_.invalidatedAreas[0], Piece(1).cellTableRect);
    EXPECT_EQ(table_.updates, 0);
}

TEST_F(PieceStackingTest, RevealingBringsTheCoveredGroupsAboveInTheirOrder) {
    // 0-1 and 3 lie under the group 4-5; 2 lies apart.
    CutUnturned(2, 3);
    JoinAll({{0, kSideRight}, {4, kSideRight}});
    Place(0, 100, 100);
    Place(1, 140, 100);
    Place(3, 200, 100);
    Place(2, 700, 500);
    Place(4, 130, 110);
    Place(5, 170, 110);
    GroupList top = CollectGroup(puzzle_, 4);
    moves_.SetGroupDepth(Piece(4), 0, &top);  // 4 5 0 1 2 3
    ASSERT_EQ(Order(), (std::vector<int>{4, 5, 0, 1, 2, 3}));

    EXPECT_TRUE(moves_.RevealCovered(Piece(5)));
    // The covered groups 0-1 and 3 rise above 4-5 and keep their order among themselves. Piece 2
    // touches nothing and stays behind them all.
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 4, 5, 2}));
    EXPECT_EQ(table_.cursorRefreshes, 1);
    EXPECT_TRUE(StackingConsistent());
    // Nothing lies under the group any more.
    EXPECT_FALSE(moves_.RevealCovered(Piece(4)));
    // The cursor is refreshed even when nothing was revealed.
    EXPECT_EQ(table_.cursorRefreshes, 2);
}

TEST_F(PieceStackingTest, AGroupCoversOthersFromFourFifthsOfTheirArea) {
    struct Case {
        int dx;
        bool covers;
    };
    // 40 x 40 bodies: shifted by 8 the upper one hides 32 x 40, 80 %.
    for (const Case c : {Case{0, true}, Case{8, true}, Case{9, false}, Case{39, false}}) {
        CutUnturned(1, 3);
        Place(0, 100, 100);
        Place(2, 100 + c.dx, 100);
        Place(1, 600, 600);
        moves_.SetGroupDepth(Piece(2), 0);
        // A shift of 8 hides 1280 of 1600 pixels, exactly 80 %, and still counts; a shift of 9
        // hides 1240, or 77.5 %, and does not.
        EXPECT_EQ(moves_.CoversOthers(Piece(2)), c.covers) << c.dx;
        // Either answer sets a flag of its own, so a known "no" can be told from a question not
        // yet asked.
        EXPECT_NE(Piece(2).flags & (c.covers ? kPieceCoversOthers : kPieceCoversNothing), 0u);
        // The answer is kept until the piece moves.
        Place(0, 100 + c.dx, 100);
        // Piece 0 now lies fully beneath piece 2, so a fresh measurement would say yes for every
        // shift; shifts 9 and 39 still answer no from the kept flag.
        EXPECT_EQ(moves_.CoversOthers(Piece(2)), c.covers) << c.dx;
        moves_.MovePiece(Piece(2), 300, 300, 0);
        EXPECT_FALSE(moves_.CoversOthers(Piece(2))) << c.dx;
    }
}

TEST_F(PieceStackingTest, ACoveredGroupIsMeasuredWhole) {
    // The group 0-1 lies under piece 2, which hides all of 0 but none of 1: half.
    CutUnturned(1, 3);
    JoinAll({{0, kSideRight}});
    Place(0, 100, 100);
    Place(1, 140, 100);
    Place(2, 100, 100);
    moves_.SetGroupDepth(Piece(2), 0);
    const GroupList top = CollectGroup(puzzle_, 2);
    // Of the group's two equal bodies one is hidden, 1600 of 3200 pixels, which is below four
    // fifths. Measured piece by piece, piece 0 alone would have counted as covered.
    EXPECT_FALSE(CoversOthers(puzzle_, top));
    const std::vector<GroupList> under = OverlappedGroups(puzzle_, top);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].Size(), 2);
}

TEST_F(PieceStackingTest, TheOrderStaysAPermutationWhateverIsDone) {
    Cut(RulesRecipe{4, 5, 40, kOptionPreviewFrame, 31});
    Spread();
    CutRandom random;
    // A fixed seed makes the 400 steps repeatable, so a reported step number can be reached again.
    random.Seed(5);
    for (int step = 0; step < 400; ++step) {
        SPuz& piece = Piece(random.Below(puzzle_.PieceCount()));
        MoveOutcome outcome;
        switch (random.Below(6)) {
            case 0:
                // The range runs past the last place, so depths beyond the end are tried as well.
                moves_.SetGroupDepth(piece, random.Below(puzzle_.PieceCount() + 2));
                break;
            case 1:
                ExchangeStacking(puzzle_, piece.index, random.Below(puzzle_.PieceCount()));
                break;
            case 2:
                moves_.RevealCovered(piece);
                break;
            case 3: {
                Status status = moves_.TurnCommand(piece, 1 + random.Below(3), nullptr, outcome);
                ASSERT_TRUE(status.Ok());
                break;
            }
            case 4: {
                // Dropped 3 and 2 pixels off its place against a neighbour.
                const int side = random.Below(kSideCount);
                const SPuz* neighbour = puzzle_.Neighbour(piece, side);
                GroupList dragged;
                // A piece at the puzzle's edge has no neighbour on some side, and a pick-up may be
                // refused; the step then does nothing, but the order is still checked.
                if (neighbour == nullptr || !moves_.PickUp(piece, dragged)) break;
                // The side is translated into its present direction on the table, as the piece may
                // be turned. Its opposite is where the piece lies as seen from the neighbour.
                const int away = OppositeSide(piece.DirectionOfSide(side));
                const Point at = AbutPosition(*neighbour, piece, away);
                moves_.MovePiece(piece, at.x + 3, at.y + 2, kMoveQuiet);
                moves_.PutDown(piece, dragged);
                moves_.Drop(piece, &dragged);
                break;
            }
            default:
                moves_.SetPinned(piece, random.Below(2) == 0, random.Below(2) == 0);
                break;
        }
        ASSERT_TRUE(StackingConsistent()) << "step " << step;
    }
    EXPECT_TRUE(JoinedSidesAbut());
    // Guards the test itself: without real joins the steps would move hardly any groups of several
    // pieces.
    EXPECT_GT(moves_.JoinCount(), 5);
}

}  // namespace
