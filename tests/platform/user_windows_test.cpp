// Classes, creation and destruction sequences, window fields and
// subclassing, the tree and z-order, coordinates, text and placement.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "headless_screen_fixture.h"
#include "platform/kernel/last_error.h"
#include "platform/user/user.h"
#include "platform/user/user_errors.h"

namespace win {
namespace {

// The tests exercise window classes, creation and destruction, the window tree, hit testing and
// placement, and compare the resulting message sequences, handles and coordinates with exact
// expectations. LoggingProc appends selected messages to a shared log together with their window,
// and other globals set how it answers creation and size queries. SetUp restores those answers and
// clears the log, so a test changes only what it needs. Tests usually clear the log again just
// before the call under study, since creating windows fills it too.
struct Seen {
    HWND hwnd;
    UINT message;
};

std::vector<Seen> g_log;
// These globals steer LoggingProc. A nonzero create answer replaces the result of WM_CREATE, and
// FALSE for WM_NCCREATE refuses the window earlier still.
LRESULT g_create_answer = 0;
BOOL g_nccreate_answer = TRUE;
LPVOID g_create_param = nullptr;
// Zero means that LoggingProc sets no limit of its own and leaves the size query to the default
// handling.
LONG g_max_track_width = 0;

// Keeps the log to lifecycle and placement messages, so that painting, activation and text
// messages do not disturb comparisons of whole sequences.
bool Interesting(UINT m) {
    switch (m) {
        case WM_GETMINMAXINFO:
        case WM_NCCREATE:
        case WM_NCCALCSIZE:
        case WM_CREATE:
        case WM_SIZE:
        case WM_MOVE:
        case WM_SHOWWINDOW:
        case WM_DESTROY:
        case WM_NCDESTROY:
        case WM_PARENTNOTIFY:
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED:
            return true;
        default:
            return false;
    }
}

// Logging comes before any answer, so a refused WM_NCCREATE or WM_CREATE is in the log as well.
// The creation parameter is stored only when WM_NCCREATE is accepted. For the size query only the
// maximum tracking width is changed, and the other limits stay as they arrived.
LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (Interesting(message)) g_log.push_back({hwnd, message});
    if (message == WM_NCCREATE) {
        if (!g_nccreate_answer) return FALSE;
        g_create_param = reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams;
    }
    if (message == WM_CREATE && g_create_answer != 0) return g_create_answer;
    if (message == WM_GETMINMAXINFO && g_max_track_width != 0) {
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMaxTrackSize.x = g_max_track_width;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

class WindowsTest : public HeadlessScreenTest {
  protected:
    WindowsTest() : HeadlessScreenTest(800, 600) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        // The 16 is the number of extra bytes for each window, which the window field test fills
        // and runs past.
        RegisterTestClass("LogWnd", LoggingProc, nullptr, 0, 16);
        g_log.clear();
        g_create_answer = 0;
        g_nccreate_answer = TRUE;
        g_max_track_width = 0;
    }
    // The rectangle gives edges, so the default makes a window of 200 by 150 at (10, 20).
    HWND Make(DWORD style, HWND parent = nullptr, RECT r = {10, 20, 210, 170},
              LPVOID param = nullptr) {
        return CreateWindowExA(0, "LogWnd", "Title", style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent, nullptr, nullptr, param);
    }

    // Keeps the order of the log, so the result can be compared directly with an expected sequence
    // for one window.
    std::vector<UINT> MessagesOf(HWND hwnd) const {
        std::vector<UINT> out;
        for (const Seen& s : g_log) {
            if (s.hwnd == hwnd) out.push_back(s.message);
        }
        return out;
    }
};

TEST_F(WindowsTest, CreationSequenceCarriesTheParameter) {
    // Only the address matters: it must come through CREATESTRUCTA unchanged.
    int marker = 0;
    HWND hwnd = Make(WS_OVERLAPPED | WS_CAPTION, nullptr, {10, 20, 210, 170}, &marker);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(g_create_param, &marker);
    const std::vector<UINT> expected{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE,
                                     WM_CREATE,        WM_SIZE,     WM_MOVE};
    EXPECT_EQ(MessagesOf(hwnd), expected);
    char text[16];
    // The returned length does not count the terminating zero.
    EXPECT_EQ(GetWindowTextA(hwnd, text, sizeof(text)), 5);
    EXPECT_STREQ(text, "Title");
}

TEST_F(WindowsTest, RefusedCreationFailsAndCleansUp) {
    struct Case {
        BOOL nccreate;
        LRESULT create;
        std::vector<UINT> tail;
    };
    // Only the end of each sequence is listed. A window refused at WM_NCCREATE never saw WM_CREATE
    // and so gets no WM_DESTROY, while one refused at WM_CREATE goes through both destruction
    // messages.
    const Case cases[] = {
        {FALSE, 0, {WM_NCCREATE, WM_NCDESTROY}},
        {TRUE, -1, {WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        g_nccreate_answer = c.nccreate;
        g_create_answer = c.create;
        EXPECT_EQ(Make(WS_POPUP), nullptr);
        std::vector<UINT> all;
        for (const Seen& s : g_log)
            all.push_back(s.message);
        // Must hold before the slice below, which steps back from the end by the length of the
        // tail.
        ASSERT_GE(all.size(), c.tail.size());
        EXPECT_EQ(
            std::vector<UINT>(all.end() - static_cast<std::ptrdiff_t>(c.tail.size()), all.end()),
            c.tail);
        // The handle was never returned to the caller, so it is taken from the last log entry.
        EXPECT_FALSE(IsWindow(g_log.back().hwnd));
    }
}

TEST_F(WindowsTest, DestroyGoesParentFirstThenFinishesChildrenFirst) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE);
    HWND child = Make(WS_CHILD | WS_VISIBLE, parent, {0, 0, 50, 50});
    HWND grandchild = Make(WS_CHILD | WS_VISIBLE, child, {0, 0, 10, 10});
    // A popup with a parent argument is owned by that window and not a child of it, so it takes
    // its own path when the parent is destroyed.
    HWND owned = Make(WS_POPUP, parent);
    g_log.clear();
    EXPECT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Seen& s : g_log) {
        if (s.message == WM_DESTROY || s.message == WM_NCDESTROY)
            order.push_back({s.hwnd, s.message});
    }
    // The owned window is finished completely first. Then WM_DESTROY runs from the parent down to
    // the grandchild, and WM_NCDESTROY comes back up from the grandchild to the parent.
    const std::vector<std::pair<HWND, UINT>> expected{
        {owned, WM_DESTROY},   {owned, WM_NCDESTROY},    {parent, WM_DESTROY},
        {child, WM_DESTROY},   {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
        {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    for (HWND h : {parent, child, grandchild, owned})
        EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(parent));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

WNDPROC g_original = nullptr;
int g_subclass_calls = 0;
// Handles WM_USER itself and hands everything else to the replaced procedure. That goes through
// g_original, which has to be set before the next message arrives.
LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_USER) {
        ++g_subclass_calls;
        return 7;
    }
    return CallWindowProcA(g_original, hwnd, message, wparam, lparam);
}

TEST_F(WindowsTest, SubclassingAndWindowFields) {
    HWND hwnd = Make(WS_POPUP);
    g_original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    // Setting GWLP_WNDPROC returns the previous procedure, which is what makes passing messages on
    // possible.
    EXPECT_EQ(g_original, LoggingProc);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 7);
    EXPECT_EQ(g_subclass_calls, 1);
    g_log.clear();
    SetWindowTextA(hwnd, "x");  // passes through to the original procedure
    char text[4];
    GetWindowTextA(hwnd, text, 4);
    EXPECT_STREQ(text, "x");

    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 1234);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_USERDATA), 1234);
    // The old value 0 shows that the extra bytes start out zeroed. The 8 bytes written at offset 8
    // end exactly at 16, the last place where they fit.
    EXPECT_EQ(SetWindowLongPtrA(hwnd, 8, 99), 0);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, 8), 99);
    // Zero is also a valid stored value, so only the error code tells a failed read apart. It is
    // cleared first so that an older error cannot pass for this one.
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, 9), 0);  // 9 + 8 bytes run past the 16 extra bytes
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
    // A LONG takes 4 bytes, so offset 12 still fits. It overlaps the upper half of the 8-byte
    // value 99 stored at offset 8, and that half is zero, hence the old value 0.
    EXPECT_EQ(SetWindowLongA(hwnd, 12, 5), 0);
    EXPECT_EQ(GetWindowLongA(hwnd, 12), 5);
    // WS_POPUP is the top bit, which makes the LONG negative, so the cast keeps the comparison
    // unsigned.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & WS_POPUP, WS_POPUP);
}

TEST_F(WindowsTest, ClassRegistry) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = LoggingProc;
    // Differs from the registered name only in case, which must still count as the same class.
    wc.lpszClassName = "logwnd";
    EXPECT_EQ(RegisterClassA(&wc), 0);
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    WNDCLASSA info{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "LOGWND", &info));
    EXPECT_EQ(info.cbWndExtra, 16);
    EXPECT_EQ(info.lpfnWndProc, LoggingProc);
    HWND hwnd = Make(WS_POPUP);
    // A class cannot be removed while one of its windows exists. The same call succeeds once that
    // window has been destroyed.
    EXPECT_FALSE(UnregisterClassA("LogWnd", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_CLASS_HAS_WINDOWS);
    DestroyWindow(hwnd);
    EXPECT_TRUE(UnregisterClassA("LogWnd", nullptr));
    EXPECT_EQ(
        CreateWindowExA(0, "LogWnd", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
}

// The lparam carries a pointer to the caller's vector. Returning TRUE keeps the enumeration going,
// so the vector holds the handles in the order visited.
BOOL CollectProc(HWND hwnd, LPARAM lparam) {
    reinterpret_cast<std::vector<HWND>*>(lparam)->push_back(hwnd);
    return TRUE;
}

TEST_F(WindowsTest, TreeAndZOrder) {
    HWND a = Make(WS_POPUP | WS_VISIBLE);
    HWND b = Make(WS_POPUP | WS_VISIBLE);
    HWND top = CreateWindowExA(WS_EX_TOPMOST, "LogWnd", "", WS_POPUP | WS_VISIBLE, 0, 0, 5, 5,
                               nullptr, nullptr, nullptr, nullptr);
    HWND child1 = Make(WS_CHILD | WS_VISIBLE, a, {0, 0, 20, 20});
    HWND child2 = Make(WS_CHILD | WS_VISIBLE, a, {30, 0, 50, 20});
    EXPECT_EQ(GetTopWindow(nullptr), top);
    // New windows open in front of others of their kind, so the order is now top, b, a.
    EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), b);
    // Sends b behind a, which gives top, a, b. BringWindowToTop then lifts b again, but only to
    // the place below the topmost window.
    SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), a);
    BringWindowToTop(b);
    EXPECT_EQ(GetTopWindow(nullptr), top);  // a topmost window stays in front
    EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), b);
    EXPECT_EQ(GetParent(child1), a);
    EXPECT_TRUE(IsChild(a, child1));
    EXPECT_FALSE(IsChild(b, child1));
    // A new child goes below its older siblings: creation order.
    EXPECT_EQ(GetWindow(a, GW_CHILD), child1);
    EXPECT_EQ(GetWindow(child1, GW_HWNDNEXT), child2);
    HWND child3 = Make(WS_CHILD | WS_VISIBLE, a, {60, 0, 80, 20});
    EXPECT_EQ(GetWindow(child2, GW_HWNDNEXT), child3);
    EXPECT_EQ(GetWindow(a, GW_CHILD), child1);
    std::vector<HWND> children;
    EnumChildWindows(a, CollectProc, reinterpret_cast<LPARAM>(&children));
    EXPECT_EQ(children, (std::vector<HWND>{child1, child2, child3}));
    std::vector<HWND> tops;
    EnumWindows(CollectProc, reinterpret_cast<LPARAM>(&tops));
    // Children are not listed here, and the order runs from front to back.
    EXPECT_EQ(tops, (std::vector<HWND>{top, b, a}));
    HWND late = Make(WS_POPUP);  // on top of the other windows, below the topmost one
    EXPECT_EQ(GetTopWindow(nullptr), top);
    EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), late);
}

TEST_F(WindowsTest, PointsAndRectangles) {
    // The frame takes 3 pixels on each side and the caption 19, so the client area starts at (103,
    // 122) and measures 194 by 125.
    HWND frame = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, nullptr, {100, 100, 300, 250});
    HWND child = Make(WS_CHILD | WS_VISIBLE, frame, {10, 10, 60, 40});
    RECT client{};
    GetClientRect(frame, &client);
    // A caption window: 3-pixel dialog frame and a 19-pixel caption.
    EXPECT_EQ(client.right, 200 - 6);
    EXPECT_EQ(client.bottom, 150 - 6 - 19);
    POINT p{0, 0};
    ClientToScreen(frame, &p);
    EXPECT_EQ(p.x, 103);
    EXPECT_EQ(p.y, 122);
    RECT cr{};
    GetWindowRect(child, &cr);
    // The child's position (10, 10) added to the client origin (103, 122) gives (113, 132).
    EXPECT_EQ(cr.left, 113);
    EXPECT_EQ(cr.top, 132);
    POINT q{1, 2};
    // Goes from the child's client coordinates to the frame's, which adds the child's position
    // (10, 10).
    MapWindowPoints(child, frame, &q, 1);
    EXPECT_EQ(q.x, 11);
    EXPECT_EQ(q.y, 12);
    // The child covers 113 to 163 across and 132 to 162 down on the screen, and (120, 140) is
    // inside it.
    EXPECT_EQ(WindowFromPoint(POINT{120, 140}), child);
    EXPECT_EQ(WindowFromPoint(POINT{200, 200}), frame);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), GetDesktopWindow());
    // Unlike WindowFromPoint, this takes client coordinates of the parent, and a point over no
    // child gives the parent itself.
    EXPECT_EQ(ChildWindowFromPoint(frame, POINT{15, 15}), child);
    EXPECT_EQ(ChildWindowFromPoint(frame, POINT{150, 100}), frame);
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(ChildWindowFromPointEx(frame, POINT{15, 15}, CWP_SKIPINVISIBLE), frame);
    EXPECT_EQ(WindowFromPoint(POINT{120, 140}), frame);
    RECT adjusted{0, 0, 100, 50};
    // Grows a client rectangle to the window that would hold it: 100 becomes 106 and 50 becomes
    // 75.
    AdjustWindowRect(&adjusted, WS_CAPTION, FALSE);
    EXPECT_EQ(adjusted.right - adjusted.left, 106);
    EXPECT_EQ(adjusted.bottom - adjusted.top, 50 + 6 + 19);
}

// Claims no point for itself, so a hit test that asks this procedure has to look further.
LRESULT HollowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

// A window answering HTTRANSPARENT lets the point through: to its next
// sibling below, else to its parent, and between top-level windows too.
TEST_F(WindowsTest, TransparentHitsPassThePointBeneath) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = HollowProc;
    wc.lpszClassName = "Hollow";
    ASSERT_NE(RegisterClassA(&wc), 0);
    // Without a parent it makes a popup, with one a child, so the same helper serves both levels.
    auto hollow = [](HWND parent, RECT r) {
        return CreateWindowExA(0, "Hollow", "", (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, r.left,
                               r.top, r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr,
                               nullptr);
    };
    HWND frame = Make(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 300, 300});
    HWND cover = hollow(frame, {0, 0, 200, 200});  // older, so above the others
    HWND under = Make(WS_CHILD | WS_VISIBLE, frame, {10, 10, 60, 60});
    HWND inner = Make(WS_CHILD | WS_VISIBLE, cover, {150, 150, 190, 190});
    // Created last, it lies over everything else. So each lookup below first has to pass through
    // it, and at (350, 350) only the desktop is left beneath.
    HWND veil = hollow(nullptr, {0, 0, 400, 400});
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), cover);
    EXPECT_EQ(WindowFromPoint(POINT{20, 20}), under);    // the sibling below
    EXPECT_EQ(WindowFromPoint(POINT{100, 100}), frame);  // nothing below: the parent
    EXPECT_EQ(WindowFromPoint(POINT{160, 160}), inner);  // its own children still take it
    EXPECT_EQ(WindowFromPoint(POINT{350, 350}), GetDesktopWindow());
    // With the lower sibling hidden, (20, 20) finds nothing beneath the cover and falls back to
    // the parent.
    ShowWindow(under, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{20, 20}), frame);
    EXPECT_EQ(ChildWindowFromPoint(frame, POINT{20, 20}), cover);  // asks no window
}

// The point reaches a window of another thread without asking it.
TEST_F(WindowsTest, WindowsOfOtherThreadsAreNotAskedWherePointsAre) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = HollowProc;
    wc.lpszClassName = "Hollow";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND stranger = nullptr;
    std::thread maker([&] {
        stranger = CreateWindowExA(0, "Hollow", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                   nullptr, nullptr, nullptr);
    });
    // The join has to come before the handle is read, since the other thread writes it.
    maker.join();
    ASSERT_NE(stranger, nullptr);
    // The procedure would answer HTTRANSPARENT and send the point on to the desktop. Getting the
    // window itself shows that it was not asked.
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), stranger);
    DestroyWindow(stranger);
}

TEST_F(WindowsTest, TextAndDialogItems) {
    HWND parent = Make(WS_POPUP);
    // For a child window the menu argument holds the control id, which is why 42 is cast to HMENU.
    HWND item =
        CreateWindowExA(0, "LogWnd", "", WS_CHILD, 0, 0, 5, 5, parent,
                        reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(42)), nullptr, nullptr);
    EXPECT_EQ(GetDlgItem(parent, 42), item);
    EXPECT_EQ(GetDlgCtrlID(item), 42);
    EXPECT_EQ(GetDlgItem(parent, 43), nullptr);
    SetWindowTextA(item, "abcdef");
    EXPECT_EQ(GetWindowTextLengthA(item), 6);
    char small[4];
    // A buffer of 4 holds 3 characters and the terminating zero, so the text is cut and the
    // returned length is 3.
    EXPECT_EQ(GetWindowTextA(item, small, sizeof(small)), 3);
    EXPECT_STREQ(small, "abc");
}

TEST_F(WindowsTest, PlacementMessagesAndLimits) {
    HWND hwnd = Make(WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE);
    g_log.clear();
    // Position and size both differ from the created (10, 20) and 200 by 150, so both WM_MOVE and
    // WM_SIZE are expected. They come last because the default handling of WM_WINDOWPOSCHANGED
    // sends them.
    SetWindowPos(hwnd, nullptr, 50, 60, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    const std::vector<UINT> expected{WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE,
                                     WM_WINDOWPOSCHANGED,  WM_MOVE,          WM_SIZE};
    EXPECT_EQ(MessagesOf(hwnd), expected);
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right - r.left, 300);
    // A size limit that the window answers holds; without an answer the
    // system's own limits apply.
    g_max_track_width = 250;
    // The requested width of 400 is cut to the answered 250. With the global back at 0 the same
    // call gives the full 400.
    MoveWindow(hwnd, 0, 0, 400, 200, TRUE);
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 250);
    g_max_track_width = 0;
    MoveWindow(hwnd, 0, 0, 400, 200, TRUE);
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 400);
}

TEST_F(WindowsTest, ShowCommands) {
    HWND hwnd = Make(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    // ShowWindow returns whether the window was visible before the call, not whether it worked.
    // SW_SHOWNA shows the window without activating it.
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNA));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_NE(GetActiveWindow(), hwnd);
    EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(hwnd));
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_EQ(GetActiveWindow(), hwnd);
    ShowWindow(hwnd, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(hwnd));
    RECT r{};
    GetWindowRect(hwnd, &r);
    // A maximised window pushes its 3-pixel frame past the screen edges, so on a screen 800 wide
    // it starts at -3 and is 806 wide.
    EXPECT_EQ(r.left, -3);
    EXPECT_EQ(r.right - r.left, 806);
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_TRUE(screen_->Minimized());
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(hwnd));  // back to the maximised state it was minimised from
    EXPECT_FALSE(screen_->Minimized());
    // The first restore only undid the minimising. This second one leaves the maximised state and
    // returns to the position (10, 20) given at creation.
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(hwnd));
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
}

TEST_F(WindowsTest, WmShowWindowOnlyWhenVisibilityChanges) {
    HWND hwnd = Make(WS_POPUP);
    g_log.clear();
    ShowWindow(hwnd, SW_SHOWNA);
    // The window is already visible, so this call must add no WM_SHOWWINDOW: three calls, but only
    // two changes.
    ShowWindow(hwnd, SW_SHOWNA);
    ShowWindow(hwnd, SW_HIDE);
    int shows = 0;
    for (const Seen& s : g_log)
        shows += s.message == WM_SHOWWINDOW ? 1 : 0;
    EXPECT_EQ(shows, 2);
}

}  // namespace
}  // namespace win
