// Drawing contexts: how each open mode obtains and sizes its context, the
// paint record, clipping, and putting back the objects a context held.
#include "graphics/dc.h"

#include <gtest/gtest.h>

#include "../param_names.h"
#include "graphics/bmp_copy.h"
#include "graphics/bmp_mem.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/font.h"
#include "graphics/pen.h"
#include "headless_fixture.h"

using namespace pw::gfx;

namespace {

using graphics_test::HeadlessFixture;
using graphics_test::PixelAt;

// Adds nothing to the base fixture; it only gives the context tests their own suite name.
class DCTest : public HeadlessFixture {};

TEST_F(DCTest, OpenModesObtainAndSizeTheContext) {
    win::HWND window = MakeWindow(20, 10, 100, 60);
    win::HDC memory = win::CreateCompatibleDC(nullptr);
    // Each row gives the constructor's arguments and the handle, state bits and size expected from
    // them. State 0 goes with a handle the DC did not obtain itself, so closing it has nothing to
    // release.
    struct Case {
        const char* name;
        win::HDC handle;
        win::HWND window;
        std::uint16_t mode;
        bool hasHandle;
        std::uint8_t state;
        int width, height;
    } cases[] = {
        {"nothing asked", nullptr, nullptr, DC::kClientArea, false, 0, 0, 0},
        {"screen", nullptr, nullptr, DC::kScreenWhenNoWindow, true, DC::kReleaseDC, 320, 240},
        {"window", nullptr, window, DC::kClientArea, true, DC::kReleaseDC, 100, 60},
        {"given handle", memory, nullptr, DC::kClientArea, true, 0, 320, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so each context is closed before the next case opens one, and the
        // last is closed before the memory handle is deleted below.
        DC dc(c.handle, c.window, c.mode);
        EXPECT_EQ(dc.Handle() != nullptr, c.hasHandle);
        EXPECT_EQ(dc.State(), c.state);
        EXPECT_EQ(dc.Width(), c.width);
        EXPECT_EQ(dc.Height(), c.height);
        EXPECT_EQ(dc.FullRect(), MakeRect(0, 0, c.width, c.height));
    }
    win::DeleteDC(memory);
    DCScreen screen;
    EXPECT_EQ(screen.Width(), 320);
    EXPECT_EQ(screen.Height(), 240);
}

TEST_F(DCTest, WindowContextDrawsIntoTheWindowOnScreen) {
    win::HWND window = MakeWindow(20, 10, 100, 60);
    {
        DC dc(nullptr, window);
        Brush red(win::RGB(255, 0, 0));
        const Rect area = MakeRect(5, 5, 10, 10);
        PatFill(dc, &red, &area);
    }
    // The window's origin (20, 10) plus the area's (5, 5) gives screen (25, 15), the first filled
    // pixel. The pixel to its left must still match the window's untouched corner.
    EXPECT_EQ(screen_->ScreenPixel(25, 15), win::RGB(255, 0, 0));
    EXPECT_EQ(screen_->ScreenPixel(24, 15), screen_->ScreenPixel(20, 10));
}

class DepthTest : public HeadlessFixture, public ::testing::WithParamInterface<int> {
  protected:
    // Starts at the depth under test instead of calling the base SetUp.
    void SetUp() override { Start(GetParam()); }
};

TEST_P(DepthTest, OnlyThePaletteDisplayMarksContextsPaletteBased) {
    // Depth 4 must answer false as well: few colours alone do not make a display palette based.
    const bool palette = GetParam() == 8;
    DCScreen screen;
    EXPECT_EQ(screen.IsPaletteDevice(), palette);
    DCMem memory(screen);
    EXPECT_EQ(memory.IsPaletteDevice(), palette);
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthTest, ::testing::Values(32, 16, 8, 4), test_names::DepthName);

// The rectangle a BeginPaint context saw, recorded by the window procedure.
Rect gSeenPaintRect;
// These are globals because the window procedure has no access to the fixture. Each WM_PAINT
// overwrites them, so they hold what the latest paint saw.
std::uint8_t gSeenState = 0;
bool gSeenInside = false;
bool gSeenOutside = false;

win::LRESULT PaintingProc(win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                          win::LPARAM lparam) {
    if (message != win::WM_PAINT) return win::DefWindowProcA(hwnd, message, wparam, lparam);
    DC dc(nullptr, hwnd, DC::kBeginPaint);
    gSeenPaintRect = dc.PaintRect();
    gSeenState = dc.State();
    // The paint area covers 10 to 29 on both axes, so this rectangle shares just the pixel (29,
    // 29) with it, which is enough to count as inside.
    gSeenInside = dc.InPaintRect(MakeRect(29, 29, 5, 5));
    gSeenOutside = dc.InPaintRect(MakeRect(0, 0, 10, 10));
    return 0;
}

TEST_F(DCTest, BeginPaintContextKnowsTheAreaToRepaint) {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = PaintingProc;
    wc.lpszClassName = "PaintingWindow";
    ASSERT_NE(win::RegisterClassA(&wc), 0);
    win::HWND window =
        win::CreateWindowExA(0, "PaintingWindow", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 100,
                             80, nullptr, nullptr, nullptr, nullptr);
    // The window is created visible, so any first paint and leftover update area are cleared here.
    // Otherwise the rectangle recorded later could be larger than the one invalidated below.
    win::PumpMessages();
    win::ValidateRect(window, nullptr);
    const win::RECT dirty{10, 10, 30, 30};
    win::InvalidateRect(window, &dirty, 0);
    // UpdateWindow calls the window procedure directly, without going through the queue, so the
    // recorded values are ready when it returns.
    win::UpdateWindow(window);
    EXPECT_EQ(gSeenPaintRect, MakeRect(10, 10, 20, 20));
    EXPECT_EQ(gSeenState, DC::kEndPaint);
    EXPECT_TRUE(gSeenInside);
    EXPECT_FALSE(gSeenOutside);  // it only touches the paint area's left and top edges
    win::RECT left{};
    EXPECT_FALSE(win::GetUpdateRect(window, &left, 0));  // painting was ended
}

TEST_F(DCTest, AnEmptyPaintRectangleAdmitsEverything) {
    DCScreen screen;
    EXPECT_EQ(screen.PaintRect(), MakeRect(0, 0, 0, 0));
    // Without BeginPaint the paint rectangle stays empty, which means no limit rather than nothing
    // to paint: even a rectangle wholly off the screen is admitted.
    EXPECT_TRUE(screen.InPaintRect(MakeRect(-50, -50, 1, 1)));
}

TEST_F(DCTest, ClosingPutsBackThePenBrushAndFontItFound) {
    win::HDC raw = win::CreateCompatibleDC(nullptr);
    // Read before any DC wraps the handle, as these are the objects that must be back at the end.
    const win::HGDIOBJ pen0 = win::GetCurrentObject(raw, win::OBJ_PEN);
    const win::HGDIOBJ brush0 = win::GetCurrentObject(raw, win::OBJ_BRUSH);
    const win::HGDIOBJ font0 = win::GetCurrentObject(raw, win::OBJ_FONT);
    Pen first(win::RGB(255, 0, 0));
    Pen second(win::RGB(0, 255, 0));
    Brush brush(win::RGB(0, 0, 255));
    Font font(nullptr, "Arial", 12, Font::kBold, 0);
    {
        DC dc(raw);
        SelectPen(dc, &first);
        // A second selection must not replace the remembered pen: InitialPen stays pen0 and does
        // not become the first pen.
        SelectPen(dc, &second);
        SelectBrush(dc, &brush);
        SelectFont(dc, &font);
        EXPECT_EQ(win::GetCurrentObject(raw, win::OBJ_PEN), second.Handle());
        EXPECT_EQ(dc.InitialPen(), pen0);
    }
    EXPECT_EQ(win::GetCurrentObject(raw, win::OBJ_PEN), pen0);
    EXPECT_EQ(win::GetCurrentObject(raw, win::OBJ_BRUSH), brush0);
    EXPECT_EQ(win::GetCurrentObject(raw, win::OBJ_FONT), font0);
    // Closing also detaches the drawing objects from the context. They are declared outside the
    // inner scope, so they outlive the DC that had them selected.
    EXPECT_EQ(second.Context(), nullptr);
    EXPECT_EQ(brush.Context(), nullptr);
    EXPECT_EQ(font.Context(), nullptr);
    win::DeleteDC(raw);  // a given handle is not the DC's to delete
}

TEST_F(DCTest, ClipToRectLimitsDrawingUntilRemoved) {
    DCScreen screen;
    BmpMem bitmap(screen, 10, 10);
    ASSERT_TRUE(bitmap.HasDC());
    DC& dc = *bitmap.Context();
    PatFill(dc, nullptr, nullptr, win::WHITENESS);
    // Position (2, 3) and size 4 by 2 cover x 2 to 5 and y 3 to 4, so the black fill may change
    // just 8 of the 100 pixels.
    const Rect clip = MakeRect(2, 3, 4, 2);
    dc.ClipToRect(&clip);
    PatFill(dc, nullptr, nullptr, win::BLACKNESS);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
            EXPECT_EQ(PixelAt(dc.Handle(), x, y), inside ? 0u : 0xFFFFFFu) << x << "," << y;
        }
    }
    dc.ClipToRect(nullptr);
    PatFill(dc, nullptr, nullptr, win::BLACKNESS);
    // This corner lay outside the clip and was still white after the first black fill, so black
    // here shows that the limit is gone.
    EXPECT_EQ(PixelAt(dc.Handle(), 9, 9), 0u);
}

TEST_F(DCTest, RestoreUndoesChangesMadeAfterSave) {
    DCScreen screen;
    DCMem memory(screen);
    const int level = memory.Save();
    // Zero would mean that nothing was saved, leaving Restore no level to return to.
    ASSERT_NE(level, 0);
    win::SetWindowOrgEx(memory.Handle(), 7, 9, nullptr);
    EXPECT_TRUE(memory.Restore(level));
    // Starts away from zero, so a query that fails to write the origin cannot pass for a restored
    // one.
    win::POINT origin{-1, -1};
    win::GetWindowOrgEx(memory.Handle(), &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

}  // namespace
