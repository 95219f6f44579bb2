// Clipping: clip regions in device coordinates, clip rectangles in logical
// ones, window and viewport origins, the screen DCs of the window system,
// and SaveDC/RestoreDC of all of it.
#include <gtest/gtest.h>

#include <string>

#include "gdi_test_support.h"
#include "platform/gdi/dc.h"

namespace {

using namespace win;
using gdi_test::DibRecipe;
using gdi_test::MemoryDC;

// Restricts drawing by clip regions, clip rectangles and origins, then looks at which pixels were
// painted. The fixture holds a 10 x 10 bitmap with a white brush selected; a test sets up a clip,
// calls Fill to paint far past the edges, and compares Picture with rows of text. The save and
// restore test checks the DC's attributes through their getters. The screen test works without the
// fixture and reads single pixels through both a screen DC and a window DC.
class ClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        white_ = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        SelectObject(dest_.dc(), white_);
    }
    // The 10 x 10 bitmap as rows of '#' (painted) and '.'.
    std::string Picture() const {
        std::string out;
        for (int i = 0; i < 100; ++i) {
            // The mask drops the top byte, which carries no colour in this format.
            out += (dest_.pixels32()[i] & 0xFFFFFF) != 0 ? '#' : '.';
            // Each row takes 11 characters with its newline, so 22 characters are two rows and 33
            // are three.
            if (i % 10 == 9) out += '\n';
        }
        return out;
    }
    // The rectangle reaches from -100 to 200 in logical units, so it covers the whole bitmap under
    // the origins used here and only the clip limits what is painted.
    void Fill() { PatBlt(dest_.dc(), -100, -100, 300, 300, PATCOPY); }

    MemoryDC dest_{DibRecipe{}};
    HBRUSH white_ = nullptr;
};

TEST_F(ClipTest, ClipRegionIsInDeviceCoordinatesClipRectInLogicalOnes) {
    SetWindowOrgEx(dest_.dc(), -2, -1, nullptr);  // logical (0, 0) is pixel (2, 1)
    HRGN rgn = CreateRectRgn(0, 0, 3, 2);         // device pixels
    EXPECT_EQ(SelectClipRgn(dest_.dc(), rgn), SIMPLEREGION);
    Fill();
    EXPECT_EQ(Picture().substr(0, 22), "###.......\n###.......\n");
    // The first picture must be wiped, or its pixels would show up in the second one.
    for (int i = 0; i < 100; ++i)
        dest_.pixels32()[i] = 0;

    // A null region removes the clip; the whole bitmap remains, which is again a simple region.
    EXPECT_EQ(SelectClipRgn(dest_.dc(), nullptr), SIMPLEREGION);
    // With the origin at (-2, -1) this is pixels 2 .. 4 by 1 .. 2.
    EXPECT_EQ(IntersectClipRect(dest_.dc(), 0, 0, 3, 2), SIMPLEREGION);  // logical
    Fill();
    EXPECT_EQ(Picture().substr(0, 33), "..........\n..###.....\n..###.....\n");
    RECT box;
    // The box comes back in logical units: the pixel rectangle (2, 1, 5, 3) reads as (0, 0, 3, 2).
    EXPECT_EQ(GetClipBox(dest_.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 3);
    EXPECT_EQ(box.bottom, 2);
    DeleteObject(rgn);
}

TEST_F(ClipTest, ExcludeAndExtSelectBuildOnTheCurrentClip) {
    // Cutting 2 .. 7 out of the middle leaves a frame, which one rectangle cannot describe.
    EXPECT_EQ(ExcludeClipRect(dest_.dc(), 2, 2, 8, 8), COMPLEXREGION);
    HRGN top_rows = CreateRectRgn(0, 0, 10, 3);
    // ANDing with rows 0 to 2 keeps two full rows and the one that already has the gap.
    EXPECT_EQ(ExtSelectClipRgn(dest_.dc(), top_rows, RGN_AND), COMPLEXREGION);
    Fill();
    EXPECT_EQ(Picture(),
              "##########\n"
              "##########\n"
              "##......##\n"
              "..........\n"
              "..........\n"
              "..........\n"
              "..........\n"
              "..........\n"
              "..........\n"
              "..........\n");
    // A null region is accepted only with RGN_COPY, where it means no clip; there is nothing to
    // AND with here.
    EXPECT_EQ(ExtSelectClipRgn(dest_.dc(), nullptr, RGN_AND), ERROR);
    DeleteObject(top_rows);
}

TEST_F(ClipTest, SaveAndRestoreBringBackClipOriginObjectsAndColours) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Level 1 holds the untouched state, and the second SaveDC holds the state after the changes
    // below.
    const int level = SaveDC(dest_.dc());
    EXPECT_EQ(level, 1);
    SelectObject(dest_.dc(), red);
    SetTextColor(dest_.dc(), RGB(1, 2, 3));
    SetBkMode(dest_.dc(), TRANSPARENT);
    SetROP2(dest_.dc(), R2_XORPEN);
    SetWindowOrgEx(dest_.dc(), 4, 4, nullptr);
    SetBrushOrgEx(dest_.dc(), 3, 3, nullptr);
    // With the window origin at (4, 4) this leaves just pixel (0, 0).
    IntersectClipRect(dest_.dc(), 4, 4, 5, 5);
    EXPECT_EQ(SaveDC(dest_.dc()), 2);
    SetWindowOrgEx(dest_.dc(), 9, 9, nullptr);
    EXPECT_FALSE(DeleteObject(red)) << "selected in the DC";

    // A negative number counts back from the newest save, so this takes level 2, where the origin
    // was still 4 rather than 9.
    EXPECT_TRUE(RestoreDC(dest_.dc(), -1));  // back to level 1's changes
    POINT org;
    GetWindowOrgEx(dest_.dc(), &org);
    EXPECT_EQ(org.x, 4);
    // A positive number names the level itself. Restoring it also uses it up, so the repeat
    // further down fails.
    EXPECT_TRUE(RestoreDC(dest_.dc(), level));
    GetWindowOrgEx(dest_.dc(), &org);
    EXPECT_EQ(org.x, 0);
    GetBrushOrgEx(dest_.dc(), &org);
    EXPECT_EQ(org.x, 0);
    EXPECT_EQ(GetCurrentObject(dest_.dc(), OBJ_BRUSH), white_);
    EXPECT_EQ(GetTextColor(dest_.dc()), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dest_.dc()), OPAQUE);
    EXPECT_EQ(GetROP2(dest_.dc()), R2_COPYPEN);
    RECT box;
    EXPECT_EQ(GetClipBox(dest_.dc(), &box), SIMPLEREGION);
    // If the one-pixel clip had survived, the right edge would be 1.
    EXPECT_EQ(box.right, 10) << "clip removed again";
    EXPECT_FALSE(RestoreDC(dest_.dc(), 1)) << "nothing saved any more";
    // Restoring level 1 selected the white brush again, which frees the red one for deletion.
    EXPECT_TRUE(DeleteObject(red)) << "no longer selected anywhere";
}

TEST(ScreenDC, WindowDCHasAnOriginAndAVisibleRegion) {
    ASSERT_TRUE(SetDisplaySize(40, 30));
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 40);
    // A black screen gives the pixels that must stay unpainted a known colour.
    SelectObject(screen, GetStockObject(BLACK_BRUSH));
    PatBlt(screen, 0, 0, 40, 30, PATCOPY);

    Region visible(RECT{12, 8, 20, 14});  // surface coordinates
    // Cuts a 2 x 2 hole at (14, 10), so the visible region is no longer a plain rectangle.
    visible = Region::Combine(visible, Region(RECT{14, 10, 16, 12}), Region::Op::Diff);
    // A made-up handle; no window is created in this test.
    auto fake_window = reinterpret_cast<HWND>(std::uintptr_t{0x100});
    HDC window = CreateScreenSurfaceDC(fake_window, POINT{10, 5}, &visible);
    SelectObject(window, GetStockObject(WHITE_BRUSH));
    // Logical (0, 0) is screen (10, 5); the clip region is relative to it.
    HRGN clip = CreateRectRgn(0, 0, 8, 6);
    // Relative to the origin this is screen 10 .. 17 by 5 .. 10. Together with the visible region,
    // only 12 .. 17 by 8 .. 10 without the hole can be painted.
    SelectClipRgn(window, clip);
    PatBlt(window, 0, 0, 100, 100, PATCOPY);
    EXPECT_EQ(GetPixel(screen, 12, 8), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(screen, 17, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(screen, 18, 10), RGB(0, 0, 0)) << "outside the clip region";
    EXPECT_EQ(GetPixel(screen, 14, 10), RGB(0, 0, 0)) << "hole in the visible region";
    EXPECT_EQ(GetPixel(screen, 11, 8), RGB(0, 0, 0)) << "left of the visible region";
    // (2, 3) plus the origin (10, 5) is screen pixel (12, 8), and (4, 5) is (14, 10), inside the
    // hole.
    EXPECT_EQ(GetPixel(window, 2, 3), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(window, 4, 5), CLR_INVALID) << "GetPixel outside the clip";

    // Moving the window moves the drawing; the clip region follows it.
    SetDCOrigin(window, POINT{0, 0});
    // Without a visible region only the clip limits the drawing. It now starts at the screen's
    // corner, so x 7 is the last column painted.
    SetDCVisibleRegion(window, nullptr);
    SetWindowOrgEx(window, 0, 0, nullptr);
    SelectObject(window, GetStockObject(GRAY_BRUSH));
    PatBlt(window, 0, 0, 100, 100, PATCOPY);
    EXPECT_EQ(GetPixel(screen, 7, 5), RGB(128, 128, 128));
    EXPECT_EQ(GetPixel(screen, 8, 5), RGB(0, 0, 0));
    DeleteObject(clip);

    // A new screen size (or depth) moves the DCs onto the new screen.
    ASSERT_TRUE(SetDisplaySize(50, 20));
    SelectClipRgn(window, nullptr);
    PatBlt(window, 0, 0, 100, 100, PATCOPY);
    // The last pixel of the new size, read through a DC obtained before the change, shows that
    // both DCs moved over.
    EXPECT_EQ(GetPixel(screen, 49, 19), RGB(128, 128, 128));
    EXPECT_TRUE(DeleteDC(window));
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

}  // namespace
