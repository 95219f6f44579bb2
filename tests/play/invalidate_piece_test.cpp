/*
 * Checks which table areas InvalidatePiece reports for repainting: the piece's rectangle, widened
 * for a marker bar, and the frame around the picture once the puzzle is solved. RecordingTable
 * takes the place of the table, keeps the reported rectangles in order and lets a test switch the
 * two answers that steer the result. The fixture lays two pieces side by side as they belong in
 * the picture.
 */
#include "play/invalidate_piece.h"

#include <gtest/gtest.h>

#include <vector>

#include "play/piece_renderer.h"
#include "puzzle/puzzle.h"
#include "stub_table.h"

using namespace pw::play;

namespace {

class RecordingTable : public play_test::StubTable {
  public:
    bool FullRepaintPending() const override { return pending; }
    bool IsMainTable() const override { return main; }
    void InvalidateArea(const Rect& r) override { areas.push_back(r); }

    bool pending = false;
    bool main = true;
    std::vector<Rect> areas;
};

class InvalidatePieceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        puzzle_.pictureWidth = 200;
        puzzle_.pictureHeight = 100;
        for (int i = 0; i < 2; ++i) {
            SPuz piece;
            piece.index = static_cast<std::int16_t>(i);
            piece.pictureOrigin = Point{static_cast<std::int16_t>(i * 100), 0};
            piece.cell = MakeRect(0, 0, 120, 110);
            piece.body = MakeRect(0, 10, 100, 100);
            // Piece 0 has its body at (300, 50) and piece 1 at (400, 50), so together they cover
            // the 200 x 100 picture without a gap.
            piece.SetBodyTablePosition(300 + i * 100, 50);
            puzzle_.pieces.push_back(piece);
        }
    }

    Puzzle puzzle_;
    RecordingTable table_;
};

TEST_F(InvalidatePieceTest, InvalidatesTheTableRectangleUnlessAFullRepaintIsPending) {
    const SPuz& piece = puzzle_.pieces[1];
    InvalidatePiece(puzzle_, piece, table_);
    ASSERT_EQ(table_.areas.size(), 1u);
    // The body lies 10 below the top of its cell, so a body at (400, 50) puts the cell at (400,
    // 40), with the cell's own size.
    EXPECT_EQ(table_.areas[0], MakeRect(400, 40, 120, 110));
    table_.areas.clear();
    table_.pending = true;
    InvalidatePiece(puzzle_, piece, table_);
    EXPECT_TRUE(table_.areas.empty());
}

TEST_F(InvalidatePieceTest, MarkerPieceIncludesItsBar) {
    SPuz& piece = puzzle_.pieces[1];
    // A narrow body whose bar sticks out of the cell on the left.
    piece.cell = MakeRect(0, 0, 3, 110);
    piece.body = MakeRect(0, 10, 2, 100);
    // The position is set again because the table rectangle depends on the cell and body just
    // changed.
    piece.SetBodyTablePosition(400, 50);
    piece.flags = kPiecePinned | kPieceMarker;
    InvalidatePiece(puzzle_, piece, table_);
    ASSERT_EQ(table_.areas.size(), 1u);
    // The cell covers x 400 to 403; the bar starts one further left, so the area begins at 399 and
    // is 4 wide.
    EXPECT_EQ(table_.areas[0], MakeRect(399, 40, 4, 110));
}

TEST_F(InvalidatePieceTest, FirstPieceOfTheSolvedPuzzleAlsoInvalidatesTheFrame) {
    puzzle_.state |= kPuzzleSolved;
    // The picture lies at (300, 50), 200 x 100.
    const std::vector<Rect> frame{MakeRect(290, 38, 220, 12), MakeRect(290, 150, 220, 12),
                                  MakeRect(288, 40, 12, 120), MakeRect(500, 40, 12, 120)};
    // The strips touch this rectangle from outside: the top one runs from y 38 to 50, the left one
    // from x 288 to 300.
    EXPECT_EQ(AssembledPictureRect(puzzle_), MakeRect(300, 50, 200, 100));

    // The first case meets every condition for the frame; each other case breaks exactly one of
    // them.
    const struct {
        const char* name;
        int index;
        int rotation;
        bool solved;
        bool main;
        bool frame;
    } kCases[] = {
        {"first piece, solved", 0, 0, true, true, true}, {"second piece", 1, 0, true, true, false},
        {"turned first piece", 0, 1, true, true, false}, {"not solved", 0, 0, false, true, false},
        {"another table", 0, 0, true, false, false},
    };
    for (const auto& c : kCases) {
        SPuz& piece = puzzle_.pieces[c.index];
        piece.rotation = static_cast<std::uint8_t>(c.rotation);
        // Plain assignment clears the solved bit that an earlier case or the test's start left
        // set.
        puzzle_.state = c.solved ? kPuzzleSolved : 0;
        table_.main = c.main;
        table_.areas.clear();
        InvalidatePiece(puzzle_, piece, table_);
        // The comparison includes the order: the piece first, then the strips at the top, bottom,
        // left and right.
        std::vector<Rect> want{piece.cellTableRect};
        if (c.frame) want.insert(want.end(), frame.begin(), frame.end());
        EXPECT_EQ(table_.areas, want) << c.name;
        piece.rotation = 0;
    }
}

}  // namespace
