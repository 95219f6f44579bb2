// The mouse tracker behind real (headless) windows: double clicks by the
// window system's time and distance, click-and-carry with the mouse
// captured, the carry ending when the application is deactivated, windows
// seeing the pointer leave them, cursor requests and the key state.
#include "ui/mouse_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/platform_startup.h"
#include "platform/user/user.h"
#include "ui/key_state.h"

using namespace pw::ui;

namespace {

// One action as the window procedure got it, with the position in that window's client
// coordinates.
struct Delivered {
    win::HWND hwnd;
    int action;
    int x;
    int y;

    bool operator==(const Delivered&) const = default;
};

// Prints failures readably. The window is left out, so two entries that differ in the window alone
// look the same.
std::ostream& operator<<(std::ostream& os, const Delivered& d) {
    return os << "{" << d.action << " at " << d.x << "," << d.y << "}";
}

// What a window procedure of the framework does with mouse messages, with
// a handler that captures the mouse on a left press and tests every
// release for a click.
struct Recorder {
    MouseTracker tracker;
    std::vector<Delivered> actions;
    std::vector<bool> clicks;
    // While this is off, Proc never calls IsClickAt. Tests that want a quick click to start a
    // carry turn it on.
    bool testClicks = false;
    bool carryEnded = false;
};

// A window procedure has no parameter for the fixture, so it finds its recorder here. Proc uses
// the pointer unchecked, so it must be set for as long as windows of the class exist.
Recorder* g_recorder = nullptr;

win::LRESULT Proc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    Recorder& r = *g_recorder;
    // Comes ahead of the mouse filter because the messages that end a carry, such as
    // WM_CANCELMODE, are not mouse messages.
    if (EndCarryOn(r.tracker, message, wParam)) r.carryEnded = true;
    if (!MouseTracker::Handles(message)) return win::DefWindowProcA(hwnd, message, wParam, lParam);
    // Done before the message is classified and recorded, so that the window the pointer has left
    // gets its last move ahead of this window's action.
    TrackMouseWindow(r.tracker, hwnd, message, wParam, lParam);
    const MouseFields fields = r.tracker.Classify(ReadMouseMessage(hwnd, message, wParam, lParam));
    if (fields.action == kMouseNothing) return 0;
    r.actions.push_back({hwnd, fields.action, fields.x, fields.y});
    // Keeps the mouse with this window after the press, so moves and releases outside it still
    // arrive here.
    if (fields.action == kMousePress) win::SetCapture(hwnd);
    if (r.testClicks && IsReleaseAction(fields.action)) {
        // Asked on each release while testing is on. A true answer is what leaves the tracker
        // carrying.
        r.clicks.push_back(
            IsClickAt(r.tracker, hwnd, fields.action, fields.x, fields.y, ClickMode::kTest));
    }
    return 0;
}

class MouseInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen_ = win::StartHeadless(640, 480);
        ASSERT_NE(screen_, nullptr);
        win::WNDCLASSA wc{};
        // Without this class style the window system sends a second press in place of a
        // double-click message.
        wc.style = win::CS_DBLCLKS;
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = "MouseInputTest";
        ASSERT_NE(win::RegisterClassA(&wc), 0);
        g_recorder = &recorder_;
    }
    void TearDown() override {
        // Shut down first and clear the pointer after, since Proc could still be called while the
        // platform is closing.
        win::PlatformShutdown();
        g_recorder = nullptr;
    }

    // Each popup is 100 by 100 pixels and has no frame, so a client position is the screen
    // position minus x and y.
    win::HWND Popup(int x, int y) {
        return win::CreateWindowExA(0, "MouseInputTest", "", win::WS_POPUP | win::WS_VISIBLE, x, y,
                                    100, 100, nullptr, nullptr, nullptr, nullptr);
    }
    void Pump() { win::PumpMessages(); }
    // The actions delivered, without the moves.
    std::vector<int> Actions() const {
        std::vector<int> out;
        for (const Delivered& d : recorder_.actions) {
            if (d.action != kMouseMove) out.push_back(d.action);
        }
        return out;
    }

    win::HeadlessBackend* screen_ = nullptr;
    Recorder recorder_;
};

// Describes the second of two clicks and the action it must give. The distance is added to half
// the double-click box, so 0 is the edge of the box and 1 the first pixel outside.
struct SecondPress {
    const char* name;
    bool late;     // after the double-click time
    int distance;  // pixels from the first press, horizontally
    int action;
};

void PrintTo(const SecondPress& c, std::ostream* os) {
    *os << c.name;
}

class DoubleClickTest : public MouseInputTest, public ::testing::WithParamInterface<SecondPress> {};

TEST_P(DoubleClickTest, ByTheSystemsTimeAndDistance) {
    const SecondPress& c = GetParam();
    Popup(0, 0);
    const int halfBox = win::GetSystemMetrics(win::SM_CXDOUBLECLK) / 2;
    const win::DWORD time = win::GetDoubleClickTime();
    screen_->Click(50, 50);
    // One unit past the limit for the late cases and half the limit for the others, so time and
    // distance are tested apart.
    screen_->AdvanceClock(c.late ? time + 1 : time / 2);
    // If the box were 4 wide, half would be 2: distance 0 would press at 52 and still count as
    // near, distance 1 at 53 and be too far.
    screen_->Click(50 + halfBox + c.distance, 50);
    Pump();
    EXPECT_EQ(Actions(), (std::vector<int>{kMousePress, kMouseRelease, c.action, kMouseRelease}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClickTest,
    ::testing::Values(SecondPress{"soon_and_near", false, 0, kMouseDoubleClick},
                      SecondPress{"too_late", true, 0, kMousePress},
                      SecondPress{"too_far", false, 1, kMousePress},
                      SecondPress{"late_and_far", true, 1, kMousePress}),
    [](const ::testing::TestParamInfo<SecondPress>& param) { return param.param.name; });

TEST_F(MouseInputTest, ClickCarriesAndTheNextClickPutsDown) {
    const win::HWND window = Popup(100, 100);
    recorder_.testClicks = true;
    screen_->MoveMouse(150, 150);
    screen_->PressButton();
    screen_->AdvanceClock(100);
    screen_->ReleaseButton();
    Pump();
    // Press and release came close together, so the release counts as a click and the carry
    // begins.
    ASSERT_EQ(recorder_.clicks, std::vector<bool>{true});
    EXPECT_EQ(win::GetCapture(), window);

    recorder_.actions.clear();
    screen_->MoveMouse(400, 300);  // outside the window, which holds the capture
    screen_->AdvanceClock(1000);
    screen_->PressButton();
    screen_->ReleaseButton();
    screen_->MoveMouse(410, 300);
    Pump();
    // The window stands at 100,100, so 400,300 on the screen is 300,200 here. The first move is a
    // drag although no button is down, because the carry is on. The second press and release give
    // a single release, which puts down, and the move after it is plain again.
    EXPECT_EQ(recorder_.actions, (std::vector<Delivered>{{window, kMouseDrag, 300, 200},
                                                         {window, kMouseRelease, 300, 200},
                                                         {window, kMouseMove, 310, 200}}));
    // The release that puts down must not count as a click, or it would start another carry.
    EXPECT_EQ(recorder_.clicks, (std::vector<bool>{true, false}));
}

TEST_F(MouseInputTest, SlowClickIsNoCarry) {
    Popup(100, 100);
    recorder_.testClicks = true;
    screen_->MoveMouse(150, 150);
    screen_->PressButton();
    // Waiting exactly kClickTime is already too long, so the limit itself is outside the range of
    // a click.
    screen_->AdvanceClock(kClickTime);
    screen_->ReleaseButton();
    screen_->MoveMouse(160, 160);
    Pump();
    EXPECT_EQ(recorder_.clicks, std::vector<bool>{false});
    // With a carry this move would have been a drag.
    EXPECT_EQ(recorder_.actions.back().action, kMouseMove);
}

TEST_F(MouseInputTest, DeactivationEndsTheCarryAndTheCapture) {
    const win::HWND window = Popup(100, 100);
    recorder_.testClicks = true;
    screen_->Click(150, 150);
    Pump();
    ASSERT_TRUE(recorder_.tracker.Carrying());
    ASSERT_EQ(win::GetCapture(), window);

    // Losing the focus deactivates the application. Both the carry and the capture must go, or the
    // window would hold on to the mouse while another program is in use.
    screen_->SetScreenFocus(false);
    Pump();
    EXPECT_TRUE(recorder_.carryEnded);
    EXPECT_FALSE(recorder_.tracker.Carrying());
    EXPECT_EQ(win::GetCapture(), nullptr);

    screen_->SetScreenFocus(true);
    recorder_.actions.clear();
    screen_->MoveMouse(170, 150);
    screen_->PressButton();
    Pump();
    // Back in focus, the move is no drag and the press is an ordinary press instead of a putting
    // down, so nothing of the old carry is left.
    EXPECT_EQ(recorder_.actions.front().action, kMouseMove);
    EXPECT_EQ(Actions(), std::vector<int>{kMousePress});
}

TEST_F(MouseInputTest, CancelModeEndsTheCarry) {
    const win::HWND window = Popup(100, 100);
    recorder_.testClicks = true;
    screen_->Click(150, 150);
    Pump();
    ASSERT_TRUE(recorder_.tracker.Carrying());
    // SendMessageA calls the window procedure directly, so no pump is needed before the check.
    win::SendMessageA(window, win::WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(recorder_.tracker.Carrying());
}

TEST_F(MouseInputTest, WindowSeesThePointerLeave) {
    const win::HWND left = Popup(0, 0);
    const win::HWND right = Popup(200, 0);
    screen_->MoveMouse(50, 50);
    Pump();
    screen_->MoveMouse(250, 40);
    Pump();
    // The second move is recorded twice: first for the left window, at 250,40 and so outside its
    // 100 pixels, then for the right one, where 250 - 200 gives 50.
    EXPECT_EQ(recorder_.actions, (std::vector<Delivered>{{left, kMouseMove, 50, 50},
                                                         {left, kMouseMove, 250, 40},
                                                         {right, kMouseMove, 50, 40}}));
    EXPECT_EQ(recorder_.tracker.MouseWindow(), right);
}

TEST_F(MouseInputTest, DestroyedWindowGetsNoLeavingMove) {
    const win::HWND left = Popup(0, 0);
    const win::HWND right = Popup(200, 0);
    screen_->MoveMouse(50, 50);
    Pump();
    win::DestroyWindow(left);
    // Cleared after the destruction, so the comparison covers just what the next move delivers.
    recorder_.actions.clear();
    screen_->MoveMouse(250, 40);
    Pump();
    EXPECT_EQ(recorder_.actions, (std::vector<Delivered>{{right, kMouseMove, 50, 40}}));
}

TEST_F(MouseInputTest, CursorRequestsAskAboutTheClientArea) {
    const win::HWND window = Popup(100, 100);
    screen_->MoveMouse(130, 145);
    Pump();
    win::POINT client{0, 0};
    EXPECT_TRUE(
        CursorRequestInClient(window, win::MAKELPARAM(win::HTCLIENT, win::WM_MOUSEMOVE), &client));
    EXPECT_EQ(client.x, 30);
    EXPECT_EQ(client.y, 45);
    EXPECT_FALSE(
        CursorRequestInClient(window, win::MAKELPARAM(win::HTCAPTION, win::WM_MOUSEMOVE), &client));
}

TEST_F(MouseInputTest, KeyStateHasModifiersAndButtons) {
    Popup(0, 0);
    screen_->MoveMouse(50, 50);
    screen_->PressKey(win::VK_CONTROL);
    screen_->PressKey(win::VK_SHIFT);
    screen_->PressButton(1);
    Pump();
    // With false the mouse buttons are left out, although the right one is down; with true they
    // are added.
    EXPECT_EQ(KeyState(false), kKeyStateCtrl | kKeyStateShift);
    EXPECT_EQ(KeyState(true), kKeyStateCtrl | kKeyStateShift | kKeyStateRightButton);
    screen_->ReleaseKey(win::VK_SHIFT);
    screen_->PressKey(win::VK_MENU);
    screen_->ReleaseButton(1);
    screen_->PressButton(0);
    Pump();
    // Ctrl is still held from the first part, while Shift and the right button have been released
    // and must be gone.
    EXPECT_EQ(KeyState(true), kKeyStateCtrl | kKeyStateAlt | kKeyStateLeftButton);
}

}  // namespace
