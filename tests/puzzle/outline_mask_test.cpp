/*
 * Checks which pixels DrawOutlineMask turns black for a piece, on four pairings of display
 * surfaces and bitmap mode. Two tests compare a hand-built piece with a pixel grid made from its
 * body rectangle and the ellipse of its one tab. A third cuts whole pictures and maps the black
 * pixels back to picture positions, and the last redraws a turned piece over its old shape. SetUp
 * starts the display for the case before a test makes its masks, and each mask starts white, so
 * black marks what the piece covers.
 */
#include "puzzle/outline_mask.h"

#include <gtest/gtest.h>

#include <vector>

#include "piece_canvas_fixture.h"
#include "puzzle/tab_tracer.h"

using namespace pw::puzzle;

namespace piece_test {
namespace {

constexpr win::COLORREF kBlack = 0x000000;

struct MaskCase {
    Surfaces surfaces;
    int mode;  // BmpMem::kCompatible or kMonochrome
};

class OutlineMaskTest : public PieceCanvasFixture, public ::testing::WithParamInterface<MaskCase> {
  protected:
    void SetUp() override { StartDisplay(32, GetParam().surfaces); }

    std::unique_ptr<BmpBuf> WhiteMask(int w, int h) {
        std::unique_ptr<BmpBuf> mask = Surface(w, h, GetParam().mode);
        // GoogleTest's ASSERT macros need a function that returns void, so an incomplete surface
        // is only recorded here and the test runs on.
        EXPECT_TRUE(mask->IsComplete());
        // The tests count on white wherever the draw leaves a pixel alone.
        mask->Clear(BmpBuf::kWhite);
        return mask;
    }
};

// A lone piece with one tab on its right side.
SPuz PieceWithRightTab(int tabDirection) {
    SPuz piece;
    piece.body = MakeRect(10, 10, 30, 24);
    piece.cell = MakeRect(10, 10, 38, 24);
    PieceSide& side = piece.sides[kSideRight];
    side.shape = 0;
    side.tabDirection = static_cast<std::int8_t>(tabDirection);
    side.shapeKind = kShapeElliptical;
    // The tab spans columns 35 to 47 and rows 16 to 26. The body's last column is 39, so five tab
    // columns lie inside the body and eight beyond it, and the cell ends at 10 + 38 - 1 = 47, just
    // where the tab does.
    side.tab = MakeRect(35, 16, 13, 11);
    return piece;
}

// The traced ellipse's pixels, as the mask's own tracer covers them.
std::vector<std::pair<int, int>> EllipseOf(const Rect& tab) {
    std::vector<std::pair<int, int>> pixels;
    UprightTracer tracer(true);
    tracer.Begin(tab, 0, 1, Point{0, 0});
    TraceTab(tracer, [&](const TracerStep& s) {
        // One step gives a vertical span that holds for two columns, the traced one and its
        // mirror. A pixel listed twice does no harm, since the callers only set flags.
        for (int y = s.upperEnd; y <= s.lowerEnd; ++y) {
            pixels.push_back({s.column, y});
            pixels.push_back({s.mirror, y});
        }
    });
    return pixels;
}

TEST_P(OutlineMaskTest, KnobAddsTheEllipseBeyondTheBodyEdge) {
    std::unique_ptr<BmpBuf> mask = WhiteMask(60, 50);
    const SPuz piece = PieceWithRightTab(kTabOut);
    DrawOutlineMask(piece, *mask, false);
    std::vector<std::vector<bool>> expected(60, std::vector<bool>(50, false));
    for (int x = 10; x < 40; ++x) {
        for (int y = 10; y < 34; ++y)
            expected[x][y] = true;
    }
    for (const auto& [x, y] : EllipseOf(piece.sides[kSideRight].tab)) {
        // Column 39 is already true from the body, so the knob adds pixels from column 40 on.
        if (x >= piece.body.Right()) expected[x][y] = true;
    }
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y < 50; ++y) {
            EXPECT_EQ(ColourAt(*mask, x, y) == kBlack, expected[x][y]) << x << "," << y;
        }
    }
}

TEST_P(OutlineMaskTest, HoleTakesTheEllipseOutOfTheBody) {
    std::unique_ptr<BmpBuf> mask = WhiteMask(60, 50);
    SPuz piece = PieceWithRightTab(kTabIn);
    // A hole adds nothing outside the body, so the cell shrinks from 38 columns to the body's 30.
    piece.cell = piece.body;
    DrawOutlineMask(piece, *mask, false);
    std::vector<std::vector<bool>> expected(60, std::vector<bool>(50, false));
    for (int x = 10; x < 40; ++x) {
        for (int y = 10; y < 34; ++y)
            expected[x][y] = true;
    }
    for (const auto& [x, y] : EllipseOf(piece.sides[kSideRight].tab)) {
        // Column 39 is included, so the hole is open at the body's edge. Ellipse pixels further
        // right are false in the grid already.
        if (x <= piece.body.Right()) expected[x][y] = false;
    }
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y < 50; ++y) {
            EXPECT_EQ(ColourAt(*mask, x, y) == kBlack, expected[x][y]) << x << "," << y;
        }
    }
}

// Every picture pixel belongs to exactly one piece: each knob fills its neighbour's
// hole without gap or overlap, whatever the pieces' rotations.
TEST_P(OutlineMaskTest, KnobsAndHolesCoverThePictureExactlyOnce) {
    struct Cut {
        int width, height, rows, columns;
        std::uint32_t seed, options;
    };
    // The second seed is above 2147483647, so it needs the full unsigned 32-bit range.
    const Cut cuts[] = {
        {240, 180, 4, 5, 7, kOptionPreviewFrame},
        {300, 200, 3, 6, 4000000000u, kOptionPreviewFrame},
        {200, 260, 5, 3, 99, kOptionPreviewFrame | kOptionNoRotable},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(testing::Message() << "seed " << cut.seed);
        int atlasWidth = 0;
        int atlasHeight = 0;
        Puzzle puzzle = CutIntoSlots(cut.width, cut.height, cut.rows, cut.columns, cut.seed,
                                     cut.options, &atlasWidth, &atlasHeight);
        std::unique_ptr<BmpBuf> mask = WhiteMask(atlasWidth, atlasHeight);
        std::vector<int> cover(cut.width * cut.height, 0);
        int turned = 0;
        for (const SPuz& piece : puzzle.pieces) {
            // All pieces share one mask, and each is read back within its own cell before the next
            // is drawn.
            DrawOutlineMask(piece, *mask, false);
            turned += piece.rotation % 2;
            for (int x = piece.cell.x; x <= piece.cell.Right(); ++x) {
                for (int y = piece.cell.y; y <= piece.cell.Bottom(); ++y) {
                    if (ColourAt(*mask, x, y) != kBlack) continue;
                    const Point p = PicturePixelOf(piece, x, y);
                    // Must precede the count, because a stray x would land in another row's entry
                    // and a stray y outside the vector. At width 240, picture pixel (3, 2) is
                    // entry 2 * 240 + 3 = 483.
                    ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < cut.width && p.y < cut.height);
                    ++cover[p.y * cut.width + p.x];
                }
            }
        }
        if (puzzle.CanTurn()) {
            // Makes sure that the coverage check really included pieces with an odd rotation.
            EXPECT_GT(turned, 0);
        }
        for (int y = 0; y < cut.height; ++y) {
            for (int x = 0; x < cut.width; ++x) {
                // A count of 0 is a gap between pieces, and 2 or more is an overlap.
                ASSERT_EQ(cover[y * cut.width + x], 1) << "picture pixel " << x << "," << y;
            }
        }
    }
}

// Redrawing a turned piece with fillCell clears what the old shape left in the cell.
TEST_P(OutlineMaskTest, FillCellReplacesTheOldShape) {
    int atlasWidth = 0;
    int atlasHeight = 0;
    Puzzle puzzle =
        CutIntoSlots(240, 180, 4, 5, 11, kOptionPreviewFrame, &atlasWidth, &atlasHeight);
    SPuz piece = puzzle.pieces[6];
    std::unique_ptr<BmpBuf> redrawn = WhiteMask(atlasWidth, atlasHeight);
    DrawOutlineMask(piece, *redrawn, false);
    // The turn changes this local copy, so both later draws use the new shape and only the redrawn
    // mask still holds the old one.
    TurnPiece(piece, 1);
    DrawOutlineMask(piece, *redrawn, true);
    std::unique_ptr<BmpBuf> fresh = WhiteMask(atlasWidth, atlasHeight);
    DrawOutlineMask(piece, *fresh, false);
    const int side = std::max(piece.cell.width, piece.cell.height);
    for (int x = piece.cell.x; x < piece.cell.x + side; ++x) {
        for (int y = piece.cell.y; y < piece.cell.y + side; ++y) {
            const bool inCell = piece.cell.Contains(x, y);
            // Only the turned piece's cell is compared; what the old shape left outside it is not
            // checked.
            if (!inCell) continue;
            ASSERT_EQ(ColourAt(*redrawn, x, y), ColourAt(*fresh, x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, OutlineMaskTest,
                         ::testing::Values(MaskCase{Surfaces::kDirect, BmpMem::kCompatible},
                                           MaskCase{Surfaces::kDirect16, BmpMem::kCompatible},
                                           MaskCase{Surfaces::kDevice, BmpMem::kCompatible},
                                           MaskCase{Surfaces::kDevice, BmpMem::kMonochrome}),
                         [](const ::testing::TestParamInfo<MaskCase>& param) {
                             // The mode is tested first because the monochrome case also uses
                             // kDevice. Otherwise two cases would be named Device, and GoogleTest
                             // requires unique names.
                             if (param.param.mode == BmpMem::kMonochrome) return "Monochrome";
                             if (param.param.surfaces == Surfaces::kDirect) return "Direct";
                             if (param.param.surfaces == Surfaces::kDirect16) return "Direct16";
                             return "Device";
                         });

}  // namespace
}  // namespace piece_test
