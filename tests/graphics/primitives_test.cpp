// Fills, outlines, shapes, bevels and gradients, checked pixel by pixel on
// small bitmaps on every display depth.
#include <gtest/gtest.h>

#include "graphics/bevel.h"
#include "graphics/brush.h"
#include "graphics/fills.h"
#include "graphics/gradient.h"
#include "graphics/pen.h"
#include "graphics/shapes.h"
#include "platform/user/system_info.h"
#include "primitives_canvas.h"

using namespace pw::gfx;

using namespace primitives_test;

namespace {

constexpr win::COLORREF kDarkGrey = win::RGB(96, 96, 96);
constexpr win::COLORREF kLightGrey = win::RGB(192, 192, 192);

// Every canvas here starts out red, so a dot in a picture means a pixel left untouched or painted
// red again. Colours are compared as the bitmap shows them, so the greys need not exist exactly on
// a palette display.
const std::vector<Ink> kLegend = {{'.', kRed},   {'B', kBlue},     {'W', kWhite},
                                  {'K', kBlack}, {'D', kDarkGrey}, {'L', kLightGrey}};

win::HBRUSH StockBrush(int index) {
    return static_cast<win::HBRUSH>(win::GetStockObject(index));
}

// Asks the device context itself, which lets the tests check it separately from what the DC object
// remembers in CurrentPen.
win::HGDIOBJ SelectedPen(DC& dc) {
    return win::GetCurrentObject(dc.Handle(), win::OBJ_PEN);
}

using Fills = DepthTest;
using Shapes = DepthTest;
using Bevels = DepthTest;
using Gradients = DepthTest;

TEST_P(Fills, ColourBrushAndFrameCoverExactlyTheRectangle) {
    Canvas canvas(12, 9, kRed);
    ASSERT_TRUE(canvas.Ok());
    // MakeRect takes left, top, width and height: this one covers columns 1 to 3 and rows 1 to 2,
    // with the right and bottom edges exclusive.
    const Rect fill = MakeRect(1, 1, 3, 2);
    FillColour(canvas.dc(), kBlue, &fill);
    Brush white(kWhite);
    // The frame is one pixel thick and lies inside the rectangle, so only columns 6 and 7 of row 6
    // stay red.
    const Rect frame = MakeRect(5, 5, 4, 3);
    FrameBrush(canvas.dc(), white, &frame);
    const Rect raw = MakeRect(10, 0, 2, 1);
    FillBrush(canvas.dc(), StockBrush(win::BLACK_BRUSH), &raw);
    EXPECT_EQ(
        DiffPicture(canvas,
                    {"..........KK", ".BBB........", ".BBB........", "............", "............",
                     ".....WWWW...", ".....W..W...", ".....WWWW...", "............"},
                    kLegend),
        "");
}

TEST_P(Fills, NullRectangleMeansTheWholeContext) {
    Canvas canvas(7, 5, kRed);
    ASSERT_TRUE(canvas.Ok());
    FillAll(canvas.dc(), kBlue);
    EXPECT_EQ(DiffPicture(canvas, {"BBBBBBB", "BBBBBBB", "BBBBBBB", "BBBBBBB", "BBBBBBB"}, kLegend),
              "");
    Brush white(kWhite);
    // Drawn over the blue fill, which has to survive inside: framing must not touch the interior.
    FrameBrush(canvas.dc(), white, nullptr);
    EXPECT_EQ(DiffPicture(canvas, {"WWWWWWW", "WBBBBBW", "WBBBBBW", "WBBBBBW", "WWWWWWW"}, kLegend),
              "");
}

TEST_P(Shapes, TwoRingsNestInwards) {
    Canvas canvas(12, 12, kRed);
    ASSERT_TRUE(canvas.Ok());
    Pen blue(kBlue);
    const Rect r = MakeRect(0, 0, 10, 10);
    // Each further ring lies one pixel inside the one before: the first runs along columns 0 and
    // 9, the second along 1 and 8. The picture lists 11 of the 12 rows, and DiffPicture compares
    // only what is listed.
    Rings(canvas.dc(), &blue, &r, 2);
    EXPECT_EQ(DiffPicture(canvas,
                          {"BBBBBBBBBB..", "BBBBBBBBBB..", "BB......BB..", "BB......BB..",
                           "BB......BB..", "BB......BB..", "BB......BB..", "BB......BB..",
                           "BBBBBBBBBB..", "BBBBBBBBBB..", "............"},
                          kLegend),
              "");
    EXPECT_EQ(SelectedPen(canvas.dc()), blue.Handle()) << "the pen stays selected";
    EXPECT_EQ(canvas.dc().CurrentPen(), &blue);
}

TEST_P(Shapes, RingsWithoutPenUseTheCurrentOne) {
    Canvas canvas(6, 6, kRed);
    ASSERT_TRUE(canvas.Ok());
    Pen white(kWhite);
    // Selected beforehand because Rings gets a null pen below and then draws with whatever the
    // context holds.
    SelectPen(canvas.dc(), &white);
    const Rect r = MakeRect(1, 1, 4, 3);
    Rings(canvas.dc(), nullptr, &r, 1);
    EXPECT_EQ(DiffPicture(canvas, {"......", ".WWWW.", ".W..W.", ".WWWW.", "......"}, kLegend), "");
}

TEST_P(Shapes, RectangleSelectsItsObjectsAndNullRestoresTheInitialOnes) {
    Canvas canvas(8, 6, kRed);
    ASSERT_TRUE(canvas.Ok());
    // Taken before anything is selected, so that the last check can tell the context's first pen
    // from any other.
    const win::HGDIOBJ initialPen = SelectedPen(canvas.dc());
    Pen white(kWhite);
    Brush blue(kBlue);
    const Rect r = MakeRect(1, 1, 5, 4);
    // The outline belongs to the rectangle's 5 x 4 pixels, which leaves 3 x 2 for the brush.
    Rectangle(canvas.dc(), &white, &blue, &r);
    EXPECT_EQ(DiffPicture(canvas,
                          {"........", ".WWWWW..", ".WBBBW..", ".WBBBW..", ".WWWWW..", "........"},
                          kLegend),
              "");
    EXPECT_EQ(canvas.dc().CurrentPen(), &white);
    EXPECT_EQ(canvas.dc().CurrentBrush(), &blue);
    // Null has another meaning here than in Rings: it puts the initial objects back. CurrentPen
    // then answers null although the device context still holds a pen.
    Rectangle(canvas.dc(), nullptr, nullptr, &r);
    EXPECT_EQ(canvas.dc().CurrentPen(), nullptr);
    EXPECT_EQ(canvas.dc().CurrentBrush(), nullptr);
    EXPECT_EQ(SelectedPen(canvas.dc()), initialPen);
}

TEST_P(Shapes, ClosedPolylineReturnsToTheFirstPoint) {
    Canvas canvas(8, 8, kRed);
    ASSERT_TRUE(canvas.Ok());
    Pen white(kWhite);
    SelectPen(canvas.dc(), &white);
    const Point corners[] = {{1, 1}, {5, 1}, {5, 4}};
    ClosedPolyline(canvas.dc(), corners, 3);
    EXPECT_TRUE(canvas.Is(3, 1, kWhite));  // first side
    EXPECT_TRUE(canvas.Is(5, 3, kWhite));  // second side
    EXPECT_TRUE(canvas.Is(1, 1, kWhite));  // the closing side ends on the first point
    // The side from (5, 4) back to (1, 1) passes x = 3 at y = 2.5, so either neighbouring row is
    // accepted.
    EXPECT_TRUE(canvas.Is(3, 2, kWhite) || canvas.Is(3, 3, kWhite)) << "closing side";
    EXPECT_TRUE(canvas.Is(1, 4, kRed));
    ClosedPolyline(canvas.dc(), corners, 0);  // nothing to draw
}

TEST_P(Shapes, PolygonAndEllipseFillWithTheCurrentBrush) {
    Canvas canvas(20, 10, kRed);
    ASSERT_TRUE(canvas.Ok());
    Brush blue(kBlue);
    Pen white(kWhite);
    SelectBrush(canvas.dc(), &blue);
    SelectPen(canvas.dc(), &white);
    // The first corner is not repeated, as Polygon closes the figure itself. Single pixels are
    // probed, well inside, on a corner or outside, so the exact course of the ellipse's curve does
    // not matter.
    const Point square[] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}};
    Polygon(canvas.dc(), square, 4);
    EXPECT_TRUE(canvas.Is(1, 1, kWhite));
    EXPECT_TRUE(canvas.Is(4, 4, kBlue));
    EXPECT_TRUE(canvas.Is(0, 0, kRed));
    const Rect oval = MakeRect(10, 0, 10, 10);
    Ellipse(canvas.dc(), &oval);
    EXPECT_TRUE(canvas.Is(15, 5, kBlue));
    EXPECT_TRUE(canvas.Is(10, 0, kRed)) << "corners stay outside the ellipse";
    EXPECT_TRUE(canvas.Is(19, 9, kRed));
}

TEST_P(Bevels, RaisedOnePixelBorder) {
    Canvas canvas(11, 11, kRed);
    ASSERT_TRUE(canvas.Ok());
    const Rect r = MakeRect(0, 0, 10, 10);
    // No fill flag is given, so the interior keeps the background. The top-left colour owns both
    // corners where the two colours meet: (9, 0) and (0, 9) are white, and dark grey starts one
    // pixel further on.
    Bevel(canvas.dc(), &r, 1, 0);
    EXPECT_EQ(DiffPicture(canvas,
                          {"WWWWWWWWWW.", "W........D.", "W........D.", "W........D.",
                           "W........D.", "W........D.", "W........D.", "W........D.",
                           "W........D.", "WDDDDDDDDD.", "..........."},
                          kLegend),
              "");
}

TEST_P(Bevels, SunkenOnePixelBorderSwapsThePens) {
    Canvas canvas(5, 5, kRed);
    ASSERT_TRUE(canvas.Ok());
    const Rect r = MakeRect(0, 0, 5, 5);
    // Only the colours change places; the corners still go to the top-left colour, which is dark
    // grey now.
    Bevel(canvas.dc(), &r, 1, kBevelSunken);
    EXPECT_EQ(DiffPicture(canvas, {"DDDDD", "D...W", "D...W", "D...W", "DWWWW"}, kLegend), "");
}

TEST_P(Bevels, RaisedButtonFilledWithTheButtonFace) {
    Canvas canvas(10, 10, kRed);
    ASSERT_TRUE(canvas.Ok());
    // A null rectangle means the whole canvas. The two rings take columns 0, 1, 8 and 9, so the
    // face fills the 6 x 6 pixels from 2 to 7.
    Bevel(canvas.dc(), nullptr, 2, kBevelFillButtonFace);
    // The button face is a system colour looked up while the test runs, so it needs its own letter
    // instead of a fixed colour in the shared legend.
    const std::vector<Ink> legend = {{'W', kWhite},
                                     {'L', kLightGrey},
                                     {'D', kDarkGrey},
                                     {'F', win::GetSysColor(win::COLOR_BTNFACE)}};
    EXPECT_EQ(DiffPicture(canvas,
                          {"WWWWWWWWWW", "WLLLLLLLLD", "WLFFFFFFDD", "WLFFFFFFDD", "WLFFFFFFDD",
                           "WLFFFFFFDD", "WLFFFFFFDD", "WLFFFFFFDD", "WLDDDDDDDD", "WDDDDDDDDD"},
                          legend),
              "");
}

// The bottom-right loop pairs ring k's right column with ring n - 1 - k's
// bottom row, so the white and light grey lines cross over at the corner.
TEST_P(Bevels, SunkenFieldWithBlackAndWhiteInnerRing) {
    Canvas canvas(10, 10, kRed);
    ASSERT_TRUE(canvas.Ok());
    // With two rings, white runs down column 9 and along row 8, while light grey runs down column
    // 8 and along row 9. Straight nesting would put white in row 9 as well.
    Bevel(canvas.dc(), nullptr, 2, kBevelBlackWhiteInner | kBevelFill | kBevelSunken, kBlue);
    EXPECT_EQ(DiffPicture(canvas,
                          {"DDDDDDDDDD", "DKKKKKKKKW", "DKBBBBBBLW", "DKBBBBBBLW", "DKBBBBBBLW",
                           "DKBBBBBBLW", "DKBBBBBBLW", "DKBBBBBBLW", "DKWWWWWWWW", "DLLLLLLLLW"},
                          kLegend),
              "");
}

TEST_P(Bevels, BlackFrameSunkenWithoutBottomRightEdge) {
    Canvas canvas(10, 10, kRed);
    ASSERT_TRUE(canvas.Ok());
    Pen light(kLightGrey);
    Pen dark(kDarkGrey);
    // The black frame comes on top of the single ring asked for, so the fill starts at column and
    // row 2. On the right and at the bottom it reaches 8, directly beside the frame, and the light
    // pen shows nowhere.
    Bevel(canvas.dc(), nullptr, 1, kBevelGreyField, kBlue, &light, &dark);
    EXPECT_EQ(DiffPicture(canvas,
                          {"KKKKKKKKKK", "KDDDDDDDDK", "KDBBBBBBBK", "KDBBBBBBBK", "KDBBBBBBBK",
                           "KDBBBBBBBK", "KDBBBBBBBK", "KDBBBBBBBK", "KDBBBBBBBK", "KKKKKKKKKK"},
                          kLegend),
              "");
}

TEST_P(Bevels, GreyPensWinOverTheGivenOnesAndThePenIsPutBack) {
    Canvas canvas(4, 4, kRed);
    ASSERT_TRUE(canvas.Ok());
    Pen blue(kBlue);
    SelectPen(canvas.dc(), &blue);
    Pen white(kWhite);
    // Both given pens are white, yet the border must come out light grey and black: the flag takes
    // precedence over the arguments.
    Bevel(canvas.dc(), nullptr, 1, kBevelGreyPens | kBevelFill, kRed, &white, &white);
    EXPECT_EQ(DiffPicture(canvas, {"LLLL", "L..K", "L..K", "LKKK"}, kLegend), "");
    // Bevel puts back the pen it found, unlike Rings and Rectangle, which leave theirs selected.
    // Code drawing after either has to know the difference.
    EXPECT_EQ(SelectedPen(canvas.dc()), blue.Handle());
    EXPECT_EQ(canvas.dc().CurrentPen(), &blue);
}

// Band 0 has colour a and band n - 1 has colour b. For 200 to 100, band 1 of 4 is (200 * 2 + 100)
// / 3 = 166.67, cut to 166; cutting the difference of -33.3 first would give 167. With a single
// band n - 1 is 0, and the answer is a.
TEST(GradientBands, ChannelsBlendFromAToBTruncated) {
    struct Case {
        win::COLORREF a, b;
        int i, n;
        win::COLORREF expected;
    } cases[] = {
        {win::RGB(0, 0, 0), win::RGB(255, 255, 255), 0, 256, win::RGB(0, 0, 0)},
        {win::RGB(0, 0, 0), win::RGB(255, 255, 255), 255, 256, win::RGB(255, 255, 255)},
        {win::RGB(0, 0, 0), win::RGB(255, 255, 255), 1, 3, win::RGB(127, 127, 127)},
        {win::RGB(200, 16, 0), win::RGB(100, 0, 30), 1, 4, win::RGB(166, 10, 10)},
        {win::RGB(10, 20, 30), win::RGB(90, 80, 70), 0, 1, win::RGB(10, 20, 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GradientBandColour(c.a, c.b, c.i, c.n), c.expected) << c.i << " of " << c.n;
    }
}

TEST_P(Gradients, ManyStepsOverANarrowRectangleStillReachB) {
    Canvas canvas(130, 6, kRed);
    ASSERT_TRUE(canvas.Ok());
    const Rect r = MakeRect(0, 0, 128, 4);
    Gradient(canvas.dc(), r, kBlack, kWhite, 256);
    // Two bands start at every column; the later one shows.
    EXPECT_TRUE(canvas.Is(0, 0, GradientBandColour(kBlack, kWhite, 1, 256)));
    // Band 255 starts at column 255 * 128 / 256 = 127 and is 128 / 256 + 1 = 1 pixel wide, so
    // column 128 stays red.
    EXPECT_TRUE(canvas.Is(127, 0, kWhite));
    EXPECT_TRUE(canvas.Is(127, 4, kWhite)) << "one row below the rectangle";
    EXPECT_TRUE(canvas.Is(127, 5, kRed));
    EXPECT_TRUE(canvas.Is(128, 0, kRed));
}

TEST_P(Gradients, BandsOverlapAndTheLastPassesTheRightEdge) {
    Canvas canvas(12, 5, kRed);
    ASSERT_TRUE(canvas.Ok());
    const Rect r = MakeRect(1, 0, 8, 3);
    // Bands are painted from left to right, so the second takes the shared column 5 from the
    // first. They also reach one row below the rectangle: its height is 3, but rows 0 to 3 are
    // painted.
    Gradient(canvas.dc(), r, kBlue, kWhite, 2);
    // Band 0 at 1 .. 5 (8 / 2 + 1 wide), band 1 from 5 one past the edge.
    EXPECT_EQ(DiffPicture(
                  canvas,
                  {".BBBBWWWWW..", ".BBBBWWWWW..", ".BBBBWWWWW..", ".BBBBWWWWW..", "............"},
                  kLegend),
              "");
}

TEST_P(Gradients, OneStepFillsWithAAndNoStepsDrawNothing) {
    Canvas canvas(6, 4, kRed);
    ASSERT_TRUE(canvas.Ok());
    const Rect r = MakeRect(0, 0, 4, 2);
    Gradient(canvas.dc(), r, kRed, kBlue, 0);
    Gradient(canvas.dc(), r, kRed, kBlue, -3);
    EXPECT_TRUE(canvas.Is(0, 0, kRed));
    // The single band is 4 / 1 + 1 = 5 columns wide and 2 + 1 = 3 rows high, all in the first
    // colour; the second one is not used.
    Gradient(canvas.dc(), r, kBlue, kWhite, 1);
    EXPECT_EQ(DiffPicture(canvas, {"BBBBB.", "BBBBB.", "BBBBB.", "......"}, kLegend), "");
}

// Each of these suites runs once per depth in kDepths. GradientBands is left out because it only
// calculates colours and needs no screen.
INSTANTIATE_TEST_SUITE_P(AllDepths, Fills, testing::ValuesIn(kDepths), DepthName);
INSTANTIATE_TEST_SUITE_P(AllDepths, Shapes, testing::ValuesIn(kDepths), DepthName);
INSTANTIATE_TEST_SUITE_P(AllDepths, Bevels, testing::ValuesIn(kDepths), DepthName);
INSTANTIATE_TEST_SUITE_P(AllDepths, Gradients, testing::ValuesIn(kDepths), DepthName);

}  // namespace
