// Painting on the one screen surface: clipping by overlapping windows and
// children, repaint after uncovering, update regions, BeginPaint, the
// caption frame, the interactive move and screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "headless_screen_fixture.h"
#include "platform/gdi/shape.h"
#include "platform/user/user.h"

namespace win {
namespace {

// The tests put windows on a small headless screen, pump messages and read single pixels back to
// see who painted where. Background colours come from the class brushes, since PaintProc draws
// nothing itself and only records the paint rectangle, the erase flag and a count in globals.
// Mouse and key input is queued first and takes effect when PumpMessages runs, so pixels and
// positions are checked only after pumping. The fixture resets the paint count and the frame log,
// and tests reset the count again when they need to measure from a later point.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

int g_paints = 0;
RECT g_last_paint{};
BOOL g_last_erase = FALSE;
std::vector<UINT> g_frame_log;

// The frame messages are logged and then passed on, because the default handling does the real
// work: it runs the move or size loop and destroys the window on WM_CLOSE. WM_PAINT is answered
// with BeginPaint and EndPaint, which validates the window. BeginPaint also has the background
// erased, so ps.fErase tells whether that is still left to do.
LRESULT PaintProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_ENTERSIZEMOVE || message == WM_EXITSIZEMOVE || message == WM_CLOSE ||
        message == WM_SYSCOMMAND) {
        g_frame_log.push_back(message);
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        ++g_paints;
        g_last_paint = ps.rcPaint;
        g_last_erase = ps.fErase;
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

class PaintTest : public HeadlessScreenTest {
  protected:
    PaintTest() : HeadlessScreenTest(400, 300) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        red_ = CreateSolidBrush(kRed);
        blue_ = CreateSolidBrush(kBlue);
        Register("Red", red_);
        Register("Blue", blue_);
        Register("NoBrush", nullptr);
        g_paints = 0;
        g_frame_log.clear();
    }
    // The brushes are deleted after the base teardown, because the registered classes refer to
    // them as backgrounds.
    void TearDown() override {
        HeadlessScreenTest::TearDown();
        DeleteObject(red_);
        DeleteObject(blue_);
    }
    void Register(const char* name, HBRUSH brush) { RegisterTestClass(name, PaintProc, brush); }
    // The rectangle gives edges, not a size: {60, 60, 160, 160} becomes a 100 by 100 window at
    // (60, 60). For a child the edges are relative to the parent's client area.
    HWND Make(const char* cls, DWORD style, RECT r, HWND parent = nullptr, DWORD ex = 0) {
        return CreateWindowExA(ex, cls, "Caption", style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent, nullptr, nullptr, nullptr);
    }
    // Reads the composed screen, so the result is whatever window is visible at that point.
    COLORREF At(int x, int y) const { return screen_->ScreenPixel(x, y); }
    HBRUSH red_ = nullptr;
    HBRUSH blue_ = nullptr;
};

TEST_F(PaintTest, OverlappingWindowsClipEachOther) {
    HWND below = Make("Red", WS_POPUP | WS_VISIBLE, {10, 10, 110, 110});
    // Created later, so it lies above the red window. They share the square from 60 to 110, which
    // is where (80, 80) is sampled.
    Make("Blue", WS_POPUP | WS_VISIBLE, {60, 60, 160, 160});
    PumpMessages();
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(80, 80), kBlue);
    EXPECT_EQ(At(150, 150), kBlue);
    EXPECT_EQ(At(5, 5), GetSysColor(COLOR_DESKTOP));
    HDC hdc = GetDC(below);
    HBRUSH green = CreateSolidBrush(kGreen);
    // Covers the whole client area of the lower window, screen 10 to 110. So (105, 20) turns
    // green, (115, 20) is outside, and (80, 80) is cut out of the DC's clip region by the window
    // above.
    RECT all{0, 0, 100, 100};
    FillRect(hdc, &all, green);
    ReleaseDC(below, hdc);
    DeleteObject(green);
    EXPECT_EQ(At(20, 20), kGreen);
    EXPECT_EQ(At(80, 80), kBlue);  // the window above keeps its pixels
    EXPECT_EQ(At(105, 20), kGreen);
    EXPECT_EQ(At(115, 20), GetSysColor(COLOR_DESKTOP));  // nothing outside the window
}

TEST_F(PaintTest, UncoveredWindowsAreRepainted) {
    Make("Red", WS_POPUP | WS_VISIBLE, {10, 10, 110, 110});
    HWND top = Make("Blue", WS_POPUP | WS_VISIBLE, {60, 60, 160, 160});
    PumpMessages();
    // Hiding exposes part of the red window and some bare desktop. The pump is needed for the red
    // window to receive its WM_PAINT and fill the gap.
    ShowWindow(top, SW_HIDE);
    PumpMessages();
    EXPECT_EQ(At(80, 80), kRed);
    EXPECT_EQ(At(150, 150), GetSysColor(COLOR_DESKTOP));
    // Hiding the active window activated (and raised) the other one, so
    // the window comes back behind it.
    ShowWindow(top, SW_SHOWNA);
    PumpMessages();
    EXPECT_EQ(At(80, 80), kRed);
    EXPECT_EQ(At(150, 150), kBlue);
    // The point (150, 120) lay in the blue window's old place, and neither the red window nor the
    // new place covers it, so it must show the desktop.
    MoveWindow(top, 200, 150, 100, 100, TRUE);
    PumpMessages();
    EXPECT_EQ(At(80, 80), kRed);
    EXPECT_EQ(At(150, 120), GetSysColor(COLOR_DESKTOP));
    EXPECT_EQ(At(250, 200), kBlue);
}

TEST_F(PaintTest, OwnedWindowsStayInFrontOfTheirOwner) {
    HWND owner = Make("Red", WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    HWND owned = CreateWindowExA(0, "Blue", "", WS_POPUP | WS_VISIBLE, 20, 20, 50, 50, owner,
                                 nullptr, nullptr, nullptr);
    // Created last, so it starts in front of both others, and the click has to change that order.
    HWND other = Make("NoBrush", WS_POPUP | WS_VISIBLE, {10, 10, 100, 100});
    PumpMessages();
    // Only the owner covers (200, 150): the owned window ends at 70 and the other one at 100.
    // Raising the owner takes its owned window along in front, which leaves the third window last.
    screen_->Click(200, 150);  // activates (and raises) the owner
    PumpMessages();
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetTopWindow(nullptr), owned);
    EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
    EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
    EXPECT_EQ(At(30, 30), kBlue);
    EXPECT_EQ(At(90, 90), kRed);
}

TEST_F(PaintTest, MovedWindowKeepsItsPixels) {
    // Without a class brush nothing refills the client area, so the green pixel can only survive
    // the move by being copied.
    HWND w = Make("NoBrush", WS_POPUP | WS_VISIBLE, {10, 10, 60, 60});
    PumpMessages();
    HDC hdc = GetDC(w);
    // Client (5, 5) is screen (15, 15) now and (105, 105) once the window stands at (100, 100).
    SetPixel(hdc, 5, 5, kGreen);
    ReleaseDC(w, hdc);
    // Reset after the first paint, so that only paints caused by the move are counted.
    g_paints = 0;
    MoveWindow(w, 100, 100, 50, 50, TRUE);
    PumpMessages();
    EXPECT_EQ(At(105, 105), kGreen);
    EXPECT_EQ(g_paints, 0);  // nothing of it was newly uncovered
}

TEST_F(PaintTest, ClipChildrenKeepsChildPixels) {
    struct Case {
        DWORD parent_style;
        COLORREF child_pixel;
    };
    // The same fill through the parent's DC runs twice. With WS_CLIPCHILDREN the child's area is
    // excluded and stays blue; without it the fill goes over the child and leaves green.
    const Case cases[] = {{WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kBlue},
                          {WS_POPUP | WS_VISIBLE, kGreen}};
    for (const Case& c : cases) {
        HWND parent = Make("Red", c.parent_style, {0, 0, 200, 200});
        HWND child = Make("Blue", WS_CHILD | WS_VISIBLE, {50, 50, 100, 100}, parent);
        PumpMessages();
        // Checks that the child really painted itself, otherwise the pixel after the fill would
        // prove nothing.
        ASSERT_EQ(At(60, 60), kBlue);
        HDC hdc = GetDC(parent);
        HBRUSH green = CreateSolidBrush(kGreen);
        RECT all{0, 0, 200, 200};
        FillRect(hdc, &all, green);
        ReleaseDC(parent, hdc);
        DeleteObject(green);
        EXPECT_EQ(At(60, 60), c.child_pixel);
        EXPECT_EQ(At(10, 10), kGreen);
        DestroyWindow(child);
        DestroyWindow(parent);
    }
}

TEST_F(PaintTest, SiblingsClipOnlyWithClipSiblings) {
    HWND parent = Make("Red", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 200, 200});
    Make("NoBrush", WS_CHILD | WS_VISIBLE, {50, 50, 150, 150}, parent);  // older: above
    // The overlap with the older sibling is the square from 50 to 100. The fill below covers all
    // of this window, so (60, 60) is kept from turning green only by WS_CLIPSIBLINGS.
    HWND lower = Make("Blue", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, {10, 10, 100, 100}, parent);
    PumpMessages();
    HDC hdc = GetDC(lower);
    HBRUSH green = CreateSolidBrush(kGreen);
    RECT all{0, 0, 90, 90};
    FillRect(hdc, &all, green);
    ReleaseDC(lower, hdc);
    DeleteObject(green);
    EXPECT_EQ(At(20, 20), kGreen);
    // The sibling has no brush, so no exact colour can be expected here, only that it is not
    // green.
    EXPECT_NE(At(60, 60), kGreen);  // the sibling above is left alone
}

TEST_F(PaintTest, UpdateRegionsAndBeginPaint) {
    HWND w = Make("Red", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    PumpMessages();
    RECT r{};
    // FALSE means that the update region is empty, because the first paint has validated the whole
    // window.
    EXPECT_FALSE(GetUpdateRect(w, &r, FALSE));
    RECT part{10, 20, 30, 40};
    InvalidateRect(w, &part, TRUE);
    EXPECT_TRUE(GetUpdateRect(w, &r, FALSE));
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 40);
    // The count starts again here and then runs on: 1 after the partial paint, still 1 after the
    // validated invalidation, 2 after UpdateWindow.
    g_paints = 0;
    PumpMessages();
    EXPECT_EQ(g_paints, 1);
    EXPECT_EQ(g_last_paint.left, 10);
    EXPECT_EQ(g_last_paint.top, 20);
    EXPECT_EQ(g_last_paint.right, 30);
    EXPECT_FALSE(g_last_erase);  // the class brush erased it
    InvalidateRect(w, nullptr, FALSE);
    // Validating before the pump empties the update region again, so no WM_PAINT is produced.
    ValidateRect(w, nullptr);
    PumpMessages();
    EXPECT_EQ(g_paints, 1);
    InvalidateRect(w, nullptr, FALSE);
    // UpdateWindow sends WM_PAINT straight to the window procedure, so the count rises without a
    // pump.
    UpdateWindow(w);
    EXPECT_EQ(g_paints, 2);
    HWND bare = Make("NoBrush", WS_POPUP | WS_VISIBLE, {200, 0, 250, 50});
    PumpMessages();
    InvalidateRect(bare, nullptr, TRUE);
    PumpMessages();
    EXPECT_TRUE(g_last_erase);  // no brush: the application must erase
}

TEST_F(PaintTest, CaptionShowsActivation) {
    HWND a = Make("Red", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {10, 10, 210, 110});
    PumpMessages();
    EXPECT_EQ(At(60, 15), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(At(60, 50), kRed);
    EXPECT_EQ(At(10, 60), GetSysColor(COLOR_3DLIGHT));  // outer edge of the frame
    // Creating a visible popup activates it, so the first window has to redraw its caption in the
    // inactive colour.
    Make("Blue", WS_POPUP | WS_VISIBLE, {300, 200, 350, 250});
    PumpMessages();
    EXPECT_NE(GetActiveWindow(), a);
    EXPECT_EQ(At(60, 15), GetSysColor(COLOR_INACTIVECAPTION));
}

TEST_F(PaintTest, DraggingTheCaptionMovesTheWindow) {
    HWND w = Make("Red", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {10, 10, 210, 110});
    PumpMessages();
    // All the input is queued before the pump, because the move runs in its own message loop
    // inside the default handling and returns only when the drag ends. From (60, 15) to (110, 55)
    // is 50 across and 40 down, which takes the corner from (10, 10) to (60, 50).
    screen_->MoveMouse(60, 15);
    screen_->PressButton();
    screen_->MoveMouse(80, 30);
    screen_->MoveMouse(110, 55);
    screen_->ReleaseButton();
    PumpMessages();
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(At(60 + 50, 50 + 40), kRed);
    EXPECT_EQ(At(20, 20), GetSysColor(COLOR_DESKTOP));
    // The drag holds the mouse capture and must give it up when it ends.
    EXPECT_EQ(GetCapture(), nullptr);
    // Guards the indexed reads below. The order shows the caption press turning into
    // WM_SYSCOMMAND, which in turn starts the move loop.
    ASSERT_GE(g_frame_log.size(), 3u);
    EXPECT_EQ(g_frame_log[0], WM_SYSCOMMAND);
    EXPECT_EQ(g_frame_log[1], WM_ENTERSIZEMOVE);
    EXPECT_EQ(g_frame_log.back(), WM_EXITSIZEMOVE);
}

TEST_F(PaintTest, DraggingASizingEdgeResizes) {
    HWND w = Make("Red", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, {10, 10, 210, 110});
    PumpMessages();
    // The point is 2 pixels inside the corner (210, 110), within the sizing frame. The drag then
    // adds 50 and 30, giving a right edge of 260 and a bottom of 140.
    ASSERT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(208, 108)), HTBOTTOMRIGHT);
    screen_->MoveMouse(208, 108);
    screen_->PressButton();
    screen_->MoveMouse(258, 138);
    screen_->ReleaseButton();
    PumpMessages();
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 260);
    EXPECT_EQ(r.bottom, 140);
    EXPECT_EQ(At(240, 120), kRed);  // the new part was painted
    // The left edge is now the one that moves, so the minimum width has to be kept by stopping
    // that edge and not by pushing the right one.
    ASSERT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(11, 60)), HTLEFT);
    screen_->MoveMouse(11, 60);
    screen_->PressButton();
    screen_->MoveMouse(300, 60);  // past the right edge: no narrower than the minimum
    screen_->ReleaseButton();
    PumpMessages();
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_EQ(r.right, 260);  // the right edge stays
}

TEST_F(PaintTest, EscapePutsTheWindowBack) {
    HWND w = Make("Red", WS_POPUP | WS_CAPTION | WS_VISIBLE, {10, 10, 210, 110});
    PumpMessages();
    screen_->MoveMouse(60, 15);
    screen_->PressButton();
    screen_->MoveMouse(160, 115);
    // Escape comes while the button is still down, after a move of 100 in both directions. It
    // cancels the drag, so the window must be back at (10, 10) and the later release has nothing
    // left to drop.
    screen_->TypeKey(VK_ESCAPE);
    screen_->ReleaseButton();
    PumpMessages();
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 10);
}

TEST_F(PaintTest, CloseButtonAndGreyedClose) {
    HWND w = Make("Red", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {10, 10, 210, 110});
    PumpMessages();
    // The close button sits at the right end of the caption.
    const POINT close{210 - 3 - 2 - 8, 10 + 3 + 8};
    // The point works out as (197, 21).
    ASSERT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)), HTCLOSE);
    EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(60, 15)), HTCAPTION);
    // The same spot answers HTLEFT in the sizing test, but this window has no WS_THICKFRAME, so
    // its edge is a plain border.
    EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(11, 60)), HTBORDER);
    EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(60, 60)), HTCLIENT);
    HMENU menu = GetSystemMenu(w, FALSE);
    ASSERT_NE(menu, nullptr);
    // EnableMenuItem returns the state before the call, so this one reports enabled and the later
    // one greyed. An id that is not in the menu gives -1.
    EXPECT_EQ(EnableMenuItem(menu, static_cast<UINT>(SC_CLOSE), MF_BYCOMMAND | MF_GRAYED),
              static_cast<int>(MF_ENABLED));
    // With SC_CLOSE greyed, the click on the button must leave the window alive.
    screen_->Click(close.x, close.y);
    PumpMessages();
    EXPECT_TRUE(IsWindow(w));
    EXPECT_EQ(EnableMenuItem(menu, static_cast<UINT>(SC_CLOSE), MF_BYCOMMAND | MF_ENABLED),
              static_cast<int>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(menu, 12345, MF_BYCOMMAND), -1);
    // Virtual time stands still between the two clicks at the same point, so without this step
    // they could count as a double click.
    screen_->AdvanceClock(1000);  // not a double click
    screen_->Click(close.x, close.y);
    PumpMessages();
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(PaintTest, ScreenshotIsAPngFile) {
    Make("Red", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    PumpMessages();
    const std::string path = ::testing::TempDir() + "pw_user_paint_shot.png";
    ASSERT_TRUE(screen_->SaveScreenshot(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    // Zeroed first, so a missing or short file fails the comparison. The letters begin at the
    // second byte of the PNG signature.
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove(path.c_str());
}

TEST_F(PaintTest, PalettedDisplayShowsTheSameColours) {
    // Replaces the fixture's screen with a 200 by 100 one at 8 bits per pixel. The class is
    // registered under a new name, and pure red must still read back as the same COLORREF.
    screen_ = StartHeadless(200, 100, 8);
    ASSERT_NE(screen_, nullptr);
    Register("Red8", red_);
    Make("Red8", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    PumpMessages();
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 200);
}

}  // namespace
}  // namespace win
