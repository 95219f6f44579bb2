/*
 * Checks the puzzle model on small grids whose expected values can be worked out by hand. The
 * fixture tests first cut a grid, then change joined sides, rotations or the completion date, and
 * ask the puzzle about neighbours, groups and the solved state. The remaining tests build bare
 * pieces, since turning, moving and sharing tabs need no cut. A join is stored on both pieces of a
 * seam, so whatever sets or clears it must keep the two marks in step.
 */
#include "puzzle/puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/date_format.h"
#include "grid_puzzle_fixture.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"

using namespace pw::puzzle;

namespace {

// A cut puzzle of rows x columns pieces on a 40-pixel grid.
class PuzzleModelTest : public ::testing::Test {
  protected:
    // Replaces the fixture's puzzle. The generator gets a fixed seed before the cut, because the
    // cut draws on it and a failure should be repeatable.
    void Cut(int rows, int columns, std::uint32_t options = kOptionPreviewFrame) {
        puzzle_ = GridPuzzle(40 * columns, 40 * rows, rows, columns, options);
        SeedRandom(77);
        Status status = CutGeometry(puzzle_);
        ASSERT_TRUE(status.Ok());
    }

    // Covers border sides too, where SetJoined has no effect, and reaches each inner seam twice,
    // once from either piece, which does no harm.
    void JoinAll() {
        for (SPuz& piece : puzzle_.pieces) {
            for (int side = 0; side < kSideCount; ++side)
                puzzle_.SetJoined(piece, side);
        }
    }

    Puzzle puzzle_;
};

TEST_F(PuzzleModelTest, NeighboursFollowTheGridAndAreMutual) {
    Cut(3, 4);
    for (const SPuz& piece : puzzle_.pieces) {
        // Indices run row by row, so with 4 columns piece 6 is in row 1, column 2; its right
        // neighbour is 7 and its bottom neighbour 10.
        const int row = piece.index / 4;
        const int column = piece.index % 4;
        EXPECT_EQ(piece.HasNeighbour(kSideLeft), column > 0);
        EXPECT_EQ(piece.HasNeighbour(kSideRight), column < 3);
        EXPECT_EQ(piece.HasNeighbour(kSideTop), row > 0);
        EXPECT_EQ(piece.HasNeighbour(kSideBottom), row < 2);
        if (piece.HasNeighbour(kSideRight)) {
            EXPECT_EQ(piece.sides[kSideRight].neighbour, piece.index + 1);
        }
        if (piece.HasNeighbour(kSideBottom)) {
            EXPECT_EQ(piece.sides[kSideBottom].neighbour, piece.index + 4);
        }
        for (int side = 0; side < kSideCount; ++side) {
            const SPuz* other = puzzle_.Neighbour(piece, side);
            if (other == nullptr) continue;
            // The exact index was checked for right and bottom sides above; this mutual check
            // settles left and top. If 5 has 6 on its right, 6 must have 5 on its left.
            EXPECT_EQ(other->sides[OppositeSide(side)].neighbour, piece.index);
        }
    }
    // The corner piece 0 has neighbours only on its right and bottom.
    const SPuz& corner = puzzle_.pieces[0];
    EXPECT_EQ(puzzle_.Neighbour(corner, kSideLeft), nullptr);
    EXPECT_EQ(puzzle_.Neighbour(corner, kSideTop), nullptr);
}

TEST_F(PuzzleModelTest, StackingOrderStartsAsTheIdentity) {
    Cut(3, 4);
    ASSERT_EQ(puzzle_.stackingOrder.size(), 12u);
    for (const SPuz& piece : puzzle_.pieces) {
        EXPECT_EQ(piece.stackingPosition, piece.index);
        // stackingPosition and stackingOrder are inverse mappings, so code that restacks pieces
        // has to update both.
        EXPECT_EQ(puzzle_.stackingOrder[piece.stackingPosition], piece.index);
        EXPECT_EQ(piece.tableIndex, kMainTable);
        EXPECT_EQ(piece.joinedSides, 0);
    }
}

TEST_F(PuzzleModelTest, JoiningMarksBothSides) {
    Cut(2, 2);
    puzzle_.SetJoined(puzzle_.pieces[0], kSideRight);
    EXPECT_TRUE(puzzle_.IsJoined(puzzle_.pieces[0], kSideRight));
    EXPECT_TRUE(puzzle_.IsJoined(puzzle_.pieces[1], kSideLeft));
    EXPECT_FALSE(puzzle_.IsJoined(puzzle_.pieces[1], kSideBottom));
    // A border side has nothing to join.
    puzzle_.SetJoined(puzzle_.pieces[0], kSideLeft);
    EXPECT_FALSE(puzzle_.IsJoined(puzzle_.pieces[0], kSideLeft));
    for (const SPuz& piece : puzzle_.pieces) {
        for (int side = 0; side < kSideCount; ++side) {
            const SPuz* other = puzzle_.Neighbour(piece, side);
            // At the border there is no other piece, so mirrored is false and the check also
            // demands that no border side is marked as joined.
            const bool mirrored = other != nullptr && other->IsJoined(OppositeSide(side));
            EXPECT_EQ(piece.IsJoined(side), mirrored) << piece.index << " side " << side;
        }
    }
}

TEST_F(PuzzleModelTest, GroupsFollowJoinedSides) {
    Cut(3, 3);
    EXPECT_EQ(puzzle_.GroupOf(4), std::vector<int>{4});
    // 0-1 joined, 1-4 joined, 4-5 joined; 8 on its own.
    puzzle_.SetJoined(puzzle_.pieces[0], kSideRight);
    puzzle_.SetJoined(puzzle_.pieces[1], kSideBottom);
    puzzle_.SetJoined(puzzle_.pieces[4], kSideRight);
    // Starting at the far end means the search has to follow the joins backwards, from 5 to 4 to 1
    // to 0. The starting piece comes first; the rest is sorted because its order is the subject of
    // the next test.
    std::vector<int> group = puzzle_.GroupOf(5);
    EXPECT_EQ(group.front(), 5);
    std::sort(group.begin(), group.end());
    EXPECT_EQ(group, (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(puzzle_.GroupOf(8), std::vector<int>{8});
}

TEST_F(PuzzleModelTest, GroupListsNeighboursInTableDirectionOrder) {
    Cut(3, 3);
    JoinAll();
    // Unturned: left, up, right, down.
    for (SPuz& piece : puzzle_.pieces)
        piece.rotation = 0;
    // The order is breadth first: 4 adds 3, 1, 5 and 7, then 3 adds 0 and 6, 1 adds 2, and 5 adds
    // 8. Pieces already listed are not repeated.
    EXPECT_EQ(puzzle_.GroupOf(4), (std::vector<int>{4, 3, 1, 5, 7, 0, 6, 2, 8}));
    // At rotation 2 the bottom side faces up and the right side faces left.
    for (SPuz& piece : puzzle_.pieces)
        piece.rotation = 2;
    // Directions are taken on the table, not in the picture. From 4 the left-facing side now leads
    // to 5, the upper one to 7, then come 3 and 1; 5 adds 8 and 2, 7 adds 6, and 3 adds 0.
    EXPECT_EQ(puzzle_.GroupOf(4), (std::vector<int>{4, 5, 7, 3, 1, 8, 2, 6, 0}));
}

TEST_F(PuzzleModelTest, OneRowPuzzleIsCompleteWithItsLeftAndRightSides) {
    Cut(1, 3);
    for (const SPuz& piece : puzzle_.pieces) {
        EXPECT_EQ(puzzle_.TabOf(piece, kSideTop).direction, kNoTab);
        EXPECT_EQ(puzzle_.TabOf(piece, kSideBottom).direction, kNoTab);
        EXPECT_TRUE(puzzle_.TabOf(piece, kSideTop).rect.IsEmpty());
    }
    puzzle_.SetJoined(puzzle_.pieces[0], kSideRight);
    EXPECT_TRUE(puzzle_.IsComplete(puzzle_.pieces[0]));
    // Piece 1 has its left side joined through piece 0, but its right side is still open. Sides
    // without a neighbour do not count against completeness.
    EXPECT_FALSE(puzzle_.IsComplete(puzzle_.pieces[1]));
    puzzle_.SetJoined(puzzle_.pieces[1], kSideRight);
    EXPECT_TRUE(puzzle_.IsComplete(puzzle_.pieces[1]));
    EXPECT_TRUE(puzzle_.IsComplete(puzzle_.pieces[2]));
}

struct CountingListener : SolvedListener {
    void PuzzleSolved(bool restoring) override {
        ++calls;
        lastRestoring = restoring;
    }
    int calls = 0;
    bool lastRestoring = false;
};

TEST_F(PuzzleModelTest, SolvedCheckMarksTheFirstCompletionOnce) {
    Cut(2, 3);
    CountingListener listener;
    EXPECT_FALSE(puzzle_.CheckSolved(false, &listener));
    JoinAll();
    // Piece 5 lies below piece 2 in a grid of 3 columns. Both bits of their seam are cleared by
    // hand so that the marks stay mirrored.
    puzzle_.pieces[5].joinedSides &= ~(1u << kSideTop);  // one open seam left
    puzzle_.pieces[2].joinedSides &= ~(1u << kSideBottom);
    EXPECT_FALSE(puzzle_.CheckSolved(false, &listener));
    EXPECT_FALSE(puzzle_.IsSolved());
    EXPECT_EQ(puzzle_.completionDate, 0);

    puzzle_.SetJoined(puzzle_.pieces[2], kSideBottom);
    // The restoring flag is handed through to the listener, which the check of lastRestoring below
    // confirms.
    EXPECT_TRUE(puzzle_.CheckSolved(true, &listener));
    EXPECT_TRUE(puzzle_.IsSolved());
    EXPECT_EQ(puzzle_.completionDate, TodayNumber());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(listener.lastRestoring);

    // A date other than today's is planted so that a second check that wrote the date again would
    // show. The call still returns true, but the listener is not told twice.
    puzzle_.completionDate = 20000101;
    EXPECT_TRUE(puzzle_.CheckSolved(false, &listener));
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(puzzle_.completionDate, 20000101);
}

TEST_F(PuzzleModelTest, RecordedCompletionDateIsKept) {
    Cut(1, 2);
    JoinAll();
    // The date is filled in only while it is 0, so one recorded before the first successful check
    // survives it.
    puzzle_.completionDate = 19991231;
    EXPECT_TRUE(puzzle_.CheckSolved(false));
    EXPECT_EQ(puzzle_.completionDate, 19991231);
}

TEST(SPuzTest, SidesAndDirectionsTurnTogether) {
    SPuz piece;
    for (int rotation = 0; rotation < 4; ++rotation) {
        piece.rotation = static_cast<std::uint8_t>(rotation);
        for (int side = 0; side < kSideCount; ++side) {
            // Side to direction and back must return the same side for all 16 pairs of rotation
            // and side.
            EXPECT_EQ(piece.SideFacing(piece.DirectionOfSide(side)), side);
        }
    }
    piece.rotation = 2;
    EXPECT_EQ(piece.SideFacing(kSideLeft), kSideRight);
    // A half turn looks the same in either sense, so a quarter turn is needed to pin it down:
    // rotation goes clockwise, taking the left side to the top.
    piece.rotation = 1;
    EXPECT_EQ(piece.DirectionOfSide(kSideLeft), kSideTop);
}

TEST(SPuzTest, TablePointsShowTheTurnedPicture) {
    // A 4 x 2 body; on the table its sizes are swapped at odd rotations.
    SPuz piece;
    struct Case {
        int rotation;
        int width;
        int height;
        Point topLeft;  // picture offset shown at the table's top-left body pixel
        Point topRight;
    };
    const Case cases[] = {
        {0, 4, 2, {0, 0}, {3, 0}},
        {1, 2, 4, {0, 1}, {0, 0}},
        {2, 4, 2, {3, 1}, {0, 1}},
        {3, 2, 4, {3, 0}, {3, 1}},
    };
    for (const Case& c : cases) {
        piece.rotation = static_cast<std::uint8_t>(c.rotation);
        // The body holds the size as it lies on the table, so the caller swaps width and height at
        // odd rotations.
        piece.body = MakeRect(0, 0, c.width, c.height);
        EXPECT_EQ(piece.PictureOffsetAt(0, 0), c.topLeft) << "rotation " << c.rotation;
        // The second corner fixes the direction of the axes. At rotation 1 the top row runs from
        // picture offset (0, 1) to (0, 0), up the picture's left edge; the first corner alone
        // would not reveal a mirrored picture.
        EXPECT_EQ(piece.PictureOffsetAt(c.width - 1, 0), c.topRight) << "rotation " << c.rotation;
    }
}

TEST(SPuzTest, MovingTheCellCarriesBodyTabsAndAnchors) {
    SPuz piece;
    piece.cell = MakeRect(10, 20, 50, 40);
    piece.body = MakeRect(15, 20, 40, 35);
    piece.sides[kSideRight].shape = 0;
    piece.sides[kSideRight].tab = MakeRect(50, 30, 11, 9);
    piece.sides[kSideRight].anchor = Point{3, 4};
    // The position given is the body's. The body starts 5 pixels right of the cell, so the cell's
    // table rectangle starts at 100 - 5 = 95.
    piece.SetBodyTablePosition(100, 200);
    EXPECT_EQ(piece.cellTableRect, MakeRect(95, 200, 50, 40));

    // The cell moves by (-10, -20), and the body, tab and anchor shift by the same amount with
    // their sizes unchanged. The anchor may become negative: (3, 4) turns into (-7, -16).
    piece.MoveCellTo(0, 0);
    EXPECT_EQ(piece.cell, MakeRect(0, 0, 50, 40));
    EXPECT_EQ(piece.body, MakeRect(5, 0, 40, 35));
    EXPECT_EQ(piece.sides[kSideRight].tab, MakeRect(40, 10, 11, 9));
    EXPECT_EQ(piece.sides[kSideRight].anchor, (Point{-7, -16}));
    // The table rectangle keeps following the body's table position.
    EXPECT_EQ(piece.cellTableRect, MakeRect(95, 200, 50, 40));
}

TEST(PuzzleTest, RegisteredTabsAreSharedAndGrowOnlyTheOutwardCell) {
    Puzzle puzzle;
    puzzle.pieces.resize(2);
    SPuz& left = puzzle.pieces[0];
    SPuz& right = puzzle.pieces[1];
    left.index = 0;
    right.index = 1;
    left.body = left.cell = MakeRect(0, 0, 30, 30);
    right.body = right.cell = MakeRect(30, 0, 30, 30);
    left.sides[kSideRight].neighbour = 1;
    right.sides[kSideLeft].neighbour = 0;

    const Rect tab = MakeRect(26, 10, 9, 7);
    // Registering comes first because it creates the shape whose index the other piece then
    // attaches to.
    const int shape =
        puzzle.RegisterTab(left, tab, kSideRight, kTabOut, Point{0, 0}, kShapeElliptical);
    puzzle.AttachTab(right, shape, kSideLeft, kTabIn, Point{0, 0}, kShapeElliptical);

    EXPECT_EQ(puzzle.shapes.size(), 1u);
    EXPECT_EQ(left.sides[kSideRight].shape, right.sides[kSideLeft].shape);
    EXPECT_EQ(puzzle.TabOf(left, kSideRight).rect, tab);
    EXPECT_EQ(puzzle.TabOf(right, kSideLeft).direction, kTabIn);
    // The tab spans x from 26 up to 26 + 9 = 35, so the outward piece's cell widens from 30 to 35.
    // The inward piece keeps its cell, although the tab starts 4 pixels to the left of it.
    EXPECT_EQ(left.cell, MakeRect(0, 0, 35, 30));
    EXPECT_EQ(right.cell, MakeRect(30, 0, 30, 30));
    EXPECT_EQ(right.sides[kSideLeft].shapeKind, kShapeElliptical);
}

}  // namespace
