/*
 * Draws lines, rectangles, ellipses and polygons on a small white bitmap and checks the result
 * pixel by pixel, as a text picture, a count per colour or the bounding box of what is not white.
 * The fixture owns the canvas and the pens and brushes a test creates, and deletes them in an
 * order GDI accepts. One test draws on the emulated screen instead. The system colour brush
 * provider and the screen damage listener are global, so the tests that set them also reset them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"

namespace win {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A small 32-bit top-down bitmap in a memory DC, white at first.
class ShapeTest : public testing::Test {
  protected:
    void SetUp() override { MakeCanvas(16, 16); }
    void TearDown() override { Release(); }

    // Replaces any earlier canvas, and with it the pens and brushes made for it. A failed ASSERT
    // here leaves this helper but does not by itself end the test that called it.
    void MakeCanvas(int w, int h) {
        Release();
        w_ = w;
        h_ = h;
        canvas_ = std::make_unique<gdi_test::MemoryDC>(gdi_test::SizedDib(w, h));
        ASSERT_NE(canvas_->bitmap(), nullptr);
        dc_ = canvas_->dc();
        PatBlt(dc_, 0, 0, w, h, WHITENESS);
    }

    // Stock objects go in first so that none of the test's own are still selected, then the DC
    // goes, and the objects are deleted last. The null check lets the first MakeCanvas call this
    // before there is a canvas.
    void Release() {
        if (!dc_) return;
        SelectObject(dc_, GetStockObject(BLACK_PEN));
        SelectObject(dc_, GetStockObject(WHITE_BRUSH));
        canvas_.reset();
        for (HGDIOBJ o : objects_)
            DeleteObject(o);
        objects_.clear();
        dc_ = nullptr;
    }

    // A pen that a later call replaces stays in objects_ and is deleted in Release, so tests may
    // switch pens freely.
    void UsePen(int style, int width, COLORREF colour) {
        HPEN pen = CreatePen(style, width, colour);
        ASSERT_NE(pen, nullptr);
        objects_.push_back(pen);
        SelectObject(dc_, pen);
    }
    void UseBrush(COLORREF colour) {
        HBRUSH brush = CreateSolidBrush(colour);
        objects_.push_back(brush);
        SelectObject(dc_, brush);
    }
    // Stock objects are not ours to delete, so this one stays out of objects_.
    void UseNullBrush() { SelectObject(dc_, GetStockObject(NULL_BRUSH)); }

    // '.' white, '#' black, 'r' red, '?' anything else.
    std::vector<std::string> Picture(int w = -1, int h = -1) const {
        std::vector<std::string> rows;
        // A negative size means the whole canvas. Pixels past its edge would come out as '?',
        // since GetPixel returns CLR_INVALID there.
        for (int y = 0; y < (h < 0 ? h_ : h); ++y) {
            std::string row;
            for (int x = 0; x < (w < 0 ? w_ : w); ++x) {
                COLORREF c = GetPixel(dc_, x, y);
                row += c == kWhite ? '.' : c == kBlack ? '#' : c == kRed ? 'r' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Bounding box of the pixels that are not white.
    RECT Ink() const { return gdi_test::InkBox(dc_, w_, h_); }

    int Count(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x)
                n += GetPixel(dc_, x, y) == c;
        }
        return n;
    }

    std::unique_ptr<gdi_test::MemoryDC> canvas_;
    // Borrowed from canvas_, and not valid once that is reset.
    HDC dc_ = nullptr;
    std::vector<HGDIOBJ> objects_;
    int w_ = 0, h_ = 0;
};

TEST_F(ShapeTest, LineEndPointsInAllOctantsAreExcluded) {
    // One target in each octant around (8, 8).
    const POINT targets[] = {{14, 10}, {14, 5}, {11, 1}, {4, 1},
                             {1, 6},   {1, 11}, {5, 14}, {10, 14}};
    for (POINT t : targets) {
        SCOPED_TRACE(testing::Message() << "to " << t.x << "," << t.y);
        PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
        POINT old{};
        MoveToEx(dc_, 8, 8, &old);
        ASSERT_TRUE(LineTo(dc_, t.x, t.y));
        EXPECT_EQ(GetPixel(dc_, 8, 8), kBlack);
        EXPECT_EQ(GetPixel(dc_, t.x, t.y), kWhite);
        // A one-pixel line has one pixel per step along its longer axis: to (14, 10) the distances
        // are 6 and 2, so 6 pixels, with the start counted and the end not.
        EXPECT_EQ(Count(kBlack), std::max(std::abs(t.x - 8), std::abs(t.y - 8)));
        POINT cp{};
        GetCurrentPositionEx(dc_, &cp);
        // The current position moves to the end point although that pixel is not drawn.
        EXPECT_EQ(cp.x, t.x);
        EXPECT_EQ(cp.y, t.y);
    }
}

TEST_F(ShapeTest, PolylineDrawsEachSegmentWithoutItsEnd) {
    // The corner (5, 1) is left out by the first segment but drawn as the start of the second; the
    // last point (5, 4) stays white.
    POINT pts[] = {{1, 1}, {5, 1}, {5, 4}};
    ASSERT_TRUE(Polyline(dc_, pts, 3));
    EXPECT_EQ(Picture(7, 6), (std::vector<std::string>{".......", ".#####.", ".....#.", ".....#.",
                                                       ".......", "......."}));
    EXPECT_FALSE(Polyline(dc_, pts, 1));
}

TEST_F(ShapeTest, RectanglesExcludeRightAndBottomForEverySize) {
    const RECT boxes[] = {{1, 1, 2, 2}, {1, 1, 3, 3}, {2, 3, 7, 5}, {0, 0, 16, 16}, {3, 3, 4, 9}};
    UsePen(PS_SOLID, 1, kBlack);
    UseBrush(kRed);
    for (const RECT& b : boxes) {
        SCOPED_TRACE(testing::Message()
                     << b.left << "," << b.top << "," << b.right << "," << b.bottom);
        PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
        ASSERT_TRUE(Rectangle(dc_, b.left, b.top, b.right, b.bottom));
        EXPECT_TRUE(SameRect(Ink(), b));
        int w = b.right - b.left, h = b.bottom - b.top;
        // Both factors need the clamp. For the 1 x 1 box, (-1) * (-1) would claim one red pixel
        // where there is none; the 5 x 2 box gives 3 * 0, so all 10 pixels are outline.
        int inside = std::max(0, w - 2) * std::max(0, h - 2);
        EXPECT_EQ(Count(kRed), inside);
        EXPECT_EQ(Count(kBlack), w * h - inside);
    }
}

TEST_F(ShapeTest, NullPenRectangleIsOnePixelSmaller) {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    UseBrush(kRed);
    Rectangle(dc_, 2, 2, 6, 5);
    // Without an outline the fill also stops one pixel short at the right and bottom, leaving 3 x
    // 2 pixels.
    EXPECT_TRUE(SameRect(Ink(), RECT{2, 2, 5, 4}));
    EXPECT_EQ(Count(kRed), 6);
}

TEST_F(ShapeTest, EllipsesAreInscribedWithRightAndBottomExcluded) {
    UsePen(PS_SOLID, 1, kBlack);
    UseBrush(kRed);
    const RECT boxes[] = {{0, 0, 1, 1}, {2, 2, 4, 4}, {1, 1, 6, 6}, {0, 3, 16, 9}, {4, 0, 7, 16}};
    for (const RECT& b : boxes) {
        PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
        ASSERT_TRUE(Ellipse(dc_, b.left, b.top, b.right, b.bottom));
        EXPECT_TRUE(SameRect(Ink(), b))
            << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
    PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
    Ellipse(dc_, 0, 0, 7, 7);
    EXPECT_EQ(Picture(8, 8),
              (std::vector<std::string>{"..###...", ".#rrr#..", "#rrrrr#.", "#rrrrr#.", "#rrrrr#.",
                                        ".#rrr#..", "..###...", "........"}));
}

TEST_F(ShapeTest, HollowBrushLeavesTheInsideAlone) {
    UsePen(PS_SOLID, 1, kBlack);
    UseNullBrush();
    // The white 4 x 4 patch exactly fills the inside of the outline, so any fill by the brush
    // would lower the count of 16.
    PatBlt(dc_, 0, 0, 16, 16, BLACKNESS);
    PatBlt(dc_, 2, 2, 4, 4, WHITENESS);
    Rectangle(dc_, 1, 1, 7, 7);
    EXPECT_EQ(Count(kWhite), 16);
}

TEST_F(ShapeTest, WidePenCentresOnTheEdge) {
    UsePen(PS_SOLID, 3, kBlack);
    UseNullBrush();
    Rectangle(dc_, 4, 4, 10, 10);
    // The outline runs through pixels 4 to 9, and a pen of 3 adds one on each side: 3 to 10, or 11
    // as the exclusive edge. Inwards it reaches 5, which is why (6, 6) stays white.
    EXPECT_TRUE(SameRect(Ink(), RECT{3, 3, 11, 11}));
    EXPECT_EQ(GetPixel(dc_, 6, 6), kWhite);
    EXPECT_EQ(GetPixel(dc_, 5, 5), kBlack);
    PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
    MoveToEx(dc_, 3, 8, nullptr);
    LineTo(dc_, 12, 8);
    // Unlike a thin line, the wide one covers its end point: from 3 to 12 with a cap of one pixel
    // gives 2 to 13.
    EXPECT_TRUE(SameRect(Ink(), RECT{2, 7, 14, 10}));  // round caps at both ends
}

// Every mix mode, on a pixel: pen 0x0F0F0F... over destination 0x333333.
TEST_F(ShapeTest, AllSixteenMixModesOnAPixel) {
    // In binary 00001111 and 00110011, so each pairing of a pen bit with a destination bit occurs
    // and no two modes give the same result.
    const DWORD p = 0x0F, d = 0x33;
    const std::function<DWORD(DWORD, DWORD)> modes[16] = {
        [](DWORD, DWORD) { return 0u; },                // R2_BLACK
        [](DWORD pp, DWORD dd) { return ~(pp | dd); },  // R2_NOTMERGEPEN
        [](DWORD pp, DWORD dd) { return ~pp & dd; },    // R2_MASKNOTPEN
        [](DWORD pp, DWORD) { return ~pp; },            // R2_NOTCOPYPEN
        [](DWORD pp, DWORD dd) { return pp & ~dd; },    // R2_MASKPENNOT
        [](DWORD, DWORD dd) { return ~dd; },            // R2_NOT
        [](DWORD pp, DWORD dd) { return pp ^ dd; },     // R2_XORPEN
        [](DWORD pp, DWORD dd) { return ~(pp & dd); },  // R2_NOTMASKPEN
        [](DWORD pp, DWORD dd) { return pp & dd; },     // R2_MASKPEN
        [](DWORD pp, DWORD dd) { return ~(pp ^ dd); },  // R2_NOTXORPEN
        [](DWORD, DWORD dd) { return dd; },             // R2_NOP
        [](DWORD pp, DWORD dd) { return ~pp | dd; },    // R2_MERGENOTPEN
        [](DWORD pp, DWORD) { return pp; },             // R2_COPYPEN
        [](DWORD pp, DWORD dd) { return pp | ~dd; },    // R2_MERGEPENNOT
        [](DWORD pp, DWORD dd) { return pp | dd; },     // R2_MERGEPEN
        [](DWORD, DWORD) { return 0xFFu; },             // R2_WHITE
    };
    // All three channels hold the same byte, so one calculation on a byte serves for the whole
    // pixel.
    UsePen(PS_SOLID, 1, RGB(p, p, p));
    for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
        SCOPED_TRACE(mode);
        SetPixel(dc_, 3, 3, RGB(d, d, d));
        SetROP2(dc_, mode);
        // The end is excluded, so this line draws the single pixel (3, 3).
        MoveToEx(dc_, 3, 3, nullptr);
        LineTo(dc_, 4, 3);
        // Modes count from 1, hence the index. The mask drops the upper bits that ~ sets; for
        // R2_XORPEN, 0x0F ^ 0x33 gives 0x3C.
        BYTE want = static_cast<BYTE>(modes[mode - 1](p, d) & 0xFF);
        EXPECT_EQ(GetPixel(dc_, 3, 3), RGB(want, want, want));
    }
}

TEST_F(ShapeTest, MixModeAppliesToBrushFillsButNotToFillRect) {
    UsePen(PS_SOLID, 1, kBlack);
    UseBrush(kBlack);
    SetROP2(dc_, R2_NOT);
    PatBlt(dc_, 0, 0, 16, 16, BLACKNESS);
    Rectangle(dc_, 0, 0, 4, 4);
    // R2_NOT ignores the colours of pen and brush and inverts the black background, so outline and
    // inside both turn white.
    EXPECT_EQ(Count(kWhite), 16);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{8, 8, 10, 10};
    FillRect(dc_, &r, red);
    DeleteObject(red);
    // Had the mix mode applied to FillRect, these four pixels would be inverted black, that is
    // white, and not red.
    EXPECT_EQ(Count(kRed), 4);
}

TEST_F(ShapeTest, XorDrawingTwiceRestores) {
    PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
    // The dark patch gives the outline two different backgrounds to restore.
    PatBlt(dc_, 4, 4, 6, 3, BLACKNESS);
    std::vector<std::string> before = Picture();
    // Over white, each channel is XORed with 255: 192, 63, 63 becomes 63, 192, 192, which Picture
    // shows as '?'. The second pass brings back 255.
    UsePen(PS_SOLID, 4, RGB(192, 63, 63));
    SetROP2(dc_, R2_XORPEN);
    POINT outline[] = {{2, 2}, {13, 3}, {12, 13}, {3, 12}};
    UseNullBrush();
    Polygon(dc_, outline, 4);
    EXPECT_NE(Picture(), before);
    Polygon(dc_, outline, 4);
    EXPECT_EQ(Picture(), before);
}

TEST_F(ShapeTest, StarFillDependsOnPolyFillMode) {
    const POINT star[] = {{8, 0}, {13, 15}, {0, 5}, {16, 5}, {3, 15}};
    SelectObject(dc_, GetStockObject(NULL_PEN));
    UseBrush(kRed);
    // The setter returns the previous mode, so this also checks that a new DC starts with
    // ALTERNATE.
    EXPECT_EQ(SetPolyFillMode(dc_, ALTERNATE), ALTERNATE);
    Polygon(dc_, star, 5);
    EXPECT_EQ(GetPixel(dc_, 8, 8), kWhite);
    EXPECT_EQ(GetPixel(dc_, 8, 2), kRed);
    PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
    SetPolyFillMode(dc_, WINDING);
    Polygon(dc_, star, 5);
    EXPECT_EQ(GetPixel(dc_, 8, 8), kRed);
    EXPECT_EQ(GetPixel(dc_, 8, 2), kRed);
}

TEST_F(ShapeTest, PolygonOutlineCoversAllEdges) {
    UsePen(PS_SOLID, 1, kBlack);
    UseBrush(kRed);
    POINT square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    Polygon(dc_, square, 4);
    // Polygon draws through its points, so column 5 and row 5 are included, where Rectangle would
    // stop before them. Of the 25 pixels, 16 are edge and 9 inside.
    EXPECT_TRUE(SameRect(Ink(), RECT{1, 1, 6, 6}));
    EXPECT_EQ(Count(kRed), 9);
    EXPECT_EQ(Count(kBlack), 16);
}

TEST_F(ShapeTest, FocusRectangleXorsDotsAndRestores) {
    RECT r{2, 2, 8, 6};
    ASSERT_TRUE(DrawFocusRect(dc_, &r));
    // Dots fall where x + y is even: 2, 4, 6 in row 2 and 3, 5, 7 in row 5.
    EXPECT_EQ(Picture(10, 7),
              (std::vector<std::string>{"..........", "..........", "..#.#.#...", ".......#..",
                                        "..#.......", "...#.#.#..", ".........."}));
    DrawFocusRect(dc_, &r);
    // XOR undoes itself, so a second call at the same place removes the frame from all 16 x 16
    // pixels.
    EXPECT_EQ(Count(kWhite), 256);
}

TEST_F(ShapeTest, FrameAndInvertRect) {
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT r{1, 1, 5, 4};
    ASSERT_TRUE(FrameRect(dc_, &r, black));
    EXPECT_EQ(Picture(6, 5),
              (std::vector<std::string>{"......", ".####.", ".#..#.", ".####.", "......"}));
    RECT all{0, 0, 6, 5};
    InvertRect(dc_, &all);
    EXPECT_EQ(Picture(6, 5),
              (std::vector<std::string>{"######", "#....#", "#.##.#", "#....#", "######"}));
    RECT backwards{5, 1, 1, 4};
    EXPECT_EQ(FrameRect(dc_, &backwards, black), 0);
}

TEST_F(ShapeTest, FillRectTakesSystemColourIndexes) {
    RECT r{0, 0, 2, 2};
    FillRect(dc_, &r, reinterpret_cast<HBRUSH>(6));  // no provider: nothing drawn
    EXPECT_EQ(Count(kWhite), 256);
    SetSystemColourBrushProvider([](int index) {
        // The handle value is the index plus one, so 6 must arrive here as 5. Passing 6 on would
        // pick the white brush and leave the count of black at 0.
        return static_cast<HBRUSH>(GetStockObject(index == 5 ? BLACK_BRUSH : WHITE_BRUSH));
    });
    FillRect(dc_, &r, reinterpret_cast<HBRUSH>(6));  // COLOR_WINDOW + 1
    EXPECT_EQ(Count(kBlack), 4);
    // The provider is global and would otherwise still answer in later tests.
    SetSystemColourBrushProvider(nullptr);
}

TEST_F(ShapeTest, DottedPenGapsFollowTheBackgroundMode) {
    UsePen(PS_DOT, 1, kBlack);
    SetBkColor(dc_, kRed);
    SetBkMode(dc_, OPAQUE);
    MoveToEx(dc_, 0, 1, nullptr);
    LineTo(dc_, 12, 1);
    SetBkMode(dc_, TRANSPARENT);
    MoveToEx(dc_, 0, 3, nullptr);
    LineTo(dc_, 12, 3);
    std::vector<std::string> p = Picture(13, 4);
    // Dashes and gaps are three pixels each, and OPAQUE paints the gaps in the background colour.
    // The last character is the excluded end point at x = 12.
    EXPECT_EQ(p[1], "###rrr###rrr.");
    EXPECT_EQ(p[3], "###...###....");
}

TEST_F(ShapeTest, ShapesFollowTheWindowOriginAndClip) {
    // Device coordinates are logical ones minus the origin, so (0, 0) lands on (4, 2).
    SetWindowOrgEx(dc_, -4, -2, nullptr);
    UsePen(PS_SOLID, 1, kBlack);
    UseNullBrush();
    Rectangle(dc_, 0, 0, 3, 3);
    // Put back before measuring, because the GetPixel calls behind Ink take logical coordinates
    // too.
    SetWindowOrgEx(dc_, 0, 0, nullptr);
    EXPECT_TRUE(SameRect(Ink(), RECT{4, 2, 7, 5}));
    PatBlt(dc_, 0, 0, 16, 16, WHITENESS);
    IntersectClipRect(dc_, 0, 0, 5, 16);
    MoveToEx(dc_, -100, 7, nullptr);
    LineTo(dc_, 100, 7);
    // The clip must go before Ink looks at the canvas, since GetPixel cannot read outside the clip
    // region.
    SelectClipRgn(dc_, nullptr);
    EXPECT_TRUE(SameRect(Ink(), RECT{0, 7, 5, 8}));
}

TEST_F(ShapeTest, HugeShapesDrawOnlyWhatCanBeSeen) {
    UsePen(PS_SOLID, 1, kBlack);
    UseBrush(kRed);
    ASSERT_TRUE(Rectangle(dc_, -100000000, 4, 100000000, 100000000));
    // Centred on (0, 0), the ellipse covers the whole canvas, and its outline is far out of view.
    // It paints over the white rows and the black top edge that the rectangle left.
    ASSERT_TRUE(Ellipse(dc_, -100000000, -100000000, 100000000, 100000000));
    EXPECT_EQ(Count(kRed), 256);
}

// Each report overwrites it, so it holds the most recent damage.
RECT g_damage{0, 0, 0, 0};

TEST(ScreenShapes, WindowDcDrawsAtItsOriginInsideItsVisibleRegionAndReportsDamage) {
    ASSERT_TRUE(SetDisplaySize(64, 48));
    Region visible(RECT{10, 10, 30, 30});
    HDC dc = CreateScreenSurfaceDC(nullptr, POINT{10, 10}, &visible);
    ASSERT_NE(dc, nullptr);
    SetScreenDamageListener([](const RECT& r) { g_damage = r; });
    SelectObject(dc, GetStockObject(WHITE_BRUSH));  // the screen starts black
    // In screen coordinates this runs from 5 to 60. Its black outline lies outside the visible 10
    // to 30, so just the white fill shows, and the damage must be cut to the same bounds.
    Rectangle(dc, -5, -5, 50, 50);
    SetScreenDamageListener(nullptr);
    std::shared_ptr<Surface> screen = ScreenSurface();
    // PixelValue returns the stored format, so the colour is converted to that before comparing.
    DWORD white = screen->ValueOf(RGB(255, 255, 255));
    EXPECT_EQ(screen->PixelValue(10, 10), white);
    EXPECT_EQ(screen->PixelValue(29, 29), white);
    EXPECT_NE(screen->PixelValue(30, 30), white);
    EXPECT_NE(screen->PixelValue(9, 10), white);
    EXPECT_EQ(g_damage.left, 10);
    EXPECT_EQ(g_damage.top, 10);
    EXPECT_EQ(g_damage.right, 30);
    EXPECT_EQ(g_damage.bottom, 30);
    DeleteDC(dc);
}

TEST_F(ShapeTest, LineDdaVisitsTheLinePixels) {
    std::vector<POINT> seen;
    auto proc = [](int x, int y, LPARAM data) {
        // The data argument carries the vector's address, which lets the callback do without
        // captures.
        reinterpret_cast<std::vector<POINT>*>(data)->push_back(POINT{x, y});
    };
    ASSERT_TRUE(LineDDA(0, 0, 4, 2, proc, reinterpret_cast<LPARAM>(&seen)));
    // Four steps along x, with the end (4, 2) left out. At x = 1 the exact y is 0.5, and the
    // expected pixel is the one with y = 0.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].x, 1);
    EXPECT_EQ(seen[1].y, 0);
    EXPECT_EQ(seen[2].y, 1);
}

TEST_F(ShapeTest, InvalidHandlesFail) {
    HDC bogus = reinterpret_cast<HDC>(0x1234);
    EXPECT_FALSE(LineTo(bogus, 1, 1));
    EXPECT_FALSE(Rectangle(bogus, 0, 0, 1, 1));
    RECT r{0, 0, 1, 1};
    EXPECT_EQ(FillRect(bogus, &r, nullptr), 0);
    EXPECT_EQ(FillRect(dc_, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace win
