/*
 * Checks how a picture is cut into a grid of pieces: the rectangles, the shapes and turns, the
 * layout of the cells in the atlas, and the calls made to the painter. The cut draws from the
 * process-wide generator, so tests whose result depends on chance seed it first and then replay
 * the same numbers with a generator of their own. Without a painter the cut only works out the
 * geometry; with the recording one its order of calls and its reaction to failures can be
 * followed.
 */
#include "puzzle/make_piezas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "grid_puzzle_fixture.h"
#include "puzzle/cut_random.h"
#include "puzzle/puzzle.h"

using namespace pw::puzzle;

namespace {

// Seeds directly before cutting, so the outcome depends on nothing but the arguments. It checks
// with EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
Puzzle Cut(int width, int height, int rows, int columns, std::uint32_t seed,
           std::uint32_t options = kOptionPreviewFrame) {
    Puzzle puzzle = GridPuzzle(width, height, rows, columns, options);
    SeedRandom(seed);
    Status status = MakePiezas(puzzle, nullptr);
    EXPECT_TRUE(status.Ok());
    return puzzle;
}

// Dismisses a failure the test expects and passes its code on; this relies on the code still being
// readable after Dismiss.
StatusCode FailureCode(Status status) {
    status.Dismiss();
    return status.Code();
}

// 100 / 3 is 33.33, so the columns start at 0, 33 and 66 and the last is 34 wide to reach the
// edge. The rows divide evenly into 45 and 45.
TEST(CutGeometryTest, ColumnsStartAtTruncatedMultiplesAndTheLastTakesTheRest) {
    Puzzle puzzle = Cut(100, 90, 2, 3, 5, kOptionPreviewFrame | kOptionNoDeform);
    EXPECT_EQ(puzzle.nominalPieceWidth, 33);
    EXPECT_EQ(puzzle.nominalPieceHeight, 45);
    const int starts[] = {0, 33, 66};
    const int widths[] = {33, 33, 34};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 2; ++r) {
            // Pieces are stored row by row, so row r and column c of this three-column grid are
            // found at r * 3 + c.
            const SPuz& piece = puzzle.pieces[r * 3 + c];
            EXPECT_EQ(piece.body, MakeRect(starts[c], r * 45, widths[c], 45));
            EXPECT_EQ(piece.pictureOrigin, (Point{piece.body.x, piece.body.y}));
        }
    }
}

// Every pixel of the picture belongs to exactly one body, for awkward sizes too: the
// last row and column take whatever the nominal sizes leave.
TEST(CutGeometryTest, BodiesTileThePicture) {
    struct Size {
        int width, height, rows, columns;
    };
    const Size sizes[] = {{100, 100, 3, 3},
                          {101, 97, 7, 6},
                          {640, 480, 7, 9},
                          {1000, 7, 7, 13},
                          {999, 999, 37, 27},
                          {5, 5, 5, 5},
                          // 11 x (13 / 11) falls short of 13 in single precision.
                          {13, 13, 11, 11}};
    for (const Size& s : sizes) {
        const Puzzle puzzle = Cut(s.width, s.height, s.rows, s.columns, 1);
        // Counts how many bodies cover each pixel: 0 would be a gap and 2 an overlap, so both
        // kinds of error fail the one check for 1.
        std::vector<int> cover(s.width * s.height, 0);
        for (const SPuz& piece : puzzle.pieces) {
            const Rect& b = piece.body;
            ASSERT_GT(b.width, 0);
            ASSERT_GT(b.height, 0);
            // Bottom and Right are the last row and column inside the body, hence <= and not <.
            for (int y = b.y; y <= b.Bottom(); ++y) {
                for (int x = b.x; x <= b.Right(); ++x)
                    ++cover[y * s.width + x];
            }
        }
        EXPECT_TRUE(std::all_of(cover.begin(), cover.end(), [](int n) { return n == 1; }))
            << s.width << "x" << s.height << " in " << s.rows << "x" << s.columns;
    }
}

TEST(CutGeometryTest, SameSeedSameCut) {
    const Puzzle a = Cut(1600, 1200, 12, 16, 424242);
    const Puzzle b = Cut(1600, 1200, 12, 16, 424242);
    ASSERT_EQ(a.shapes, b.shapes);
    for (std::size_t i = 0; i < a.pieces.size(); ++i) {
        EXPECT_EQ(a.pieces[i].rotation, b.pieces[i].rotation);
        EXPECT_EQ(a.pieces[i].cell, b.pieces[i].cell);
        for (int side = 0; side < kSideCount; ++side) {
            EXPECT_EQ(a.pieces[i].sides[side].shape, b.pieces[i].sides[side].shape);
            EXPECT_EQ(a.pieces[i].sides[side].tabDirection, b.pieces[i].sides[side].tabDirection);
        }
    }
    // The neighbouring seed must give other shapes, or the comparison above would also hold for a
    // cut that ignored its seed.
    const Puzzle other = Cut(1600, 1200, 12, 16, 424243);
    EXPECT_NE(a.shapes, other.shapes);
}

// A single piece has no neighbour and so no edge to shape. The only draw left is the turn, the
// first number after seed 1: 5540 % 4 = 0. Comparing the states shows that nothing else was drawn.
TEST(CutGeometryTest, OnePieceDrawsOnlyItsRotation) {
    Puzzle puzzle = GridPuzzle(300, 200, 1, 1);
    SeedRandom(1);
    Status status = MakePiezas(puzzle, nullptr);
    ASSERT_TRUE(status.Ok());
    EXPECT_EQ(puzzle.pieces[0].rotation, 5540 % 4);
    EXPECT_TRUE(puzzle.shapes.empty());
    CutRandom expected;
    expected.Next();
    EXPECT_EQ(TheCutRandom().State(), expected.State());
    EXPECT_EQ(puzzle.pieceMakerVersion, kPieceMakerVersion);
}

TEST(CutGeometryTest, RotationsFollowTheGeneratorInIndexOrder) {
    // Below 180 pieces every piece draws its turn.
    Puzzle few = Cut(600, 400, 4, 6, 99, kOptionPreviewFrame | kOptionNoDeform);
    // Replays the cut's draws. This works only with kOptionNoDeform, as shapes would use up
    // numbers of their own.
    CutRandom reference;
    reference.Seed(99);
    for (const SPuz& piece : few.pieces)
        EXPECT_EQ(piece.rotation, reference.Below(4));

    // From 180 on, a number below 7 of 10 decides whether the piece turns at all.
    Puzzle many = Cut(1800, 1000, 10, 18, 99, kOptionPreviewFrame | kOptionNoDeform);
    // Seeded anew because the 24 draws for the small grid have moved it on. This grid has 10 x 18
    // = 180 pieces, exactly the limit.
    reference.Seed(99);
    int unturnedByChoice = 0;
    for (const SPuz& piece : many.pieces) {
        // A piece that may turn costs two numbers and one that may not costs one, so the draws
        // must be made in this order to stay in step with the cut.
        if (reference.Below(10) < 7) {
            EXPECT_EQ(piece.rotation, reference.Below(4));
        } else {
            EXPECT_EQ(piece.rotation, 0);
            ++unturnedByChoice;
        }
    }
    // About three pieces in ten, some 54 of the 180, should stay unturned; far fewer would mean
    // the second branch was hardly tested.
    EXPECT_GT(unturnedByChoice, 20);
    EXPECT_EQ(TheCutRandom().State(), reference.State());
}

TEST(CutGeometryTest, NoRotableKeepsRotationsAndDrawsNoTurns) {
    Puzzle puzzle = Cut(400, 300, 3, 4, 7, kOptionNoRotable | kOptionNoDeform);
    for (const SPuz& piece : puzzle.pieces)
        EXPECT_EQ(piece.rotation, 0);
    // Seeding sets the state to the seed itself, so a state still at 7 proves that no number was
    // drawn.
    EXPECT_EQ(TheCutRandom().State(), 7u);
}

// Three different settings in the deform bits all have to mean straight edges. With no tabs
// sticking out, the cell is the same rectangle as the body.
TEST(CutGeometryTest, NoDeformLeavesPlainRectangles) {
    const std::uint32_t deformValues[] = {kOptionNoDeform, 1u << kOptionDeformShift,
                                          0xFFu << kOptionDeformShift};
    for (std::uint32_t deform : deformValues) {
        Puzzle puzzle = Cut(400, 300, 3, 4, 7, kOptionPreviewFrame | deform);
        EXPECT_TRUE(puzzle.shapes.empty());
        for (const SPuz& piece : puzzle.pieces) {
            EXPECT_EQ(piece.cell, piece.body);
            for (const PieceSide& side : piece.sides)
                EXPECT_EQ(side.shape, kNoShape);
        }
    }
}

TEST(CutGeometryTest, GridsThatCannotBeCutAreRefused) {
    struct Case {
        int width, height, rows, columns;
        GridRefusal why;
    };
    const Case cases[] = {
        // an option without rows (a file without option 0) or columns
        {640, 480, 0, 8, GridRefusal::kEmptyGrid},
        {640, 480, 6, 0, GridRefusal::kEmptyGrid},
        {640, 480, -3, 4, GridRefusal::kEmptyGrid},  // nonsense from a file
        // more pieces than 16-bit indexes hold
        {100, 100, 200, 200, GridRefusal::kTooManyPieces},
        {100, 50, 51, 2, GridRefusal::kTooManyRows},     // rows without a pixel
        {30, 500, 4, 31, GridRefusal::kTooManyColumns},  // columns without a pixel
        {0, 480, 2, 2, GridRefusal::kTooManyColumns},    // no picture
    };
    // RefusalOf tells the exact reason, while MakePiezas answers one code for all of them and
    // leaves no pieces behind. The 200 x 200 grid has more rows than its picture has pixels too,
    // so the row also fixes that the piece count is judged first.
    for (const Case& c : cases) {
        Puzzle puzzle = GridPuzzle(c.width, c.height, c.rows, c.columns);
        EXPECT_EQ(RefusalOf(puzzle), c.why);
        EXPECT_EQ(FailureCode(MakePiezas(puzzle, nullptr)), kStatusBadGridOption)
            << c.width << "x" << c.height << " in " << c.rows << "x" << c.columns;
        EXPECT_TRUE(puzzle.pieces.empty());
    }
    Puzzle puzzle = GridPuzzle(640, 480, 6, 8);
    EXPECT_EQ(RefusalOf(puzzle), GridRefusal::kCuttable);
    // The grid of option 0 is still a good one, so the refusal can only be due to the option
    // number.
    puzzle.chosenOption = kGridOptionCount;
    EXPECT_EQ(RefusalOf(puzzle), GridRefusal::kNoSuchOption);
    EXPECT_EQ(FailureCode(MakePiezas(puzzle, nullptr)), kStatusBadGridOption);
}

// Option 0 would give 48 pieces. The custom option gives 3 x 5 = 15, of 640 / 5 = 128 by 480 / 3 =
// 160 pixels.
TEST(CutGeometryTest, TheChosenOptionIsCut) {
    Puzzle puzzle = GridPuzzle(640, 480, 6, 8);
    puzzle.gridRows[kCustomGridOption] = 3;
    puzzle.gridColumns[kCustomGridOption] = 5;
    puzzle.chosenOption = kCustomGridOption;
    SeedRandom(3);
    Status status = MakePiezas(puzzle, nullptr);
    ASSERT_TRUE(status.Ok());
    EXPECT_EQ(puzzle.PieceCount(), 15);
    EXPECT_EQ(puzzle.nominalPieceWidth, 128);
    EXPECT_EQ(puzzle.nominalPieceHeight, 160);
}

// Works out the layout a second time from the cells. A piece that can be turned needs a square as
// long as its longer side, so that it fits either way round; a fixed one needs just its cell.
TEST(AtlasLayoutTest, TurnableSlotsAreSquareAndFixedOnesExact) {
    Puzzle turnable = Cut(300, 120, 2, 3, 11);
    const AtlasLayout square = LayoutAtlas(turnable);
    Puzzle fixed = Cut(300, 120, 2, 3, 11, kOptionNoRotable);
    const AtlasLayout exact = LayoutAtlas(fixed);

    for (const auto& [puzzle, layout, turns] :
         {std::tuple{&turnable, &square, true}, std::tuple{&fixed, &exact, false}}) {
        ASSERT_EQ(layout->columnStart.size(), 3u);
        ASSERT_EQ(layout->rowStart.size(), 2u);
        int largest = 0;
        std::vector<int> widths(3, 0), heights(2, 0);
        for (const SPuz& piece : puzzle->pieces) {
            const int w = turns ? std::max(piece.cell.width, piece.cell.height) : piece.cell.width;
            const int h = turns ? w : piece.cell.height;
            // A column is as wide as its widest slot and a row as high as its highest, found from
            // the index by remainder and quotient of the 3 columns.
            widths[piece.index % 3] = std::max(widths[piece.index % 3], w);
            heights[piece.index / 3] = std::max(heights[piece.index / 3], h);
            largest = std::max({largest, int(piece.cell.width), int(piece.cell.height)});
        }
        // Slots lie side by side without gaps, so a column starts where the widths before it add
        // up to.
        EXPECT_EQ(layout->columnStart, (std::vector<int>{0, widths[0], widths[0] + widths[1]}));
        EXPECT_EQ(layout->rowStart, (std::vector<int>{0, heights[0]}));
        EXPECT_EQ(layout->width, widths[0] + widths[1] + widths[2]);
        EXPECT_EQ(layout->height, heights[0] + heights[1]);
        EXPECT_EQ(puzzle->largestCellSide, largest);
    }
    // The bodies are 100 x 60, wider than high, so square slots make the rows taller.
    EXPECT_GT(square.height, exact.height);
}

// Records what the cut asks of the drawing side.
class RecordingPainter : public CutPainter {
  public:
    Status CreateAtlases(Puzzle&, int width, int height) override {
        calls.push_back('A');
        atlasWidth = width;
        atlasHeight = height;
        return failAtlas ? Status(kStatusNoMemory) : Status();
    }
    void BeginCells(Puzzle&) override { calls.push_back('B'); }
    Status PrepareCell(Puzzle&, SPuz& piece, int x, int y) override {
        calls.push_back('P');
        // Noted before the failure is answered, so the cell that fails still appears in the
        // record.
        places.push_back({piece.index, x, y});
        if (piece.index == failAt) return Status(kStatusSystemError);
        // The cell is moved to its slot here, on the painter's side; the test of the slots reads
        // the new position back from the piece.
        piece.MoveCellTo(x, y);
        return Status();
    }
    void Progress(int percent) override { percents.push_back(percent); }
    void EndCells(Puzzle&) override { calls.push_back('E'); }

    struct Place {
        int index, x, y;
    };
    std::string calls;
    std::vector<Place> places;
    std::vector<int> percents;
    int atlasWidth = 0;
    int atlasHeight = 0;
    bool failAtlas = false;
    int failAt = -1;
};

TEST(MakePiezasTest, PreparesEveryCellAtItsSlotRowByRow) {
    Puzzle puzzle = GridPuzzle(700, 300, 3, 7);
    RecordingPainter painter;
    SeedRandom(5);
    Status status = MakePiezas(puzzle, &painter);
    ASSERT_TRUE(status.Ok());

    // The same size and seed without a painter give the same cells, still at their places in the
    // picture, from which the expected layout can be computed independently.
    Puzzle reference = Cut(700, 300, 3, 7, 5);
    const AtlasLayout layout = LayoutAtlas(reference);
    EXPECT_EQ(painter.atlasWidth, layout.width);
    EXPECT_EQ(painter.atlasHeight, layout.height);
    // The atlases come first, then one opening call, the 21 cells and one closing call, with
    // nothing in between.
    EXPECT_EQ(painter.calls, "AB" + std::string(21, 'P') + "E");
    ASSERT_EQ(painter.places.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(painter.places[i].index, i);
        EXPECT_EQ(painter.places[i].x, layout.columnStart[i % 7]);
        EXPECT_EQ(painter.places[i].y, layout.rowStart[i / 7]);
        EXPECT_EQ(puzzle.pieces[i].cell.x, layout.columnStart[i % 7]);
    }
    // 21 cells: the percentages 4, 9, 14, ... 100, each once.
    ASSERT_EQ(painter.percents.size(), 21u);
    EXPECT_EQ(painter.percents.front(), 4);
    EXPECT_EQ(painter.percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(painter.percents.begin(), painter.percents.end()));
}

// With 625 cells a percent takes 6.25 of them: the first six are still at 0, which is not passed
// on, and the seventh reaches 1. No value is repeated or skipped, which leaves 1 to 100. The turns
// do not matter here, so nothing is seeded.
TEST(MakePiezasTest, ProgressIsPassedOnlyWhenItChanges) {
    Puzzle puzzle = GridPuzzle(1000, 1000, 25, 25, kOptionNoDeform);
    RecordingPainter painter;
    Status status = MakePiezas(puzzle, &painter);
    ASSERT_TRUE(status.Ok());
    ASSERT_EQ(painter.percents.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(painter.percents[i], i + 1);
}

// The painter's own code comes back unchanged, and the cut stops at the failing call. EndCells is
// not called after a failure, so a painter cannot count on it for releasing what BeginCells set
// up.
TEST(MakePiezasTest, PainterFailuresEndTheCut) {
    {
        Puzzle puzzle = GridPuzzle(400, 400, 2, 2);
        RecordingPainter painter;
        painter.failAtlas = true;
        EXPECT_EQ(FailureCode(MakePiezas(puzzle, &painter)), kStatusNoMemory);
        EXPECT_EQ(painter.calls, "A");
    }
    {
        Puzzle puzzle = GridPuzzle(400, 400, 2, 2);
        RecordingPainter painter;
        painter.failAt = 2;
        EXPECT_EQ(FailureCode(MakePiezas(puzzle, &painter)), kStatusSystemError);
        // The third P is the cell with index 2, which fails; the fourth is not tried.
        EXPECT_EQ(painter.calls, "ABPPP");
    }
}

TEST(MakePiezasTest, AtlasBeyondRectangleRangeIsRefused) {
    // Two pieces of 16000 x 20000 pixels: square slots make the atlas 40000 wide.
    Puzzle puzzle = GridPuzzle(32000, 20000, 1, 2, kOptionNoDeform);
    RecordingPainter painter;
    // The code is the same as for an atlas that could not be created, but the size is judged
    // earlier, before the painter is called at all.
    EXPECT_EQ(FailureCode(MakePiezas(puzzle, &painter)), kStatusNoMemory);
    EXPECT_TRUE(painter.calls.empty());
}

}  // namespace
