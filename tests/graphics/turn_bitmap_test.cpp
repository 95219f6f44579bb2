/*
 * Checks quarter turns of points, of rectangles and of whole bitmaps turned in place. The point
 * and rectangle tables are worked out by hand, and the bitmap test then uses TurnPoint to say
 * where each pixel must land, so the tables are what anchors the direction of turning. The bitmap
 * tests run once per display depth, each between a headless start and a shutdown, and compare
 * pixels read before the turn with those read after it.
 */
#include "graphics/turn_bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "../param_names.h"
#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"

using namespace pw::gfx;

namespace {

TEST(TurnPointTest, QuarterTurnsInsideARectangle) {
    // The unequal sides reveal a mix-up of width and height. For an offset (dx, dy) from the
    // corner, 90 gives (h - 1 - dy, dx): (14, 22) has offset (4, 2), which becomes (0, 4), the
    // point (10, 24). An angle of 45 leaves the point alone.
    const Rect r = MakeRect(10, 20, 5, 3);
    struct Case {
        int angle;
        Point in;
        Point out;
    } cases[] = {
        {90, {10, 20}, {12, 20}},   // top-left goes to the top-right corner (r.x + r.h - 1)
        {270, {10, 20}, {10, 24}},  // ... and by 270 to the bottom-left one (r.y + r.w - 1)
        {180, {10, 20}, {14, 22}}, {90, {14, 22}, {10, 24}}, {270, {11, 21}, {11, 23}},
        {0, {11, 21}, {11, 21}},   {45, {13, 20}, {13, 20}},
    };
    for (const Case& c : cases) {
        Point p = c.in;
        TurnPoint(p, c.angle, r);
        EXPECT_EQ(p, c.out) << "angle " << c.angle << " from " << c.in.x << "," << c.in.y;
    }
}

TEST(TurnRectTest, SpansTheTurnedCorners) {
    // Corners are the outermost pixels, not the edges beyond them. At 90, the rectangle (1, 2, 3,
    // 1) has corners (1, 2) and (3, 2), which go to (3, 1) and (3, 3), hence x 3, y 1, width 1 and
    // height 3.
    const Rect r = MakeRect(0, 0, 10, 6);
    struct Case {
        int angle;
        Rect in;
        Rect out;
    } cases[] = {
        {90, MakeRect(1, 2, 3, 1), MakeRect(3, 1, 1, 3)},
        {180, MakeRect(1, 2, 3, 1), MakeRect(6, 3, 3, 1)},
        {270, MakeRect(1, 2, 3, 1), MakeRect(2, 6, 1, 3)},
        {90, MakeRect(0, 0, 10, 6), MakeRect(0, 0, 6, 10)},
    };
    for (const Case& c : cases) {
        Rect q = c.in;
        TurnRect(q, c.angle, r);
        EXPECT_EQ(q, c.out) << "angle " << c.angle;
    }
}

// Bitmaps in every display format the program meets.
class TurnBitmapTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { ASSERT_NE(win::StartHeadless(64, 64, GetParam()), nullptr); }
    void TearDown() override { win::PlatformShutdown(); }

    // A w x h bitmap whose pixels all differ as far as the format allows.
    void Fill(BmpMem& b) {
        const win::HDC dc = b.Context()->Handle();
        for (int y = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x) {
                // The factors are odd, so no channel repeats its value within 256 pixels. Pixel 7,
                // for instance, gets red 259 & 0xFF = 3.
                const int v = y * b.Width() + x;
                win::SetPixelV(dc, x, y,
                               win::RGB((v * 37) & 0xFF, (v * 91) & 0xFF, (v * 13) & 0xFF));
            }
        }
    }

    // Rows follow one another, so pixel (x, y) is at y * width + x. Reading the colours back,
    // rather than computing them, allows for what the depth has rounded.
    std::vector<win::COLORREF> Pixels(BmpMem& b) {
        std::vector<win::COLORREF> out;
        for (int y = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x)
                out.push_back(win::GetPixel(b.Context()->Handle(), x, y));
        }
        return out;
    }
};

TEST_P(TurnBitmapTest, SingleTurnsMoveEveryPixelWhereTurnPointSendsIt) {
    // Odd sides have a centre pixel and even ones do not; at 4 bits per pixel an odd side also
    // ends its rows in the middle of a byte.
    for (int side : {1, 5, 7, 8, 12, 17}) {
        for (int angle : {90, 180, 270}) {
            DCScreen screen;
            BmpMem b(screen, side, side);
            ASSERT_TRUE(b.HasDC());
            Fill(b);
            const std::vector<win::COLORREF> before = Pixels(b);
            ASSERT_EQ(TurnBitmap(b, angle), 1);
            const Rect all = MakeRect(0, 0, side, side);
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    Point p{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
                    TurnPoint(p, angle, all);
                    ASSERT_EQ(win::GetPixel(b.Context()->Handle(), p.x, p.y), before[y * side + x])
                        << "side " << side << " angle " << angle << " pixel " << x << "," << y;
                }
            }
        }
    }
}

TEST_P(TurnBitmapTest, FullCirclesGiveTheSamePixelsBack) {
    struct Round {
        int angle;
        // Angle times count must be a multiple of 360: 270 * 4 = 1080, three full circles.
        int times;
    } rounds[] = {{90, 4}, {180, 2}, {270, 4}};
    for (const Round& round : rounds) {
        DCScreen screen;
        BmpMem b(screen, 12, 12);
        Fill(b);
        const std::vector<win::COLORREF> before = Pixels(b);
        for (int i = 0; i < round.times; ++i)
            ASSERT_EQ(TurnBitmap(b, round.angle), 1);
        EXPECT_EQ(Pixels(b), before) << "angle " << round.angle;
    }
}

TEST_P(TurnBitmapTest, MonochromeBitmapsTurnToo) {
    DCScreen screen;
    BmpMem b(screen, 9, 9, BmpMem::kMonochrome);
    ASSERT_TRUE(b.HasDC());
    const win::HDC dc = b.Context()->Handle();
    // The ground is made white first so that the two black marks are the only ones.
    win::PatBlt(dc, 0, 0, 9, 9, win::WHITENESS);
    win::SetPixelV(dc, 0, 0, 0);
    win::SetPixelV(dc, 3, 1, 0);
    ASSERT_EQ(TurnBitmap(b, 90), 1);
    // By the 90 degree rule with side 9, (0, 0) goes to (8, 0) and (3, 1) to (7, 3). Their old
    // places must be white again, so the marks were moved and not copied.
    EXPECT_EQ(win::GetPixel(dc, 8, 0), 0u);
    EXPECT_EQ(win::GetPixel(dc, 7, 3), 0u);
    EXPECT_EQ(win::GetPixel(dc, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(win::GetPixel(dc, 3, 1), 0xFFFFFFu);
}

TEST_P(TurnBitmapTest, RefusesWhatCannotBeTurnedInPlace) {
    DCScreen screen;
    BmpMem wide(screen, 8, 4);
    Fill(wide);
    const std::vector<win::COLORREF> before = Pixels(wide);
    // A quarter turn of 8 by 4 would need 4 by 8, so it is refused with 0 and the pixels must stay
    // as they were.
    EXPECT_EQ(TurnBitmap(wide, 90), 0);
    EXPECT_EQ(TurnBitmap(wide, 270), 0);
    EXPECT_EQ(Pixels(wide), before);
    // Half a turn keeps a rectangle inside its bounds.
    EXPECT_EQ(TurnBitmap(wide, 180), 1);
    EXPECT_EQ(win::GetPixel(wide.Context()->Handle(), 7, 3), before[0]);
    // Angles that are not quarter turns change nothing.
    EXPECT_EQ(TurnBitmap(wide, 45), 1);

    BmpMem empty;
    // A bitmap object that was given no size is refused as well.
    EXPECT_EQ(TurnBitmap(empty, 90), 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, TurnBitmapTest, ::testing::Values(32, 16, 8, 4),
                         test_names::DepthName);

}  // namespace
