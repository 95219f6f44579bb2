// Masked bitmap copies: mask and image side by side, in any rectangles of
// a bare bitmap, and stacked with a non-black image background.
#include <gtest/gtest.h>

#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/masked_bitmap.h"
#include "primitives_canvas.h"

using namespace pw::gfx;

using namespace primitives_test;

namespace {

// Letters missing from this table paint nothing in Paint, so such pixels keep whatever the target
// held before.
const std::vector<Ink> kLegend = {
    {'.', kRed}, {'B', kBlue}, {'W', kWhite}, {'K', kBlack}, {'G', kGreen}};

// Paints a picture of letters into dc at (x0, y0).
void Paint(DC& dc, int x0, int y0, const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            for (const Ink& ink : kLegend) {
                if (ink.letter == rows[y][x]) {
                    const Rect dot = MakeRect(x0 + x, y0 + y, 1, 1);
                    FillColour(dc, ink.colour, &dot);
                }
            }
        }
    }
}

// The mask is white exactly where the image is black. White mask pixels keep the destination and
// black ones take the image, so over red the corners stay red and the cross turns blue, as
// kShapeOnRed spells out.
const std::vector<std::string> kShapeImage = {"KBK", "BBB", "KBK"};
const std::vector<std::string> kShapeMask = {"WKW", "KKK", "WKW"};
const std::vector<std::string> kShapeOnRed = {".B.", "BBB", ".B."};

using MaskedBitmaps = DepthTest;

TEST_P(MaskedBitmaps, PairOfABareBitmapUsesTheGivenRectangles) {
    Canvas canvas(8, 5, kRed);
    ASSERT_TRUE(canvas.Ok());
    win::HBITMAP bare = win::CreateCompatibleBitmap(canvas.screen().Handle(), 10, 3);
    {
        win::HDC paintDc = win::CreateCompatibleDC(canvas.screen().Handle());
        // A bitmap can be selected into one context at a time, so the old bitmap goes back and
        // this context is deleted before MaskedPair receives the bare handle.
        win::HGDIOBJ old = win::SelectObject(paintDc, bare);
        DC painter(paintDc);
        FillAll(painter, kGreen);
        Paint(painter, 1, 0, kShapeMask);
        Paint(painter, 6, 0, kShapeImage);
        win::SelectObject(paintDc, old);
        win::DeleteDC(paintDc);
    }
    ASSERT_NE(bare, nullptr);
    // Here the mask lies left of the image, at columns 1 to 3 against 6 to 8, so only the two
    // rectangles can tell them apart. Green around them would show up if a copy strayed outside.
    MaskedPair(canvas.dc(), 2, 1, bare, MakeRect(6, 0, 3, 3), MakeRect(1, 0, 3, 3));
    win::DeleteObject(bare);
    EXPECT_EQ(
        DiffPicture(canvas, {"........", "...B....", "..BBB...", "...B....", "........"}, kLegend),
        "");
}

TEST_P(MaskedBitmaps, HalvesOfAnOddWidthRoundDown) {
    Canvas canvas(9, 4, kRed);
    ASSERT_TRUE(canvas.Ok());
    // 7 wide: image 0..2, mask 3..5, column 6 belongs to neither.
    Canvas strip(7, 3, kBlack);
    ASSERT_TRUE(strip.Ok());
    Paint(strip.dc(), 0, 0, kShapeImage);
    Paint(strip.dc(), 3, 0, kShapeMask);
    Paint(strip.dc(), 6, 0, {"G", "G", "G"});
    // Only the strip is passed, so the split comes from its width: 7 / 2 = 3. The green in column
    // 6 would reach the canvas if the spare column were counted in.
    MaskedHalves(canvas.dc(), 1, 0, strip.bitmap());
    EXPECT_EQ(DiffPicture(canvas, {"..B......", ".BBB.....", "..B......", "........."}, kLegend),
              "");
}

TEST_P(MaskedBitmaps, HalvesOfA41PixelStripAre20Wide) {
    Canvas canvas(24, 2, kRed);
    ASSERT_TRUE(canvas.Ok());
    Canvas strip(41, 1, kBlack);  // image all black: only the mask shows
    ASSERT_TRUE(strip.Ok());
    const Rect mask = MakeRect(20, 0, 20, 1);
    FillColour(strip.dc(), kWhite, &mask);
    // Column 40 stays black from the strip's creation. If a half were 21 wide, that column would
    // count as mask and draw a second black dot near the right end.
    const Rect hole = MakeRect(20, 0, 1, 1);  // mask column 0: a black dot
    FillColour(strip.dc(), kBlack, &hole);
    MaskedHalves(canvas.dc(), 0, 0, strip.bitmap());
    EXPECT_TRUE(canvas.Is(0, 0, kBlack));
    for (int x = 1; x < 24; ++x)
        EXPECT_TRUE(canvas.Is(x, 0, kRed)) << x;
}

TEST_P(MaskedBitmaps, BelowBlackensAnImageWithAnyBackground) {
    Canvas canvas(6, 4, kRed);
    ASSERT_TRUE(canvas.Ok());
    Canvas strip(5, 6, kWhite);
    ASSERT_TRUE(strip.Ok());
    Paint(strip.dc(), 1, 0, {"WBW", "BBB", "WBW"});  // white around the shape
    Paint(strip.dc(), 1, 3, kShapeMask);
    // Only the image rectangle is given. The mask is found one image height below it, at y = 0 + 3
    // with the same x. White image corners must turn black first, or they would cover the red
    // instead of leaving it.
    MaskedBelow(canvas.dc(), 2, 1, strip.bitmap(), MakeRect(1, 0, 3, 3));
    EXPECT_EQ(DiffPicture(canvas, {"......", "...B..", "..BBB.", "...B.."}, kLegend), "");
}

// Runs each MaskedBitmaps test once for every entry of kDepths.
INSTANTIATE_TEST_SUITE_P(AllDepths, MaskedBitmaps, testing::ValuesIn(kDepths), DepthName);

}  // namespace
