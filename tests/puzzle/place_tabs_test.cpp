/*
 * Cuts seeded grid puzzles and checks the tabs on their inner edges: how two neighbours share
 * them, their numbering, their position and clearance, and the cells that enclose them. The
 * fixture tests hand a check to ForEveryCut, which builds a puzzle, seeds the generator, runs
 * CutGeometry and passes on the finished puzzle, so a check only reads the result. Two tests
 * outside the fixture cover a small cut with known rectangles and pieces of a few pixels. The
 * generator is shared state, so it has to be set before each cut for the result to repeat.
 */
#include "puzzle/place_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "grid_puzzle_fixture.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "puzzle/puzzle.h"

using namespace pw::puzzle;

namespace {

struct CutCase {
    int width, height, rows, columns;
};

// Some sizes do not divide evenly: 1000 / 12 and 500 / 3 leave a remainder, while 640 x 480 in 6
// rows of 8 divides into 80 x 80.
const CutCase kCuts[] = {
    {640, 480, 6, 8}, {1600, 1200, 20, 25}, {300, 900, 9, 4}, {1000, 150, 2, 12}, {500, 500, 3, 3},
};

const std::uint32_t kSeeds[] = {1, 2, 17, 4000000000u, 123456789};

// Right and Bottom are compared as if they belong to the rectangle, so sharing a single row or
// column of pixels already counts as overlapping.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

// One pixel more on all four sides: (10, 10, 5, 5) becomes (9, 9, 7, 7).
Rect Grown(const Rect& r) {
    return MakeRect(r.x - 1, r.y - 1, r.width + 2, r.height + 2);
}

// Every cut of the table for every seed, checked by one of the tests below.
class PlaceTabsTest : public ::testing::Test {
  protected:
    // A failed cut ends the whole sweep, because ASSERT_TRUE returns from this function; failed
    // EXPECTs inside a check let the remaining cuts run.
    template <typename Check>
    void ForEveryCut(Check check) {
        for (const CutCase& c : kCuts) {
            for (std::uint32_t seed : kSeeds) {
                Puzzle puzzle = GridPuzzle(c.width, c.height, c.rows, c.columns);
                // Seeding inside the loop makes each cut independent of the ones before it.
                SeedRandom(seed);
                Status status = CutGeometry(puzzle);
                ASSERT_TRUE(status.Ok());
                SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " in " << c.rows
                                                  << "x" << c.columns << " seed " << seed);
                check(puzzle);
            }
        }
    }
};

TEST_F(PlaceTabsTest, NeighboursShareEachTabWithOppositeDirections) {
    ForEveryCut([](const Puzzle& puzzle) {
        // Counts how many piece sides refer to each shape.
        std::vector<int> uses(puzzle.shapes.size(), 0);
        for (const SPuz& piece : puzzle.pieces) {
            for (int side = 0; side < kSideCount; ++side) {
                const PieceSide& own = piece.sides[side];
                if (!piece.HasNeighbour(side)) {
                    EXPECT_EQ(own.shape, kNoShape);
                    continue;
                }
                const PieceSide& facing = puzzle.pieces[own.neighbour].sides[OppositeSide(side)];
                EXPECT_EQ(own.shape, facing.shape);
                // Directions are signed, so a tab out of one piece is the same tab into its
                // neighbour; an edge without a tab has zero on both sides.
                EXPECT_EQ(own.tabDirection, -facing.tabDirection);
                if (own.shape == kNoShape) {
                    EXPECT_EQ(own.tabDirection, kNoTab);
                    continue;
                }
                ++uses[own.shape];
                EXPECT_NE(own.tabDirection, kNoTab);
                EXPECT_EQ(own.tab, puzzle.shapes[own.shape]);
                EXPECT_EQ(own.shapeKind, kShapeElliptical);
                EXPECT_EQ(own.anchor, (Point{0, 0}));
            }
        }
        // Exactly two sides must name a shape, one on each piece along the edge; another count
        // means an orphaned or reused shape index.
        for (int count : uses)
            EXPECT_EQ(count, 2);
    });
}

TEST_F(PlaceTabsTest, TabsAreMadeInPieceOrderRightSideFirst) {
    ForEveryCut([](const Puzzle& puzzle) {
        int next = 0;
        for (const SPuz& piece : puzzle.pieces) {
            // Right and bottom sides alone reach each inner edge once, since a left or top side is
            // the right or bottom side of a neighbour.
            for (int side : {kSideRight, kSideBottom}) {
                if (piece.sides[side].shape == kNoShape) continue;
                EXPECT_EQ(piece.sides[side].shape, next);
                ++next;
            }
        }
        // Equality here proves that no shape exists without a right or bottom side that refers to
        // it.
        EXPECT_EQ(next, static_cast<int>(puzzle.shapes.size()));
        // Nearly every inner edge gets its tab.
        const int rows = puzzle.gridRows[0];
        const int columns = puzzle.gridColumns[0];
        // For 6 rows of 8 this is 6 * 7 + 5 * 8 = 82 edges, so the check below, kept in whole
        // numbers, asks for at least 74 tabs.
        const int innerEdges = rows * (columns - 1) + (rows - 1) * columns;
        EXPECT_GE(next * 10, innerEdges * 9);
    });
}

TEST_F(PlaceTabsTest, TabsStraddleTheirEdgeAwayFromTheCorners) {
    ForEveryCut([](const Puzzle& puzzle) {
        for (const SPuz& piece : puzzle.pieces) {
            for (int side : {kSideRight, kSideBottom}) {
                const PieceSide& s = piece.sides[side];
                if (s.shape == kNoShape) continue;
                const Rect& b = piece.body;
                const Rect& t = s.tab;
                // Both kinds of side are measured in one frame: across runs through the edge and
                // along runs beside it, so the checks below need no second version.
                const bool right = side == kSideRight;
                const int depth = right ? t.width : t.height;
                const int extent = right ? t.height : t.width;
                const int across = right ? t.x : t.y;
                const int along = right ? t.y : t.x;
                const int edge = right ? b.Right() : b.Bottom();
                const int start = right ? b.y : b.x;
                const int length = right ? b.height : b.width;
                const int nominalAlong =
                    right ? puzzle.nominalPieceHeight : puzzle.nominalPieceWidth;
                EXPECT_EQ(depth % 2, 1);
                EXPECT_EQ(extent % 2, 1);
                // The extent limit applies before the extent is made odd.
                EXPECT_LE(extent - 1, 0.6 * nominalAlong);
                // These two checks together put the edge's own pixel line inside the tab.
                EXPECT_LE(across, edge);
                EXPECT_GE(across + depth - 1, edge);
                // For a side starting at 0 with length 80, the tab must lie within pixels 2 to 78.
                EXPECT_GE(along, start + 2);
                EXPECT_LE(along + extent - 1, start + length - 2);
                if (s.tabDirection == kTabIn) {
                    // A hole lies mostly inside its own piece.
                    EXPECT_GE(2 * (edge - across), depth - 1);
                } else {
                    // Only about a quarter of an outward tab may lie on its own piece's side: a
                    // depth of 27 allows 0.26 * 27 + 1 = 8.02, so 8 pixels at most.
                    EXPECT_LE(edge - across + 1, 0.26 * depth + 1);
                }
            }
        }
    });
}

TEST_F(PlaceTabsTest, HolesOfOnePieceKeepClearOfEachOther) {
    ForEveryCut([](const Puzzle& puzzle) {
        for (const SPuz& piece : puzzle.pieces) {
            std::vector<Rect> holes;
            for (const PieceSide& s : piece.sides) {
                if (s.shape != kNoShape && s.tabDirection == kTabIn) holes.push_back(s.tab);
            }
            for (std::size_t i = 0; i < holes.size(); ++i) {
                for (std::size_t j = i + 1; j < holes.size(); ++j) {
                    // Only one of the pair is grown, so the margin asked for is one pixel, not
                    // two.
                    EXPECT_FALSE(Overlaps(Grown(holes[i]), holes[j])) << "piece " << piece.index;
                }
            }
        }
    });
}

TEST_F(PlaceTabsTest, CellsHoldTheBodyAndEveryOutwardTab) {
    ForEveryCut([](const Puzzle& puzzle) {
        for (const SPuz& piece : puzzle.pieces) {
            Rect expected = piece.body;
            for (const PieceSide& s : piece.sides) {
                // Inward tabs are left out, and the comparison is exact, so a cell with spare room
                // fails as well as one that is too small.
                if (s.tabDirection == kTabOut) expected.Union(s.tab);
            }
            EXPECT_EQ(piece.cell, expected) << "piece " << piece.index;
        }
    });
}

TEST_F(PlaceTabsTest, BothDirectionsOccur) {
    ForEveryCut([](const Puzzle& puzzle) {
        int out = 0;
        int in = 0;
        for (const SPuz& piece : puzzle.pieces) {
            // The last column has no right neighbour and adds to neither count.
            out += piece.sides[kSideRight].tabDirection == kTabOut;
            in += piece.sides[kSideRight].tabDirection == kTabIn;
        }
        const int columns = puzzle.gridColumns[0];
        // The 3 x 3 cut is exempt: with only 6 inner right edges, one direction could be missing
        // by chance.
        if (puzzle.PieceCount() > 20 && columns > 1) {
            EXPECT_GT(out, 0);
            EXPECT_GT(in, 0);
        }
    });
}

// Two rows of three on 200 x 100 with seed 1, as a separate transcription of the
// cutting rules works it out: any change in the order of the draws changes these.
TEST(PlaceTabsOrderTest, SmallCutGivesItsKnownTabs) {
    Puzzle puzzle = GridPuzzle(200, 100, 2, 3);
    TheCutRandom().SetState(1);
    Status status = CutGeometry(puzzle);
    ASSERT_TRUE(status.Ok());
    // Listed in piece order, right side before bottom: piece 0 owns the first two, piece 1 the
    // next two, piece 2 only a bottom tab, and pieces 3 and 4 one right tab each.
    const std::vector<Rect> expected = {MakeRect(40, 15, 29, 25),  MakeRect(42, 46, 19, 17),
                                        MakeRect(118, 5, 19, 21),  MakeRect(74, 36, 17, 17),
                                        MakeRect(170, 34, 21, 19), MakeRect(59, 67, 27, 23),
                                        MakeRect(109, 54, 27, 31)};
    EXPECT_EQ(puzzle.shapes, expected);
    // Here -1 is a hole and 1 an outward tab; the zeros are the last column, and below them the
    // last row.
    const int rightDirections[] = {-1, -1, 0, 1, -1, 0};
    const int bottomDirections[] = {1, -1, -1, 0, 0, 0};
    for (const SPuz& piece : puzzle.pieces) {
        EXPECT_EQ(piece.sides[kSideRight].tabDirection, rightDirections[piece.index]);
        EXPECT_EQ(piece.sides[kSideBottom].tabDirection, bottomDirections[piece.index]);
    }
    // The hole in piece 0 is an outward tab of piece 1, so the cell starts at that tab's x of 40;
    // the other two tabs of piece 1 are holes and do not widen it.
    EXPECT_EQ(puzzle.pieces[1].cell, MakeRect(40, 0, 93, 50));
}

// Pieces too small for any tab: every attempt of both passes fails the clearance or
// size tests, and the cut must still finish.
TEST(PlaceTabsSmallTest, TinyPiecesStillFinish) {
    for (std::uint32_t seed : kSeeds) {
        Puzzle puzzle = GridPuzzle(40, 40, 8, 8);
        SeedRandom(seed);
        Status status = CutGeometry(puzzle);
        ASSERT_TRUE(status.Ok());
        for (const SPuz& piece : puzzle.pieces) {
            for (const PieceSide& s : piece.sides) {
                if (s.shape == kNoShape) continue;
                // A side that does get a shape is accepted, provided its rectangle has an area.
                EXPECT_FALSE(s.tab.IsEmpty());
            }
        }
    }
}

}  // namespace
