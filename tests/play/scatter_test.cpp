// The scatter: every loose piece on the table, clear of the reserved areas and of the
// pieces that stay, the same layout for the same seed, in both modes.
#include "puzzle/scatter.h"

#include <gtest/gtest.h>

#include "puzzle/occupancy_grid.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

// The shared rectangle itself is dropped; Intersect just needs somewhere to put it.
bool Meets(const Rect& a, const Rect& b) {
    Rect common{};
    return common.Intersect(a, b);
}

// The far edges may touch the border: a 40-pixel rectangle at x 984 ends at 1024 and still counts
// as inside a width of 1024.
bool Inside(const Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}

// The parameter chooses between a full scatter (true) and a normal one (false), so each test here
// runs once in both modes.
class ScatterTest : public RulesFixture, public ::testing::WithParamInterface<bool> {
  protected:
    bool Full() const { return GetParam(); }

    ScatterRequest Request(bool animate = false) const {
        ScatterRequest request;
        request.animate = animate;
        request.full = Full();
        // A strip in the bottom left corner of the default table, 700 + 68 = 768, that the table
        // does not report itself. It shows that areas from the request are avoided as well.
        request.extra.push_back(MakeRect(0, 700, 300, 68));
        return request;
    }

    // Cuts 6 x 8 pieces of 40 pixels with random turns and scatters them.
    bool CutAndScatter(std::uint32_t seed, bool animate = false) {
        // The cut keeps its own fixed seed, 91, and the argument seeds a separate generator for
        // the scatter. Two calls therefore start from the same pieces, and a different layout can
        // come from the scatter's seed alone.
        Cut(RulesRecipe{6, 8, 40, kOptionPreviewFrame, 91});
        CutRandom random;
        random.Seed(seed);
        return Scatter(moves_, Request(animate), random);
    }

    std::vector<Rect> AvoidedAreas() const {
        std::vector<Rect> areas;
        // In full mode flag 1 drops the preview from the list, so pieces may land there, while the
        // board stays reserved in both modes.
        table_.ExcludedAreas(areas, Full() ? 1 : 0);
        const ScatterRequest request = Request();
        areas.insert(areas.end(), request.extra.begin(), request.extra.end());
        return areas;
    }
};

// Compares whole cells, which is stricter than comparing bodies. The final lock check shows that
// the scatter gave back what it took.
TEST_P(ScatterTest, EveryPieceLandsOnTheTableClearOfTheAvoidedAreasAndOfEachOther) {
    ASSERT_TRUE(CutAndScatter(1234));
    const std::vector<Rect> avoided = AvoidedAreas();
    for (const SPuz& piece : puzzle_.pieces) {
        EXPECT_TRUE(Inside(piece.cellTableRect, table_.width, table_.height)) << piece.index;
        for (const Rect& area : avoided)
            EXPECT_FALSE(Meets(piece.cellTableRect, area)) << piece.index;
        for (const SPuz& other : puzzle_.pieces) {
            if (other.index == piece.index) continue;
            EXPECT_FALSE(Meets(piece.cellTableRect, other.cellTableRect))
                << piece.index << " and " << other.index;
        }
    }
    EXPECT_TRUE(StackingConsistent());
    EXPECT_EQ(table_.lockDepth, 0);
}

TEST_P(ScatterTest, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
    ASSERT_TRUE(CutAndScatter(99));
    const std::vector<Point> first = Positions();
    // A copy is needed here, since the next cut replaces the puzzle and its order.
    const std::vector<std::int16_t> firstOrder = puzzle_.stackingOrder;
    ASSERT_TRUE(CutAndScatter(99));
    EXPECT_EQ(Positions(), first);
    EXPECT_EQ(puzzle_.stackingOrder, firstOrder);
    ASSERT_TRUE(CutAndScatter(100));
    EXPECT_NE(Positions(), first);
}

TEST_P(ScatterTest, AnAnimatedScatterDrawsEveryPieceAsItLandsAtTheSamePlaces) {
    ASSERT_TRUE(CutAndScatter(7));
    const std::vector<Point> quiet = Positions();
    // The table outlives the second cut, so the list is emptied by hand. scatterDrawings is not
    // reset, so the 1 expected below also shows that the quiet scatter began no drawing.
    table_.drawnNow.clear();
    ASSERT_TRUE(CutAndScatter(7, true));
    EXPECT_EQ(Positions(), quiet);
    EXPECT_EQ(table_.drawnNow.size(), puzzle_.pieces.size());
    EXPECT_EQ(table_.scatterDrawings, 1);
}

TEST_P(ScatterTest, PinnedAndJoinedPiecesStayAndTheOthersAvoidThem) {
    Cut(RulesRecipe{6, 8, 40, kOptionPreviewFrame, 91});
    // Brings the pieces back to rotation 0, which Assemble relies on: a rotation of 3 needs 1 more
    // turn, and a rotation of 0 gives 4 % 4, no turn.
    for (SPuz& piece : puzzle_.pieces)
        ASSERT_TRUE(table_.TurnPiece(piece, (4 - piece.rotation) % 4, nullptr).Ok());
    Assemble(300, 200);
    JoinAll({{0, kSideRight}});
    moves_.SetPinned(Piece(20), true, false);
    const std::vector<Point> before = Positions();
    // Pieces 0 and 1 stay because they are joined to each other, and piece 20 because it is
    // pinned.
    const std::vector<int> staying{0, 1, 20};
    CutRandom random;
    random.Seed(3);
    ASSERT_TRUE(Scatter(moves_, Request(), random));
    for (int index : staying)
        EXPECT_EQ(Piece(index).bodyTablePosition, before[index]) << index;
    for (const SPuz& piece : puzzle_.pieces) {
        // The staying pieces are not tested against one another, because 0 and 1 lie joined side
        // by side and their cells may well overlap.
        if (std::find(staying.begin(), staying.end(), piece.index) != staying.end()) continue;
        for (int index : staying)
            EXPECT_FALSE(Meets(piece.cellTableRect, Piece(index).cellTableRect)) << piece.index;
    }
    // Shuffling leaves the staying pieces' places in the order too; only the lowest
    // loose piece lifted to the top pushed them down by one.
    EXPECT_EQ(Piece(20).stackingPosition, 21);
    EXPECT_TRUE(StackingConsistent());
}

TEST_P(ScatterTest, APieceThatFindsNoRoomEvenOnACleanTableFailsTheScatter) {
    Cut(RulesRecipe{6, 8, 40, kOptionPreviewFrame, 91});
    // Reserves everything but a strip 768 - 740 = 28 pixels high, too low for a body of 40, so no
    // seed can find a place.
    ScatterRequest request{false, Full(), {MakeRect(0, 0, 1024, 740)}};
    CutRandom random;
    random.Seed(1);
    EXPECT_FALSE(Scatter(moves_, request, random));
    EXPECT_EQ(table_.fullRepaints, 1);
    // The lock has to be given back on the failing path too.
    EXPECT_EQ(table_.lockDepth, 0);
}

TEST_P(ScatterTest, ACrowdedTableStillKeepsEveryBodyOnIt) {
    // Too little room for the cells side by side: the scatter gives up keeping pieces
    // apart and finally places them by their bodies, but never off the table.
    Cut(RulesRecipe{6, 8, 40, kOptionPreviewFrame, 91});
    table_.width = 420;
    table_.height = 330;
    // Both reserved areas move into the corners of the smaller table, as their default places lie
    // outside it: 400 + 20 = 420 and 320 + 10 = 330.
    table_.previewArea = MakeRect(400, 0, 20, 20);
    table_.boardArea = MakeRect(0, 320, 10, 10);
    CutRandom random;
    random.Seed(8);
    ASSERT_TRUE(Scatter(moves_, ScatterRequest{false, Full(), {}}, random));
    // Counts each overlapping pair once, through the index comparison. The count must end above 0,
    // or the layout would not have been crowded enough to reach the fallback.
    int overlaps = 0;
    for (const SPuz& piece : puzzle_.pieces) {
        EXPECT_TRUE(Inside(BodyTableRect(piece), table_.width, table_.height)) << piece.index;
        for (const SPuz& other : puzzle_.pieces)
            overlaps +=
                other.index < piece.index && Meets(BodyTableRect(piece), BodyTableRect(other));
    }
    EXPECT_GT(overlaps, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScatterTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             return mode.param ? std::string("Full") : std::string("Normal");
                         });

TEST(OccupancyGrid, MarksEveryCellARectangleTouches) {
    OccupancyGrid grid(100, 50, 8);
    // Partial cells count as whole ones: 100 / 8 is 12.5 and gives 13 columns, 50 / 8 is 6.25 and
    // gives 7 rows.
    EXPECT_EQ(grid.Columns(), 13);
    EXPECT_EQ(grid.Rows(), 7);
    grid.Mark(MakeRect(7, 15, 2, 2));  // straddles columns 0-1 and rows 1-2
    EXPECT_TRUE(grid.IsTaken(0, 1));
    EXPECT_TRUE(grid.IsTaken(1, 2));
    EXPECT_FALSE(grid.IsTaken(2, 1));
    // Just pixels 0 and 1 of either axis remain, since -20 + 22 = 2, and they fall into cell (0,
    // 0).
    grid.Mark(MakeRect(-20, -20, 22, 22));  // cut off at the grid's corner
    EXPECT_TRUE(grid.IsTaken(0, 0));
    EXPECT_FALSE(grid.IsTaken(1, 0));
    grid.Clear();
    EXPECT_FALSE(grid.IsTaken(0, 1));
}

TEST(OccupancyGrid, PlacesFitInsideTheAreaEvenInItsLastPartialCells) {
    // 100 pixels make 13 cells of 8, the last one partial: a 30-pixel piece may start
    // at pixel 64 at the latest.
    OccupancyGrid grid(100, 30, 8);
    CutRandom random;
    random.Seed(2);
    int latest = 0;
    for (int i = 0; i < 20; ++i) {
        // Each place found is marked, so the next search has to go elsewhere until none is left. A
        // start in cell 8 ends at 64 + 30 = 94, while cell 9 would end at 72 + 30 = 102, past the
        // edge.
        const std::optional<Point> place = grid.FindPlace(30, 30, 0, random);
        if (!place) break;
        EXPECT_LE(place->x + 30, 100);
        latest = std::max(latest, static_cast<int>(place->x));
        grid.Mark(MakeRect(place->x, place->y, 30, 30));
    }
    EXPECT_LE(latest, 64);
    // The 13 cells span 104 pixels, yet a width of 101 must be refused, because the limit is the
    // real area of 100.
    EXPECT_FALSE(grid.FindPlace(101, 10, 0, random));
}

// The third argument is the row step. With 4 instead of 0 the exact place is known whatever the
// seed: the corner first, and after marking 16 pixels, which are columns 0 and 1, the next free
// start at pixel 16.
TEST(OccupancyGrid, WithARowStepPlacesFollowInReadingOrder) {
    OccupancyGrid grid(80, 80, 8);
    CutRandom random;
    random.Seed(4);
    EXPECT_EQ(grid.FindPlace(16, 16, 4, random), P(0, 0));
    grid.Mark(MakeRect(0, 0, 16, 16));
    EXPECT_EQ(grid.FindPlace(16, 16, 4, random), P(16, 0));
}

}  // namespace
