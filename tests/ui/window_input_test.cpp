// Key and mouse messages reaching framework windows as EV_KEY and EV_MOUSE:
// double clicks by the window system's time and distance, click-and-carry
// with the mouse captured, the carry ending when the application is
// deactivated, windows seeing the pointer leave them, F1 as help, the lone
// Alt tap, and the key state.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "framework_fixture.h"
#include "ui/key_state.h"
#include "ui/key_translator.h"
#include "ui/mouse_input.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;

// Plays mouse and keyboard input on the simulated screen, pumps it through to a recording window
// and compares the recorded lists with the expected ones. Time passes only as far as a test
// advances the clock by hand, which makes click and double-click limits exact. The mouse tracker
// and key translator are shared objects, so the fixture replaces both before each test. A test
// scripts its input, pumps, and only then looks at the window's records.
struct Delivered {
    int action;
    int x;
    int y;
    bool operator==(const Delivered&) const = default;
};

// Lets a failed comparison print readable entries such as {action at 300,200}.
std::ostream& operator<<(std::ostream& os, const Delivered& d) {
    return os << "{" << d.action << " at " << d.x << "," << d.y << "}";
}

// A window that records what it is told, captures the mouse on a left press
// and, when asked to, tests every release for a click.
class InputWindow : public Window {
  public:
    explicit InputWindow(Window* parent = nullptr) : Window(parent) {}

    win::HWND Make(Rect rect, win::DWORD style = win::WS_POPUP | win::WS_VISIBLE) {
        // Without CS_DBLCLKS the system sends a second plain press instead of a double-click
        // message.
        const win::HWND hwnd = Create(win::CS_DBLCLKS, style, 0, &rect);
        win::PumpMessages();
        return hwnd;
    }
    // The actions recorded, without the moves.
    std::vector<int> Presses() const {
        std::vector<int> out;
        for (const Delivered& d : mice) {
            // Only plain moves are dropped; drags have action values of their own and stay in the
            // list.
            if (d.action != kMouseMove) out.push_back(d.action);
        }
        return out;
    }

    // Positions are relative to the window: screen point 400,300 is recorded as 300,200 by a popup
    // at 100,100.
    std::vector<Delivered> mice;
    std::vector<bool> clicks;
    std::vector<std::uint32_t> keys;
    int helps = 0;
    bool testClicks = false;
    bool answerHelp = false;

  protected:
    void OnMouse(MouseEvent& event) override {
        mice.push_back({event.action, event.x, event.y});
        // The capture keeps moves coming when the pointer is outside the window, which carrying
        // depends on.
        if (event.action == kMousePressLeft) Capture(true);
        // A click that tests true starts a carry, so windows that leave testClicks off never get
        // into that state through this handler.
        if (testClicks && IsReleaseAction(event.action)) {
            clicks.push_back(IsClick(event, ClickMode::kTest));
        }
        event.SetHandled();
    }
    void OnKey(KeyEvent& event) override {
        keys.push_back(KeyCodeOf(event));
        event.SetHandled();
    }
    void OnHelp(HelpEvent& event) override {
        ++helps;
        // Left unhandled, the help request is followed by the ordinary key event for the same
        // press.
        if (answerHelp) event.SetHandled();
    }
};

class WindowInputTest : public FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // A carry or a held Alt key left behind by one test would otherwise change how the next
        // one's input is read.
        SharedMouseTracker() = MouseTracker{};
        SharedKeyTranslator() = KeyTranslator{};
    }
    InputWindow* Popup(int x, int y) {
        auto* window = new InputWindow;
        // Rect holds 16-bit values and brace initialisation refuses to narrow an int, hence the
        // casts.
        window->Make(Rect{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 100, 100});
        return window;
    }
    void Pump() { win::PumpMessages(); }
};

struct SecondPress {
    const char* name;
    bool late;     // after the double-click time
    int distance;  // pixels beyond half the double-click box, horizontally
    // What the second press is expected to arrive as.
    int action;
};

// Makes the test framework show a row by its name instead of its raw bytes.
void PrintTo(const SecondPress& c, std::ostream* os) {
    *os << c.name;
}

class DoubleClickTest : public WindowInputTest,
                        public ::testing::WithParamInterface<SecondPress> {};

TEST_P(DoubleClickTest, ByTheSystemsTimeAndDistance) {
    const SecondPress& c = GetParam();
    InputWindow* window = Popup(0, 0);
    // The double-click box is centred on the first press, so only half its width lies to either
    // side.
    const int halfBox = win::GetSystemMetrics(win::SM_CXDOUBLECLK) / 2;
    const win::DWORD time = win::GetDoubleClickTime();
    screen_->Click(50, 50);
    screen_->AdvanceClock(c.late ? time + 1 : time / 2);
    // Distance 0 lands exactly half a box away and still counts as near; one more pixel is too
    // far. With a box 4 wide, 52 gives a double click and 53 a plain press.
    screen_->Click(50 + halfBox + c.distance, 50);
    Pump();
    EXPECT_EQ(window->Presses(),
              (std::vector<int>{kMousePressLeft, kMouseReleaseLeft, c.action, kMouseReleaseLeft}));
}

// Lateness and distance are tried singly and together, since either is enough to turn the double
// click into a plain press. The row names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClickTest,
    ::testing::Values(SecondPress{"soon_and_near", false, 0, kMouseDoubleClickLeft},
                      SecondPress{"too_late", true, 0, kMousePressLeft},
                      SecondPress{"too_far", false, 1, kMousePressLeft},
                      SecondPress{"late_and_far", true, 1, kMousePressLeft}),
    [](const ::testing::TestParamInfo<SecondPress>& param) { return param.param.name; });

TEST_F(WindowInputTest, ClickCarriesAndTheNextClickPutsDown) {
    InputWindow* window = Popup(100, 100);
    window->testClicks = true;
    screen_->MoveMouse(150, 150);
    screen_->PressButton();
    screen_->AdvanceClock(100);
    screen_->ReleaseButton();
    Pump();
    // The press lasted 100, which is under kClickTime, so the release counts as a click and the
    // carry begins with the capture still held.
    ASSERT_EQ(window->clicks, std::vector<bool>{true});
    EXPECT_EQ(win::GetCapture(), window->SystemWindow());

    window->mice.clear();
    screen_->MoveMouse(400, 300);  // outside the window, which holds the capture
    screen_->AdvanceClock(1000);
    screen_->PressButton();
    screen_->ReleaseButton();
    screen_->MoveMouse(410, 300);
    Pump();
    // While carrying, a move is reported as a left drag although no button is down. The second
    // press is not delivered at all, its release puts down, and the next move is plain again.
    EXPECT_EQ(window->mice, (std::vector<Delivered>{{kMouseDragLeft, 300, 200},
                                                    {kMouseReleaseLeft, 300, 200},
                                                    {kMouseMove, 310, 200}}));
    // The second release is just as quick but must not test as a click, or putting down would
    // start another carry.
    EXPECT_EQ(window->clicks, (std::vector<bool>{true, false}));
}

TEST_F(WindowInputTest, SlowClickIsNoCarry) {
    InputWindow* window = Popup(100, 100);
    window->testClicks = true;
    screen_->MoveMouse(150, 150);
    screen_->PressButton();
    // The limit is exclusive: a press held for exactly kClickTime is already too slow.
    screen_->AdvanceClock(kClickTime);
    screen_->ReleaseButton();
    screen_->MoveMouse(160, 160);
    Pump();
    EXPECT_EQ(window->clicks, std::vector<bool>{false});
    EXPECT_EQ(window->mice.back().action, kMouseMove);
}

TEST_F(WindowInputTest, DeactivationEndsTheCarryAndTheCapture) {
    InputWindow* window = Popup(100, 100);
    window->testClicks = true;
    screen_->Click(150, 150);
    Pump();
    ASSERT_TRUE(SharedMouseTracker().Carrying());
    ASSERT_EQ(win::GetCapture(), window->SystemWindow());

    screen_->SetScreenFocus(false);
    Pump();
    EXPECT_FALSE(SharedMouseTracker().Carrying());
    EXPECT_EQ(win::GetCapture(), nullptr);

    screen_->SetScreenFocus(true);
    window->mice.clear();
    screen_->MoveMouse(170, 150);
    screen_->PressButton();
    Pump();
    ASSERT_FALSE(window->mice.empty());
    // Had the carry survived, this move would be a drag and the press after it would be swallowed.
    EXPECT_EQ(window->mice.front().action, kMouseMove);
    EXPECT_EQ(window->Presses(), std::vector<int>{kMousePressLeft});
}

TEST_F(WindowInputTest, CancelModeEndsTheCarry) {
    InputWindow* window = Popup(100, 100);
    window->testClicks = true;
    screen_->Click(150, 150);
    Pump();
    ASSERT_TRUE(SharedMouseTracker().Carrying());
    // Sent rather than posted, so the carry can be checked without pumping.
    win::SendMessageA(window->SystemWindow(), win::WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(SharedMouseTracker().Carrying());
}

TEST_F(WindowInputTest, WindowSeesThePointerLeave) {
    InputWindow* left = Popup(0, 0);
    InputWindow* right = Popup(200, 0);
    screen_->MoveMouse(50, 50);
    // Pumped between the moves so that the pointer is known to be over left before it goes on to
    // right.
    Pump();
    screen_->MoveMouse(250, 40);
    Pump();
    // The leaving move is given in left's own coordinates, so x is 250 although the window is only
    // 100 wide. The same point is 50,40 for right, whose corner is at 200,0.
    EXPECT_EQ(left->mice, (std::vector<Delivered>{{kMouseMove, 50, 50}, {kMouseMove, 250, 40}}));
    EXPECT_EQ(right->mice, (std::vector<Delivered>{{kMouseMove, 50, 40}}));
    EXPECT_EQ(app_->MouseWindow(), right->SystemWindow());
}

TEST_F(WindowInputTest, DestroyedWindowGetsNoLeavingMove) {
    InputWindow* left = Popup(0, 0);
    InputWindow* right = Popup(200, 0);
    screen_->MoveMouse(50, 50);
    Pump();
    // left is destroyed while it is still the last window the pointer was over; the next move must
    // reach right alone.
    left->Destroy(0);
    screen_->MoveMouse(250, 40);
    Pump();
    EXPECT_EQ(right->mice, (std::vector<Delivered>{{kMouseMove, 50, 40}}));
}

TEST_F(WindowInputTest, PointerMovedByTheProgramIsNoRightDrag) {
    InputWindow* window = Popup(100, 100);
    screen_->MoveMouse(110, 110);
    screen_->PressButton(1);
    Pump();
    window->mice.clear();
    // Window position 60,10 is screen 160,110, fifty pixels from where the right button went down.
    // The drag distance has to count from here, so the hand move to 161 is one pixel and no drag,
    // while 170 is ten and starts one.
    window->SetCursorPos(60, 10);
    screen_->MoveMouse(161, 110);  // one more pixel, by hand
    Pump();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(window->mice.empty());
    for (const Delivered& d : window->mice)
        EXPECT_EQ(d.action, kMouseMove);
    screen_->MoveMouse(170, 110);
    Pump();
    EXPECT_EQ(window->mice.back().action, kMouseDragRight);
}

TEST_F(WindowInputTest, SetCursorPosCanDropTheQueuedMoves) {
    InputWindow* window = Popup(100, 100);
    screen_->MoveMouse(110, 110);
    Pump();
    win::PostMessageA(window->SystemWindow(), win::WM_MOUSEMOVE, 0, win::MAKELPARAM(1, 1));
    win::PostMessageA(window->SystemWindow(), win::WM_MOUSEMOVE, 0, win::MAKELPARAM(2, 2));
    // The two posted moves and the one the jump itself makes.
    EXPECT_EQ(window->SetCursorPos(50, 50, true), 3);
    win::POINT p{0, 0};
    win::GetCursorPos(&p);
    // Window position 50 plus the window's corner at 100 gives screen 150.
    EXPECT_EQ(p.x, 150);
    EXPECT_EQ(p.y, 150);
    // Without the third argument no moves are dropped and the answer is 0.
    EXPECT_EQ(window->SetCursorPos(40, 40), 0);
}

TEST_F(WindowInputTest, F1AsksForHelpFirst) {
    InputWindow* window = Popup(0, 0);
    screen_->TypeKey(win::VK_F1);
    Pump();
    EXPECT_EQ(window->helps, 1);
    // An unanswered help request leaves both the press and the release to arrive as keys.
    EXPECT_EQ(window->keys, (std::vector<std::uint32_t>{0x1070, 0x2070}));

    window->keys.clear();
    window->answerHelp = true;
    screen_->TypeKey(win::VK_F1);
    Pump();
    EXPECT_EQ(window->helps, 2);
    EXPECT_EQ(window->keys, std::vector<std::uint32_t>{0x2070});  // the press was consumed

    window->keys.clear();
    screen_->PressKey(win::VK_SHIFT);
    screen_->TypeKey(win::VK_F1);
    Pump();
    // answerHelp is still set, but F1 with Shift held asks for no help and arrives as an ordinary
    // key with the modifier in its code.
    EXPECT_EQ(window->helps, 2);
    EXPECT_EQ(window->keys, (std::vector<std::uint32_t>{0x1010, 0x1270, 0x2270}));
}

TEST_F(WindowInputTest, LoneAltTapAndAltAsModifier) {
    InputWindow* window = Popup(0, 0);
    screen_->TypeKey(win::VK_MENU);
    Pump();
    // Alt pressed and released with nothing in between gives a press-alone code and then a tap
    // code.
    EXPECT_EQ(window->keys, (std::vector<std::uint32_t>{kKeyCodeAltPressAlone, kKeyCodeAltTap}));

    window->keys.clear();
    screen_->PressKey(win::VK_MENU);
    screen_->TypeKey('F');
    screen_->ReleaseKey(win::VK_MENU);
    Pump();
    ASSERT_FALSE(window->keys.empty());
    // The F typed meanwhile adds the not-alone mark to the code of Alt's release, one byte up,
    // which tells it from a lone tap.
    EXPECT_EQ(window->keys.back(), kKeyCodeAltTap | (kModAltNotAlone << 8));
}

TEST_F(WindowInputTest, KeyStateHasModifiersAndButtons) {
    Popup(0, 0);
    screen_->MoveMouse(50, 50);
    screen_->PressKey(win::VK_CONTROL);
    screen_->PressKey(win::VK_SHIFT);
    screen_->PressButton(1);
    Pump();
    // With false the held right button is left out; with true it is added to the same modifiers.
    EXPECT_EQ(KeyState(false), kKeyStateCtrl | kKeyStateShift);
    EXPECT_EQ(KeyState(true), kKeyStateCtrl | kKeyStateShift | kKeyStateRightButton);
    screen_->ReleaseKey(win::VK_SHIFT);
    screen_->PressKey(win::VK_MENU);
    screen_->ReleaseButton(1);
    screen_->PressButton(0);
    Pump();
    // Shift and the right button were released in between, so their bits must be gone again.
    EXPECT_EQ(KeyState(true), kKeyStateCtrl | kKeyStateAlt | kKeyStateLeftButton);
}

}  // namespace
