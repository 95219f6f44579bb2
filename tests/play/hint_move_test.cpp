// Hint moves: the first one lays the corner piece on the board; hints repeated until
// nothing is left to do solve the puzzle, pinned pieces staying where they are.
#include "puzzle/hint_move.h"

#include <gtest/gtest.h>

#include "puzzle/scatter.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

class HintMoveTest : public RulesFixture {
  protected:
    void CutAndScatter(int rows, int columns, std::uint32_t seed) {
        Cut(RulesRecipe{rows, columns, 40, kOptionPreviewFrame, seed});
        CutRandom random;
        random.Seed(seed);
        ASSERT_TRUE(Scatter(moves_, ScatterRequest{}, random));
    }

    // Hints until none is left; answers how many were given.
    int HintUntilDone(int limit) {
        int hints = 0;
        while (hints < limit && HintMove(moves_)) {
            ++hints;
            EXPECT_EQ(puzzle_.state & kPuzzleAutoJoin, 0);
        }
        return hints;
    }
};

TEST_F(HintMoveTest, TheFirstHintLaysTheCornerPieceUnturnedOnTheBoard) {
    CutAndScatter(3, 4, 12);
    if (Piece(0).rotation == 0) {
        ASSERT_TRUE(table_.TurnPiece(Piece(0), 1, nullptr).Ok());
    }
    ASSERT_TRUE(HintMove(moves_));
    EXPECT_EQ(Piece(0).rotation, 0);
    EXPECT_EQ(Piece(0).bodyTablePosition, P(table_.board.x + 2, table_.board.y + 2));
    EXPECT_EQ(table_.glides, std::vector<int>{0});
    EXPECT_NE(puzzle_.state & kPuzzleJoinHappened, 0);
    EXPECT_EQ(score_.Hints(), 1);
    EXPECT_EQ(score_.HintHalves(), 0);
    EXPECT_EQ(score_.JoinHalves(), 0);
}

TEST_F(HintMoveTest, HintsUntilNothingIsLeftSolveThePuzzle) {
    for (std::uint32_t seed : {5u, 6u, 7u}) {
        CutAndScatter(4, 5, seed);
        CountingSolved solved;
        PieceMoves moves(puzzle_, table_, &score_, &solved);
        int hints = 0;
        while (hints < 40 && HintMove(moves))
            ++hints;
        EXPECT_TRUE(puzzle_.IsSolved()) << seed;
        EXPECT_EQ(solved.calls, 1) << seed;
        for (const SPuz& piece : puzzle_.pieces)
            EXPECT_TRUE(piece.IsComplete()) << seed << " piece " << piece.index;
        EXPECT_TRUE(JoinedSidesAbut()) << seed;
        EXPECT_TRUE(StackingConsistent()) << seed;
        // One hint for the corner piece and at most one per join after it.
        EXPECT_LE(hints, puzzle_.PieceCount()) << seed;
        EXPECT_EQ(score_.Hints(), hints) << seed;
        EXPECT_EQ(score_.HintHalves(), score_.JoinHalves()) << seed;
        EXPECT_FALSE(HintMove(moves)) << seed;
    }
}

TEST_F(HintMoveTest, APinnedPieceStaysWhereItIsAndTheOthersComeToIt) {
    CutAndScatter(3, 4, 21);
    // The pinned piece lies in the middle of the table, unturned.
    ASSERT_TRUE(table_.TurnPiece(Piece(5), (4 - Piece(5).rotation) % 4, nullptr).Ok());
    moves_.MovePiece(Piece(5), 400, 300, 0);
    moves_.SetPinned(Piece(5), true, false);
    const int hints = HintUntilDone(40);
    EXPECT_GT(hints, 0);
    EXPECT_TRUE(puzzle_.IsSolved());
    EXPECT_EQ(Piece(5).bodyTablePosition, P(400, 300));
    EXPECT_EQ(Piece(5).rotation, 0);
    EXPECT_TRUE(JoinedSidesAbut());
    for (const SPuz& piece : puzzle_.pieces)
        EXPECT_NE(piece.flags & kPiecePinned, 0u) << piece.index;
}

TEST_F(HintMoveTest, APinnedCornerPieceSkipsTheBoardHint) {
    CutAndScatter(2, 2, 3);
    moves_.SetPinned(Piece(0), true, false);
    const Point corner = Piece(0).bodyTablePosition;
    ASSERT_TRUE(HintMove(moves_));
    EXPECT_EQ(Piece(0).bodyTablePosition, corner);
    EXPECT_GT(score_.HintHalves(), 0);
}

TEST_F(HintMoveTest, TheMovingGroupIsKeptOnTheTable) {
    // The pair 1-2 lies at the left edge; piece 0 goes left of it, which would put it
    // off the table, so the pair is glided right by the piece's width first.
    CutUnturned(1, 3);
    puzzle_.state |= kPuzzleJoinHappened;
    JoinAll({{1, kSideRight}});
    Place(1, 0, 300);
    Place(2, 40, 300);
    Place(0, 500, 500);
    ASSERT_TRUE(HintMove(moves_));
    EXPECT_TRUE(Piece(0).IsJoined(kSideRight));
    EXPECT_EQ(Piece(0).bodyTablePosition, P(0, 300));
    EXPECT_EQ(Piece(1).bodyTablePosition, P(40, 300));
    EXPECT_EQ(Piece(2).bodyTablePosition, P(80, 300));
    EXPECT_TRUE(puzzle_.IsSolved());
    EXPECT_EQ(score_.HintHalves(), 2);
}

}  // namespace
