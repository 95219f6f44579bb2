// Decorative frames and shadows: PictureFrame's ring shades, FadingShadow's
// fractions and lines, DropShadow's solid, stippled and soft forms on every
// display depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/drop_shadow.h"
#include "graphics/fading_shadow.h"
#include "graphics/graphics_init.h"
#include "graphics/pal.h"
#include "graphics/picture_frame.h"
#include "platform/user/user.h"
#include "primitives_canvas.h"

using namespace pw::gfx;

using namespace primitives_test;

namespace {

// Draws frames and shadows and checks chosen pixels against shades known beforehand. Plain tests
// pin the value functions for ring shades, line fractions and soft-shadow strength; the drawing
// tests then use the same tables or functions to predict pixels, which separates a wrong value
// from a wrong position. Frames draws on canvases, while SoftShadow draws on the screen itself and
// expects either scaled pixels or a black stipple, depending on DirectMode().
constexpr win::COLORREF kRed = win::RGB(255, 0, 0);
constexpr win::COLORREF kWhite = win::RGB(255, 255, 255);
constexpr win::COLORREF kBlack = win::RGB(0, 0, 0);

// Value counts in 256ths: 256 keeps the colour and 0 gives black. The division truncates, so a
// channel of 200 at 234 becomes 46800 / 256 = 182.
win::COLORREF Scaled(win::COLORREF c, int value) {
    return win::RGB(static_cast<win::BYTE>(win::GetRValue(c) * value / 256),
                    static_cast<win::BYTE>(win::GetGValue(c) * value / 256),
                    static_cast<win::BYTE>(win::GetBValue(c) * value / 256));
}

TEST(PictureFrameShades, TwelveRingsOfTheFlatMiddleProfile) {
    // Ring 0 is the innermost. Three rings lead into a flat middle of five at 192 and three lead
    // out: the bottom-right shade falls by 64 in thirds (256 - 21.3 = 234 truncated) and then by
    // 48 a ring, while the top-left shade rises by 64 and then by 16 a ring.
    const int bottomRight[] = {256, 234, 213, 192, 192, 192, 192, 192, 144, 96, 48};
    const int topLeft[] = {0, 64, 128, 192, 192, 192, 192, 192, 208, 224, 240};
    for (int i = 0; i < 11; ++i) {
        FrameRingShades s{};
        ASSERT_TRUE(FrameRingShadesOf(kFrameProfileFlatMiddle, i, 11, s));
        EXPECT_EQ(s.bottomRight, bottomRight[i]) << "ring " << i;
        EXPECT_EQ(s.topLeft, topLeft[i]) << "ring " << i;
    }
}

TEST(PictureFrameShades, ProfileFlagsAndRingRange) {
    struct Case {
        int profile, i, m;
        bool found;
        int bottomRight, topLeft;
    } cases[] = {
        {kFrameProfileRounded, 0, 8, true, 128, 0},
        {kFrameProfileRounded, 7, 8, true, 32, 224},
        {kFrameProfileRaisedInner, 0, 8, true, 256, 64},
        // 4 wins over 2, 2 over 1.
        {kFrameProfileRaisedInner | kFrameProfileFlatMiddle, 0, 8, true, 256, 64},
        {kFrameProfileFlatMiddle | kFrameProfileRounded, 0, 8, true, 256, 0},
        // A single ring falls in the last row.
        {kFrameProfileFlatMiddle, 0, 1, true, 192, 192},
        {0, 0, 8, false, 0, 0},
        {kFrameProfileFlatMiddle, 8, 8, false, 0, 0},
        {kFrameProfileFlatMiddle, -1, 8, false, 0, 0},
    };
    for (const Case& c : cases) {
        FrameRingShades s{};
        EXPECT_EQ(FrameRingShadesOf(c.profile, c.i, c.m, s), c.found)
            << c.profile << " ring " << c.i << " of " << c.m;
        // Rows with found set to false hold zeros only as filler; what the output contains after a
        // failed lookup is left open.
        if (c.found) {
            EXPECT_EQ(s.bottomRight, c.bottomRight) << c.profile << " ring " << c.i;
            EXPECT_EQ(s.topLeft, c.topLeft) << c.profile << " ring " << c.i;
        }
    }
}

TEST(FadingShadowFractions, FourLinesLightenOutwards) {
    // Equal steps of 0.175 starting at 0.25, the darkest line being the one next to the rectangle.
    const double expected[] = {0.25, 0.425, 0.6, 0.775};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(FadingShadowFraction(k, 4), expected[k], 1e-9);
}

TEST(SoftShadowValues, RightStripRampFadeAndCorner) {
    const int n = 5, h = 20;
    for (int x = 0; x < n; ++x)
        EXPECT_EQ(SoftShadowRightValue(x, 0, n, h), 255) << x;
    // Row 10 is below the fade, so only the column ramp counts: 242 - 32 * (4 - x), which is 114
    // in the column next to the rectangle and 242 in the outermost.
    EXPECT_EQ(SoftShadowRightValue(0, 10, n, h), 114);
    EXPECT_EQ(SoftShadowRightValue(4, 10, n, h), 242);
    // Near the top the strip fades in row by row: 255 - 6 * y - 8 * y * (4 - x). Row 1 gives 249 -
    // 32 = 217 in column 0, and row 3 gives 237 - 96 = 141.
    EXPECT_EQ(SoftShadowRightValue(0, 1, n, h), 249 - 8 * 4);
    EXPECT_EQ(SoftShadowRightValue(0, 3, n, h), 237 - 24 * 4);
    // The corner's top row joins the column ramp; its bottom row the
    // bottom strip's ramp.
    for (int x = 0; x < n; ++x) {
        EXPECT_EQ(SoftShadowRightValue(x, h - n, n, h), 242 - 32 * (n - 1 - x)) << x;
        // The nested subtraction reduces to x, so the row runs 242, 244, 247, 249, 252 after
        // truncation.
        EXPECT_EQ(SoftShadowRightValue(x, h - 1, n, h),
                  static_cast<int>((n - 1 - (n - 1 - x)) * 2.5 + 242))
            << x;
    }
    // The corner's middle pixel is 15 + 242 - 64 = 193, between the 178 above it in the corner's
    // top row and the 247 below it in the bottom row.
    EXPECT_EQ(SoftShadowRightValue(2, h - 3, n, h), static_cast<int>(2 * 3 * 2.5 + 242 - 64));
}

TEST(SoftShadowValues, BottomStripRampAndLeftFade) {
    const int n = 5;
    for (int y = 0; y < n; ++y) {
        EXPECT_EQ(SoftShadowBottomValue(0, y, n), 255);
        EXPECT_EQ(SoftShadowBottomValue(10, y, n), 242 - 32 * (n - 1 - y));
        // Column 2 lies in the left fade, which has the same slopes as the right strip's top fade:
        // 243 - 16 * (4 - y), from 179 beside the rectangle to 243 at the outer edge.
        EXPECT_EQ(SoftShadowBottomValue(2, y, n), 255 - 12 - 16 * (n - 1 - y));
    }
}

TEST(SoftShadowValues, WideShadowsStayWithinTheByteRange) {
    // A shadow of 5 stays in range without limiting; these widths do not. At 12 the column ramp
    // would start at 242 - 352 = -110, and at 7 the corner would already reach 242 + 6 * 2.5 =
    // 257.
    for (int n : {7, 8, 12}) {
        const int h = 3 * n;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < n; ++x) {
                const int v = SoftShadowRightValue(x, y, n, h);
                EXPECT_TRUE(v >= 0 && v <= 255) << n << ": " << x << "," << y << " = " << v;
            }
            EXPECT_EQ(SoftShadowRightValue(n - 1, h - 1, n, h), 255) << "corner of " << n;
        }
        // Row n lies below the fade and, with h = 3 * n, above the corner, so the plain ramp
        // applies: 50 for n = 7, 18 for n = 8, and 0 for n = 12 once limited.
        EXPECT_EQ(SoftShadowRightValue(0, n, n, h), std::max(0, 242 - 32 * (n - 1)));
    }
}

using Frames = DepthTest;

TEST_P(Frames, PictureFrameRingsFollowTheProfileInsideAnOutline) {
    Canvas canvas(32, 32, kRed);
    ASSERT_TRUE(canvas.Ok());
    const win::COLORREF colour = win::RGB(200, 120, 60);
    const Rect r = MakeRect(1, 1, 30, 30);
    PictureFrame(canvas.dc(), r, 12, colour, kFrameProfileFlatMiddle, true);
    const int bottomRight[] = {256, 234, 213, 192, 192, 192, 192, 192, 144, 96, 48};
    const int topLeft[] = {0, 64, 128, 192, 192, 192, 192, 192, 208, 224, 240};
    for (int i = 0; i < 11; ++i) {
        // The outline takes one of the 12 pixels and leaves 11 rings. Ring 0 spans 12 to 19 in
        // both directions, and ring 10 spans 2 to 29, just inside the outline at 1 and 30.
        const int inset = 11 - i;
        const int left = 1 + inset, top = 1 + inset, right = 30 - inset, bottom = 30 - inset;
        const win::COLORREF a = Scaled(colour, bottomRight[i]);
        const win::COLORREF b = Scaled(colour, topLeft[i]);
        EXPECT_TRUE(canvas.Is(right, 16, a)) << "right column of ring " << i;
        EXPECT_TRUE(canvas.Is(16, bottom, a)) << "bottom row of ring " << i;
        // The vertical sides own the corners: both right-hand corners take the bottom-right shade
        // and both left-hand corners the top-left shade. Drawing the sides in another order would
        // change these pixels.
        EXPECT_TRUE(canvas.Is(right, top, a)) << "top-right corner of ring " << i;
        EXPECT_TRUE(canvas.Is(right, bottom, a)) << "bottom-right corner of ring " << i;
        EXPECT_TRUE(canvas.Is(left, 16, b)) << "left column of ring " << i;
        EXPECT_TRUE(canvas.Is(16, top, b)) << "top row of ring " << i;
        EXPECT_TRUE(canvas.Is(left, top, b)) << "top-left corner of ring " << i;
        EXPECT_TRUE(canvas.Is(left, bottom, b)) << "bottom-left corner of ring " << i;
    }
    for (int k = 1; k <= 30; ++k) {
        EXPECT_TRUE(canvas.Is(k, 1, kBlack) && canvas.Is(1, k, kBlack) &&
                    canvas.Is(30, k, kBlack) && canvas.Is(k, 30, kBlack))
            << "outline at " << k;
    }
    EXPECT_TRUE(canvas.Is(0, 0, kRed));
    EXPECT_TRUE(canvas.Is(31, 31, kRed));
    EXPECT_TRUE(canvas.Is(16, 16, kRed)) << "the inside stays";
    EXPECT_TRUE(canvas.Is(13, 16, kRed)) << "just inside the innermost ring";
}

// Colour 0 is shaded as if it were white; scaling black itself would make every ring black. The
// four rings here also show that without an outline the full width goes to rings, the outermost
// lying on the rectangle's edge.
TEST_P(Frames, PictureFrameInColourZeroIsGrey) {
    Canvas canvas(10, 10, kRed);
    ASSERT_TRUE(canvas.Ok());
    PictureFrame(canvas.dc(), MakeRect(0, 0, 10, 10), 4, 0, kFrameProfileFlatMiddle, false);
    // Four rings: the innermost (3, 3, 4, 4) with 256 / 0, the outermost
    // with 96 / 224.
    EXPECT_TRUE(canvas.Is(6, 5, kWhite));
    EXPECT_TRUE(canvas.Is(3, 5, kBlack));
    EXPECT_TRUE(canvas.Is(9, 5, Scaled(kWhite, 96)));
    EXPECT_TRUE(canvas.Is(0, 5, Scaled(kWhite, 224)));
    EXPECT_TRUE(canvas.Is(4, 5, kRed));
}

TEST_P(Frames, PictureFrameWithoutRingsOrProfileDrawsNothing) {
    Canvas canvas(6, 6, kRed);
    ASSERT_TRUE(canvas.Ok());
    // Either a width of 0 or a profile of 0 suppresses the whole frame, including the outline that
    // both calls ask for.
    PictureFrame(canvas.dc(), MakeRect(1, 1, 4, 4), 0, kWhite, kFrameProfileFlatMiddle, true);
    PictureFrame(canvas.dc(), MakeRect(1, 1, 4, 4), 2, kWhite, 0, true);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_TRUE(canvas.Is(x, y, kRed)) << x << "," << y;
    }
}

TEST_P(Frames, FadingShadowLinesTakeTheirBaseFromBeyondTheTopRightEnd) {
    Canvas canvas(40, 24, kWhite);
    ASSERT_TRUE(canvas.Ok());
    const win::COLORREF base = win::RGB(200, 160, 120);
    const int x = 4, y = 3, w = 20, h = 10, n = 4;
    // The shadow's base colour is read from this one pixel, at (27, 3): level with the rectangle's
    // top row and in the column of the outermost right line. The rest of the canvas stays white,
    // so a base taken from elsewhere would give other shades.
    const Rect baseDot = MakeRect(x + w - 1 + n, y, 1, 1);
    FillColour(canvas.dc(), base, &baseDot);
    FadingShadow(canvas.dc(), MakeRect(x, y, w, h), nullptr, n);
    const win::COLORREF probe = canvas.At(x + w - 1 + n, y);  // the base as stored
    for (int k = 0; k < n; ++k) {
        const double f = FadingShadowFraction(k, n);
        const win::COLORREF shade =
            win::PALETTERGB(static_cast<win::BYTE>(win::GetRValue(probe) * f),
                            static_cast<win::BYTE>(win::GetGValue(probe) * f),
                            static_cast<win::BYTE>(win::GetBValue(probe) * f));
        for (int col = x + n; col < x + w + k; ++col) {
            EXPECT_TRUE(canvas.Is(col, y + h + k, shade)) << "bottom line " << k << " at " << col;
        }
        for (int row = y + n; row < y + h + k; ++row) {
            EXPECT_TRUE(canvas.Is(x + w + k, row, shade)) << "right line " << k << " at " << row;
        }
        EXPECT_TRUE(canvas.Is(x + w - 1 + k, y + h - 1 + k, shade)) << "corner of line " << k;
        if (k > 0) {
            EXPECT_TRUE(canvas.Is(x + n - 1, y + h - 1 + k, shade)) << "left end of line " << k;
        }
    }
    // Beyond the 45-degree end of the right lines the surroundings are
    // painted back in the base colour.
    for (int row = y + 1; row < y + n; ++row) {
        EXPECT_TRUE(canvas.Is(x + w + n - 1, row, probe)) << "cleared at " << row;
    }
    EXPECT_TRUE(canvas.Is(x + w - 2, y + h - 1, kWhite)) << "the face stays";
    EXPECT_TRUE(canvas.Is(x + w + n, y + h + n, kWhite)) << "nothing beyond the shadow";
}

TEST_P(Frames, FadingShadowSelectsTheGivenPalette) {
    const win::RGBQUAD quads[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {60, 60, 60, 0}};
    Pal palette(nullptr, 3, quads);  // outlives the context it is selected into
    Canvas canvas(40, 24, kWhite);
    ASSERT_TRUE(canvas.Ok());
    FadingShadow(canvas.dc(), MakeRect(2, 2, 20, 10), &palette, 4);
    // Unlike the pen and brush, a palette passed in stays selected after the call, and
    // Pal::Current() names it as well.
    EXPECT_EQ(win::GetCurrentObject(canvas.dc().Handle(), win::OBJ_PAL), palette.Handle());
    EXPECT_EQ(Pal::Current(), &palette);
}

TEST_P(Frames, DropShadowOfNothingAndWithoutStyleDrawsNothing) {
    Canvas canvas(20, 20, kRed);
    ASSERT_TRUE(canvas.Ok());
    // A width of 0 draws nothing for any style, and a style of 0 draws nothing even with a width
    // of 3.
    for (int style : {kShadowBlack, kShadowSoft, kShadowDarkGrey}) {
        DropShadow(canvas.dc(), MakeRect(2, 2, 10, 10), 0, style);
    }
    DropShadow(canvas.dc(), MakeRect(2, 2, 10, 10), 3, 0);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            EXPECT_TRUE(canvas.Is(x, y, kRed)) << x << "," << y;
    }
}

TEST_P(Frames, SolidDropShadowsFillBothStrips) {
    struct Case {
        int style;
        win::COLORREF colour;
    } cases[] = {{kShadowBlack, kBlack},
                 {kShadowDarkGrey, win::RGB(96, 96, 96)},
                 {kShadowBlack | kShadowDarkGrey, kBlack}};
    // The last case sets both flags and expects black, so black takes precedence over dark grey.
    for (const Case& c : cases) {
        Canvas canvas(12, 10, kRed);
        ASSERT_TRUE(canvas.Ok());
        DropShadow(canvas.dc(), MakeRect(1, 1, 6, 5), 2, c.style);
        const std::vector<Ink> legend = {{'.', kRed}, {'S', c.colour}};
        // The rectangle covers columns 1 to 6 and rows 1 to 5. With a width of 2 the right strip
        // takes columns 7 and 8 from row 3 down, and the bottom strip takes rows 6 and 7 from
        // column 3; both start 2 pixels in from the rectangle's corner.
        EXPECT_EQ(DiffPicture(canvas,
                              {"..........", "..........", "..........", ".......SS.", ".......SS.",
                               ".......SS.", "...SSSSSS.", "...SSSSSS.", ".........."},
                              legend),
                  "")
            << "style " << c.style;
    }
}

// The soft shadow on a screen of one colour; the strips' pixels are read
// from the screen, so the drawing goes to a screen context.
class SoftShadow : public DepthTest {
  protected:
    // GraphicsInit must follow the base set-up because it picks the surface mode for the current
    // display, and the expected form of the shadow depends on that mode.
    void SetUp() override {
        DepthTest::SetUp();
        GraphicsInit();
    }
};

TEST_P(SoftShadow, DarkensTheScreenByTheRampOrStipplesWithoutDirectPixels) {
    DCScreen screen;
    const win::COLORREF grey = win::RGB(200, 200, 200);
    FillAll(screen, grey);
    const int x = 20, y = 10, w = 40, h = 30, n = 5;
    DropShadow(screen, MakeRect(x, y, w, h), n, kShadowSoft);
    // The display may round the grey, so later checks compare with the colour it can really show.
    const win::COLORREF shown = win::GetNearestColor(screen.Handle(), grey);
    auto at = [&](int px, int py) { return win::GetPixel(screen.Handle(), px, py); };
    if (!DirectMode()) {
        EXPECT_GE(GetParam(), 1);
        // Every other pixel of both strips turns black.
        EXPECT_NE(at(x + w, y + n) == kBlack, at(x + w + 1, y + n) == kBlack);
        // Together with the horizontal check above, this requires a checkerboard; vertical or
        // horizontal stripes would fail one of the two.
        EXPECT_NE(at(x + w, y + n) == kBlack, at(x + w, y + n + 1) == kBlack);
        EXPECT_NE(at(x + n, y + h) == kBlack, at(x + n + 1, y + h) == kBlack);
        EXPECT_EQ(at(x + w - 1, y + h - 1), shown) << "the popup itself stays";
        EXPECT_EQ(at(x + w, y + n - 1), shown) << "above the right strip";
        return;
    }
    // Direct mode: each pixel keeps value / 256 of the grey, as the
    // display's precision allows (on 16 bits the mask keeps 5 bits of its
    // value and each channel 5 or 6 bits).
    const int tolerance = GetParam() == 16 ? 16 : 1;
    // Red alone is enough because the grey has equal channels. A shown value of 200 at strength
    // 114 should read 200 * 114 / 256 = 89.
    auto expectScaled = [&](int px, int py, int value) {
        const int got = win::GetRValue(at(px, py));
        const int want = win::GetRValue(shown) * value / 256;
        EXPECT_NEAR(got, want, tolerance) << "pixel " << px << "," << py << " value " << value;
    };
    for (int sx = 0; sx < n; ++sx) {
        EXPECT_EQ(at(x + w + sx, y + n), shown) << "top row of the right strip";
        // The rows sample each zone of the right strip: 1 and 3 in the fade, 10 in the plain ramp,
        // and the first and last rows of the corner.
        for (int sy : {1, 3, 10, h - n, h - 1}) {
            expectScaled(x + w + sx, y + n + sy, SoftShadowRightValue(sx, sy, n, h));
        }
    }
    // Uses the literal 114, so this check holds independently of SoftShadowRightValue, which
    // supplies the other expected values.
    expectScaled(x + w, y + n + 10, 114);
    // The bottom strip is w - n = 35 columns wide and ends below the rectangle's last column; the
    // corner beyond belongs to the right strip.
    for (int bx : {0, 2, 10, w - n - 1}) {
        for (int by = 0; by < n; ++by) {
            expectScaled(x + n + bx, y + h + by, SoftShadowBottomValue(bx, by, n));
        }
    }
    EXPECT_EQ(at(x + w - 1, y + h - 1), shown) << "the popup itself stays";
    EXPECT_EQ(at(x + w, y + n - 1), shown) << "above the right strip";
    EXPECT_EQ(at(x + n - 1, y + h), shown) << "left of the bottom strip";
    EXPECT_EQ(at(x + w + n, y + h), shown) << "right of the right strip";
}

// Black and not black in turn from (x, y) to (x + 1, y): the stipple.
bool Stippled(const DC& dc, int x, int y) {
    // Only requires that exactly one of the two pixels is black, so callers need not know which
    // one the pattern starts with.
    const bool first = win::GetPixel(dc.Handle(), x, y) == kBlack;
    return first != (win::GetPixel(dc.Handle(), x + 1, y) == kBlack);
}

// The soft shadow reads the screen (direct mode) or stipples it (palette and
// 16-colour displays) where the strips land, not at their logical place.
TEST_P(SoftShadow, ShadesTheScreenAtTheContextsOrigin) {
    DCScreen screen;
    FillAll(screen, kBlack);
    // White only around where the strips land on the screen, 30 pixels
    // right and 20 down of their logical place; reading the screen at the
    // logical place would find black.
    const Rect landing = MakeRect(40, 30, 100, 50);
    FillColour(screen, kWhite, &landing);
    // An origin of (-30, -20) moves logical (10, 10) to (40, 30) on the screen. The right strip,
    // logically at column 50 from row 15, lands at column 80 from row 35, inside the white area.
    win::SetWindowOrgEx(screen.Handle(), -30, -20, nullptr);
    DropShadow(screen, MakeRect(10, 10, 40, 30), 5, kShadowSoft);
    // The origin goes back to zero before any reading, so that the GetPixel calls below take plain
    // screen coordinates.
    win::SetWindowOrgEx(screen.Handle(), 0, 0, nullptr);
    if (!DirectMode()) {
        EXPECT_TRUE(Stippled(screen, 30 + 50, 20 + 15 + 10)) << "the right strip where it lands";
        // (50, 35) and (51, 35) are white beforehand and would lie in the right strip if it were
        // drawn unshifted, so a stipple there would blacken one of them.
        EXPECT_EQ(win::GetPixel(screen.Handle(), 50, 35), kWhite) << "nothing at the logical place";
        EXPECT_EQ(win::GetPixel(screen.Handle(), 51, 35), kWhite) << "nothing at the logical place";
        return;
    }
    // Right strip column next to r, below the fade: 114 / 256 of white.
    const int got = win::GetRValue(win::GetPixel(screen.Handle(), 30 + 50, 20 + 15 + 10));
    EXPECT_NEAR(got, 255 * 114 / 256, GetParam() == 16 ? 16 : 1);
}

TEST_P(SoftShadow, ShadesTheScreenUnderAWindowsContext) {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = win::DefWindowProcA;
    wc.lpszClassName = "ShadowHost";
    ASSERT_NE(win::RegisterClassA(&wc), 0);
    win::HWND popup = win::CreateWindowExA(0, "ShadowHost", "", win::WS_POPUP | win::WS_VISIBLE, 50,
                                           40, 100, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    // Handles the messages queued by creating the window before the screen is painted, so that
    // they are not still pending when the pixels are set up and read.
    win::PumpMessages();
    {
        DCScreen screen;
        FillAll(screen, kBlack);
        // White only where the strips lie on the screen, in the window.
        const Rect landing = MakeRect(50 + 10, 40 + 10, 60, 50);
        FillColour(screen, kWhite, &landing);
    }
    {
        // The window's context has its origin at (50, 40) on the screen, so the right strip starts
        // at column 100, row 55, and the bottom strip at column 65, row 80.
        DC dc(nullptr, popup);
        DropShadow(dc, MakeRect(10, 10, 40, 30), 5, kShadowSoft);
    }
    DCScreen screen;
    if (DirectMode()) {
        const int got = win::GetRValue(win::GetPixel(screen.Handle(), 50 + 50, 40 + 15 + 10));
        EXPECT_NEAR(got, 255 * 114 / 256, GetParam() == 16 ? 16 : 1);
        // Row 84 is the outermost of the bottom strip, where the strength is 242: 255 * 242 / 256
        // = 241. The right strip's pixel above is in its darkest column, so the two checks cover
        // both ends of the ramp.
        const int bottom =
            win::GetRValue(win::GetPixel(screen.Handle(), 50 + 15 + 10, 40 + 40 + 4));
        EXPECT_NEAR(bottom, 255 * 242 / 256, GetParam() == 16 ? 16 : 1);
    } else {
        EXPECT_TRUE(Stippled(screen, 50 + 50, 40 + 15 + 10)) << "the right strip";
        EXPECT_TRUE(Stippled(screen, 50 + 15 + 10, 40 + 40 + 4)) << "the bottom strip";
        EXPECT_EQ(win::GetPixel(screen.Handle(), 50 + 50, 40 + 14), kWhite) << "above the strip";
    }
    win::DestroyWindow(popup);
}

// Smaller than the fades and the corner need: drawn without touching
// memory outside the strips (the sanitizer build checks).
TEST_P(SoftShadow, TinyAndWideShadowsStayInsideTheirStrips) {
    DCScreen screen;
    FillAll(screen, kWhite);
    const Rect tiny[] = {MakeRect(10, 10, 3, 2), MakeRect(10, 10, 6, 1), MakeRect(10, 10, 1, 8),
                         MakeRect(10, 10, 0, 0)};
    // With a width of 5, a 3 x 2 rectangle leaves the bottom strip 3 - 5 = -2 columns and the
    // right strip only 2 rows, fewer than the corner's 5. The 6 x 1 rectangle leaves a bottom
    // strip of one column.
    for (const Rect& r : tiny)
        DropShadow(screen, r, 5, kShadowSoft);
    DropShadow(screen, MakeRect(40, 40, 30, 30), 12, kShadowSoft);
    // (70, 52) is the first pixel of the wide right strip, where the strength is 255. On stippled
    // displays the same check requires the pattern to leave this pixel white.
    EXPECT_EQ(win::GetPixel(screen.Handle(), 40 + 30, 40 + 12),
              win::GetNearestColor(screen.Handle(), kWhite))
        << "the wide shadow's top row stays";
    EXPECT_EQ(win::GetPixel(screen.Handle(), 0, 0), win::GetNearestColor(screen.Handle(), kWhite));
}

TEST_P(SoftShadow, SurfacesThatCannotBeMadeFallBackToTheStipple) {
    DCScreen screen;
    FillAll(screen, kWhite);
    // A right strip far too large for a surface; on the screen it covers
    // the columns from 100 on.
    DropShadow(screen, MakeRect(-31000, -31000, 31100, 31100), 30000, kShadowSoft);
    auto black = [&](int x, int y) { return win::GetPixel(screen.Handle(), x, y) == kBlack; };
    // The strip starts at column -31000 + 31100 = 100 and row -31000 + 30000 = -1000, so these
    // rows are well inside it. There is no branch on DirectMode(): the stipple is expected at
    // every depth.
    for (int y = 0; y < 4; ++y) {
        EXPECT_NE(black(120, y), black(121, y)) << y;
        EXPECT_NE(black(120, y), black(120, y + 1)) << y;
    }
    EXPECT_FALSE(black(99, 0)) << "left of the strip";
}

INSTANTIATE_TEST_SUITE_P(AllDepths, Frames, testing::ValuesIn(kDepths), DepthName);
INSTANTIATE_TEST_SUITE_P(AllDepths, SoftShadow, testing::ValuesIn(kDepths), DepthName);

}  // namespace
