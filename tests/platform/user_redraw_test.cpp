// RedrawWindow and its flags, frame painting, GetDCEx regions, scrolling
// and re-parenting.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "headless_screen_fixture.h"
#include "platform/gdi/shape.h"
#include "platform/user/user.h"

namespace win {
namespace {

// The tests provoke invalidation, scrolling, direct drawing and re-parenting on a bordered parent
// with one child, then check paint counts, pixels and rectangles. Proc counts WM_PAINT and
// WM_NCPAINT for each window, and a window that received none reads as 0 from the maps. SetUp
// pumps the first paints and then clears both maps, so counts start from a fully painted state.
// RedrawWindow calls mostly just mark areas, and the counts change once messages are pumped.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

std::map<HWND, int> g_paints;
std::map<HWND, int> g_frames;

// Both messages go on to DefWindowProcA, which validates the window and draws the border. Without
// that, WM_PAINT would return on every pump.
LRESULT Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) ++g_paints[hwnd];
    if (message == WM_NCPAINT) ++g_frames[hwnd];
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

class RedrawTest : public HeadlessScreenTest {
  protected:
    RedrawTest() : HeadlessScreenTest(300, 200) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        brush_ = CreateSolidBrush(kRed);
        RegisterTestClass("Rd", Proc, brush_);
        // WS_BORDER takes 1 pixel on each side, so the client area starts at screen (11, 11) and
        // measures 198 by 148.
        parent_ = CreateWindowExA(0, "Rd", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 10, 200, 150,
                                  nullptr, nullptr, nullptr, nullptr);
        // Placed at client (20, 20), so on the screen it covers 31 to 81 both ways.
        child_ = CreateWindowExA(0, "Rd", "", WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, parent_,
                                 nullptr, nullptr, nullptr);
        PumpMessages();
        g_paints.clear();
        g_frames.clear();
    }
    void TearDown() override {
        HeadlessScreenTest::TearDown();
        DeleteObject(brush_);
    }
    // The rectangle is in the coordinates of the DC passed in, which start at the window corner
    // for a window DC and at the client corner otherwise.
    void Fill(HDC hdc, RECT r, COLORREF colour) {
        HBRUSH b = CreateSolidBrush(colour);
        FillRect(hdc, &r, b);
        DeleteObject(b);
    }

    HBRUSH brush_ = nullptr;
    HWND parent_ = nullptr;
    HWND child_ = nullptr;
};

TEST_F(RedrawTest, ChildrenFollowUnlessTold) {
    struct Case {
        UINT flags;
        int child_paints;
    };
    // The parent has no WS_CLIPCHILDREN at this point, so plain RDW_INVALIDATE spreads to the
    // child just as RDW_ALLCHILDREN does. Only RDW_NOCHILDREN holds it back.
    const Case cases[] = {{RDW_INVALIDATE, 1},
                          {RDW_INVALIDATE | RDW_NOCHILDREN, 0},
                          {RDW_INVALIDATE | RDW_ALLCHILDREN, 1}};
    for (const Case& c : cases) {
        g_paints.clear();
        RedrawWindow(parent_, nullptr, nullptr, c.flags);
        PumpMessages();
        EXPECT_EQ(g_paints[parent_], 1) << c.flags;
        EXPECT_EQ(g_paints[child_], c.child_paints) << c.flags;
    }
    SetWindowLongA(parent_, GWL_STYLE, GetWindowLongA(parent_, GWL_STYLE) | WS_CLIPCHILDREN);
    g_paints.clear();
    InvalidateRect(parent_, nullptr, TRUE);
    PumpMessages();
    EXPECT_EQ(g_paints[child_], 0);  // a WS_CLIPCHILDREN parent keeps its own invalidation
}

TEST_F(RedrawTest, OutsideTheChildLeavesItAlone) {
    // The child ends at client 70, so this rectangle does not touch it.
    RECT far{150, 100, 190, 140};
    InvalidateRect(parent_, &far, TRUE);
    PumpMessages();
    EXPECT_EQ(g_paints[parent_], 1);
    EXPECT_EQ(g_paints[child_], 0);
}

TEST_F(RedrawTest, UpdateNowInternalPaintValidateAndFrame) {
    RedrawWindow(parent_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    EXPECT_EQ(g_paints[parent_], 1);  // painted before returning
    // Asks for a WM_PAINT although nothing is invalid, which raises the count from 1 to 2.
    RedrawWindow(parent_, nullptr, nullptr, RDW_INTERNALPAINT);
    PumpMessages();
    EXPECT_EQ(g_paints[parent_], 2);
    RedrawWindow(parent_, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    // Takes back the invalidation before the pump, so the count stays at 2.
    RedrawWindow(parent_, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    PumpMessages();
    EXPECT_EQ(g_paints[parent_], 2);
    // RDW_FRAME works together with RDW_INVALIDATE and adds a WM_NCPAINT. The pixel at (10, 10) is
    // the corner of the border, outside the client area.
    RedrawWindow(parent_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    PumpMessages();
    EXPECT_EQ(g_frames[parent_], 1);
    EXPECT_EQ(screen_->ScreenPixel(10, 10), GetSysColor(COLOR_WINDOWFRAME));
}

TEST_F(RedrawTest, WindowDCReachesTheFrameAndRegionsLimit) {
    // A window DC has its origin at the window's corner, so this fill also covers the border at
    // screen (10, 10).
    HDC whole = GetWindowDC(parent_);
    Fill(whole, RECT{0, 0, 200, 150}, kGreen);
    ReleaseDC(parent_, whole);
    EXPECT_EQ(screen_->ScreenPixel(10, 10), kGreen);
    HRGN limit = CreateRectRgn(100, 100, 120, 120);  // screen coordinates
    // The DC draws only where the window and the region overlap. The same large fill therefore
    // turns (105, 105) blue and leaves (95, 105) green from before.
    HDC part = GetDCEx(parent_, limit, DCX_INTERSECTRGN);
    Fill(part, RECT{0, 0, 200, 150}, kBlue);
    ReleaseDC(parent_, part);
    EXPECT_EQ(screen_->ScreenPixel(105, 105), kBlue);
    EXPECT_EQ(screen_->ScreenPixel(95, 105), kGreen);
    EXPECT_EQ(GetObjectType(limit), OBJ_REGION);  // the caller's region is left to the caller
    DeleteObject(limit);
    HDC dc = GetDC(parent_);
    EXPECT_EQ(WindowFromDC(dc), parent_);
    ReleaseDC(parent_, dc);
}

TEST_F(RedrawTest, ScrollingMovesPixelsAndInvalidatesTheRest) {
    SetWindowLongA(parent_, GWL_STYLE, GetWindowLongA(parent_, GWL_STYLE) | WS_CLIPCHILDREN);
    // The child must not lie in the area being scrolled, and the pump repaints what hiding it
    // uncovered.
    ShowWindow(child_, SW_HIDE);
    PumpMessages();
    HDC hdc = GetDC(parent_);
    Fill(hdc, RECT{0, 0, 10, 10}, kGreen);
    ReleaseDC(parent_, hdc);
    RECT update{};
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    // The green square moves by (30, 20), to client 30 to 40 across and 20 to 30 down, so client
    // (35, 25) is inside it. What is uncovered is a strip 30 wide on the left and one 20 high at
    // the top. Their bounding box is the whole client area, hence 198 on the right, while the
    // region itself contains (5, 5) but not (100, 100).
    ScrollWindowEx(parent_, 30, 20, nullptr, nullptr, rgn, &update, SW_INVALIDATE);
    // The client area starts 1 pixel inside the border.
    EXPECT_EQ(screen_->ScreenPixel(11 + 35, 11 + 25), kGreen);
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.top, 0);
    EXPECT_EQ(update.right, 198);
    EXPECT_TRUE(PtInRegion(rgn, 5, 5));
    EXPECT_FALSE(PtInRegion(rgn, 100, 100));
    DeleteObject(rgn);
    RECT pending{};
    // SW_INVALIDATE also adds the uncovered strips to the window's own update region, whose
    // bounding box reaches the client bottom at 148.
    EXPECT_TRUE(GetUpdateRect(parent_, &pending, FALSE));
    EXPECT_EQ(pending.bottom, 148);
}

TEST_F(RedrawTest, ReparentingMovesTheChildAcross) {
    HWND other = CreateWindowExA(0, "Rd", "", WS_POPUP | WS_VISIBLE, 220, 10, 70, 70, nullptr,
                                 nullptr, nullptr, nullptr);
    MoveWindow(child_, 5, 5, 20, 20, TRUE);
    // SetParent returns the former parent. The child keeps its position (5, 5) relative to the new
    // parent, whose client area starts at 220, so its left edge lands at 225.
    EXPECT_EQ(SetParent(child_, other), parent_);
    EXPECT_EQ(GetParent(child_), other);
    EXPECT_FALSE(IsChild(parent_, child_));
    RECT r{};
    GetWindowRect(child_, &r);
    EXPECT_EQ(r.left, 225);
    EXPECT_EQ(SetParent(other, child_), nullptr);  // no loops
}

}  // namespace
}  // namespace win
