// Mouse actions from mouse messages: presses, releases, the drag threshold,
// double clicks, the click test and click-and-carry.
#include "ui/mouse_tracker.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/user/user.h"

using namespace pw::ui;

namespace {

// The window's client area starts at (100, 50) on the screen.
constexpr win::POINT kOrigin{100, 50};
// No window is ever created here. The handle is just a value to pass along, and it is const
// instead of constexpr because a constant expression may not contain a reinterpret_cast.
const win::HWND kWindow = reinterpret_cast<win::HWND>(0x1000);

// Google Test builds a new fixture for each test, so every test and every table row starts with an
// unused tracker. The helpers take client coordinates, and time stands still unless a test moves
// now_ on.
class MouseTrackerTest : public ::testing::Test {
  protected:
    // Fills in the position three times, as a real message would carry it: packed in lParam, as
    // client and as screen coordinates. Client (10, 10) becomes screen (110, 60). The casts to
    // WORD keep the low 16 bits, so negative coordinates survive as two's complement.
    MouseInput At(win::UINT message, int x, int y, win::WPARAM buttons = 0) const {
        MouseInput input;
        input.message = message;
        input.wParam = buttons;
        input.lParam = win::MAKELPARAM(static_cast<win::WORD>(x), static_cast<win::WORD>(y));
        input.client = {x, y};
        input.screen = {x + kOrigin.x, y + kOrigin.y};
        input.time = now_;
        input.hwnd = kWindow;
        return input;
    }
    MouseEvent Classify(const MouseInput& input) {
        MouseEvent event;
        tracker_.Classify(input, event);
        return event;
    }
    int Action(win::UINT message, int x, int y, win::WPARAM buttons = 0) {
        return Classify(At(message, x, y, buttons)).action;
    }
    int Move(int x, int y, win::WPARAM buttons = 0) {
        return Action(win::WM_MOUSEMOVE, x, y, buttons);
    }
    // Converts to the screen position that the tracker expects and passes the current now_. In
    // kTest mode this is more than a query: a true answer also claims the click and starts a
    // carry.
    bool IsClick(int button, int x, int y, ClickMode mode = ClickMode::kTest) {
        return tracker_.IsClick(button, {x + kOrigin.x, y + kOrigin.y}, now_, mode);
    }
    void Wait(win::DWORD milliseconds) { now_ += milliseconds; }

    MouseTracker tracker_;
    // Starts well above zero so that a case can step the clock back by a millisecond without
    // passing below zero.
    win::DWORD now_ = 100000;
};

// Follows one button through its whole cycle: press, release, claimed by the click test, carried,
// put down by a second press, swallowed until the physical release, and free again.
TEST_F(MouseTrackerTest, QuickClickPicksUpCarriesAndPutsDown) {
    EXPECT_EQ(Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON), kMousePressLeft);
    Wait(100);
    // Held for 100 ms and moved by (2, 3), about 3.6 pixels, which is inside both click limits.
    EXPECT_EQ(Action(win::WM_LBUTTONUP, 12, 13), kMouseReleaseLeft);
    EXPECT_TRUE(IsClick(kLeftButton, 12, 13));
    EXPECT_EQ(tracker_.StateOf(kLeftButton), ClickState::kClaimed);
    EXPECT_TRUE(tracker_.Carrying());

    // Carried with no button held, even within the drag threshold.
    EXPECT_EQ(Move(12, 12), kMouseDragLeft);
    EXPECT_EQ(Move(80, 40), kMouseDragLeft);

    // The next press puts it down; the physical release is not reported.
    Wait(2000);
    EXPECT_EQ(Action(win::WM_LBUTTONDOWN, 80, 40, win::MK_LBUTTON), kMouseReleaseLeft);
    // The put-down has already been reported as a release while the button is still physically
    // down. Until it comes up, the press is no click, and a move of 10 pixels with the button held
    // is no drag.
    EXPECT_EQ(tracker_.StateOf(kLeftButton), ClickState::kSwallowed);
    EXPECT_FALSE(IsClick(kLeftButton, 80, 40));
    EXPECT_EQ(Move(90, 40, win::MK_LBUTTON), kMouseMove);
    EXPECT_EQ(Action(win::WM_LBUTTONUP, 90, 40), kMouseNone);

    // The physical release clears the swallowed state. Without that, the press below would not be
    // reported as a new one.
    EXPECT_EQ(tracker_.StateOf(kLeftButton), ClickState::kNone);
    EXPECT_EQ(Move(95, 40), kMouseMove);
    EXPECT_EQ(Action(win::WM_LBUTTONDOWN, 95, 40, win::MK_LBUTTON), kMousePressLeft);
}

// A release alone never starts a carry, because only the click test can claim the press. Here
// nobody asks, so the later move is a plain one.
TEST_F(MouseTrackerTest, ReleaseWithoutClickTestEndsThePress) {
    Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON);
    EXPECT_EQ(Action(win::WM_LBUTTONUP, 10, 10), kMouseReleaseLeft);
    EXPECT_FALSE(tracker_.Carrying());
    EXPECT_EQ(Move(40, 40), kMouseMove);
}

struct ClickCase {
    // Signed, so that a case can put the release before the press.
    win::LONG heldFor;
    int dx;
    int dy;
    bool click;
};

// Google Test finds this overload through the argument's namespace and shows its text for a
// failing row, where it would otherwise print raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << "held " << c.heldFor << " ms, moved (" << c.dx << ", " << c.dy << ")";
}

class ClickTest : public MouseTrackerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, TimeAndDistanceDecide) {
    const ClickCase& c = GetParam();
    Action(win::WM_LBUTTONDOWN, 20, 20, win::MK_LBUTTON);
    // Unsigned arithmetic wraps, so a heldFor of -1 takes the clock from 100000 to 99999.
    now_ += static_cast<win::DWORD>(c.heldFor);
    Action(win::WM_LBUTTONUP, 20 + c.dx, 20 + c.dy);
    EXPECT_EQ(IsClick(kLeftButton, 20 + c.dx, 20 + c.dy), c.click);
    // Carrying has to agree with the answer: a refused click must not leave a carry behind.
    EXPECT_EQ(tracker_.Carrying(), c.click);
}

// The rows close in on both limits. 419 ms is a click and 420 ms is not. Distance is measured in a
// straight line: (-4, -4) gives 32 squared and passes, (6, 0) gives 36 and fails, and (4, 5) fails
// with 41 although neither axis exceeds 5.
INSTANTIATE_TEST_SUITE_P(Table, ClickTest,
                         ::testing::Values(ClickCase{0, 0, 0, true}, ClickCase{419, 0, 0, true},
                                           ClickCase{420, 0, 0, false},
                                           ClickCase{5000, 0, 0, false}, ClickCase{100, 5, 0, true},
                                           ClickCase{100, 6, 0, false}, ClickCase{100, 0, -5, true},
                                           ClickCase{100, 3, 4, true},    // 5 pixels away
                                           ClickCase{100, 4, 5, false},   // 6.4 pixels away
                                           ClickCase{100, -4, -4, true},  // 5.7 pixels away
                                           ClickCase{-1, 0, 0, false}));  // released "before"

TEST_F(MouseTrackerTest, AnotherButtonPressedLaterSpoilsTheClick) {
    Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON);
    Wait(50);
    // Action codes are a base code for the left button plus the button number, so the same sum
    // works for presses, releases, double clicks and drags.
    EXPECT_EQ(Action(win::WM_RBUTTONDOWN, 10, 10, win::MK_LBUTTON | win::MK_RBUTTON),
              kMousePressLeft + kRightButton);
    EXPECT_EQ(Action(win::WM_RBUTTONUP, 10, 10, win::MK_LBUTTON), kMouseReleaseLeft + kRightButton);
    Wait(50);
    EXPECT_EQ(Action(win::WM_LBUTTONUP, 10, 10), kMouseReleaseLeft);
    // The left button was held for 100 ms without moving, which would be a click on its own. The
    // right press in between is what spoils it.
    EXPECT_FALSE(IsClick(kLeftButton, 10, 10));
}

TEST_F(MouseTrackerTest, AnotherButtonPressedEarlierLeavesTheClick) {
    Action(win::WM_RBUTTONDOWN, 10, 10, win::MK_RBUTTON);
    Action(win::WM_RBUTTONUP, 10, 10);
    // Makes the right press strictly earlier than the left one.
    Wait(1);
    Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON);
    Action(win::WM_LBUTTONUP, 10, 10);
    EXPECT_TRUE(IsClick(kLeftButton, 10, 10));
}

TEST_F(MouseTrackerTest, ModesNeverAndClaim) {
    Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON);
    Action(win::WM_LBUTTONUP, 10, 10);
    // Quick and motionless, so kTest would accept it; kNever refuses and claims nothing.
    EXPECT_FALSE(IsClick(kLeftButton, 10, 10, ClickMode::kNever));
    EXPECT_FALSE(tracker_.Carrying());

    Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON);
    Wait(3000);
    Action(win::WM_LBUTTONUP, 200, 200);
    // Held for 3000 ms and moved 190 pixels on each axis, far beyond both limits. kClaim accepts
    // it regardless and claims it as a real click would.
    EXPECT_TRUE(IsClick(kLeftButton, 200, 200, ClickMode::kClaim));
    EXPECT_EQ(tracker_.StateOf(kLeftButton), ClickState::kClaimed);
}

struct ThresholdCase {
    int dx;
    int dy;
    int action;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << "moved (" << c.dx << ", " << c.dy << ")";
}

class DragThresholdTest : public MouseTrackerTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThresholdTest, MovesBeyondOnePixelDrag) {
    const ThresholdCase& c = GetParam();
    Action(win::WM_LBUTTONDOWN, 30, 30, win::MK_LBUTTON);
    EXPECT_EQ(Move(30 + c.dx, 30 + c.dy, win::MK_LBUTTON), c.action);
    // DragStarted must change together with the reported action, not one move later.
    EXPECT_EQ(tracker_.DragStarted(), c.action == kMouseDragLeft);
}

// One pixel on both axes at once is still a move, while two pixels on a single axis are a drag, in
// either direction.
INSTANTIATE_TEST_SUITE_P(
    Table, DragThresholdTest,
    ::testing::Values(ThresholdCase{0, 0, kMouseMove}, ThresholdCase{1, 1, kMouseMove},
                      ThresholdCase{-1, 1, kMouseMove}, ThresholdCase{2, 0, kMouseDragLeft},
                      ThresholdCase{0, -2, kMouseDragLeft}, ThresholdCase{-2, 2, kMouseDragLeft}));

// Crossing the threshold once is remembered for the rest of the press, so coming back to the exact
// starting point does not turn the drag into a move.
TEST_F(MouseTrackerTest, StartedDragStaysADragNearThePress) {
    Action(win::WM_LBUTTONDOWN, 30, 30, win::MK_LBUTTON);
    EXPECT_EQ(Move(33, 30, win::MK_LBUTTON), kMouseDragLeft);
    EXPECT_EQ(Move(30, 30, win::MK_LBUTTON), kMouseDragLeft);
    // A new press measures from its own position again.
    Action(win::WM_LBUTTONUP, 30, 30);
    Action(win::WM_LBUTTONDOWN, 30, 30, win::MK_LBUTTON);
    EXPECT_EQ(Move(31, 30, win::MK_LBUTTON), kMouseMove);
}

struct HeldCase {
    win::WPARAM held;
    int action;
};

void PrintTo(const HeldCase& c, std::ostream* os) {
    *os << "buttons 0x" << std::hex << c.held;
}

class DragButtonTest : public MouseTrackerTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(DragButtonTest, RightBeforeMiddleBeforeLeft) {
    Action(win::WM_LBUTTONDOWN, 30, 30, win::MK_LBUTTON);
    // The press was always the left button, yet the drag is named after the buttons in the move's
    // own wParam. The 10 pixels on each axis make sure that the threshold is not what decides.
    EXPECT_EQ(Move(40, 40, GetParam().held), GetParam().action);
}

// With two buttons held, right wins over middle and middle over left. Shift sits in the same mask
// but is no button, so it gives a plain move even far from the press.
INSTANTIATE_TEST_SUITE_P(
    Table, DragButtonTest,
    ::testing::Values(HeldCase{win::MK_LBUTTON, kMouseDragLeft},
                      HeldCase{win::MK_RBUTTON, kMouseDragLeft + kRightButton},
                      HeldCase{win::MK_MBUTTON, kMouseDragLeft + kMiddleButton},
                      HeldCase{win::MK_LBUTTON | win::MK_RBUTTON, kMouseDragLeft + kRightButton},
                      HeldCase{win::MK_LBUTTON | win::MK_MBUTTON, kMouseDragLeft + kMiddleButton},
                      HeldCase{win::MK_RBUTTON | win::MK_MBUTTON, kMouseDragLeft + kRightButton},
                      HeldCase{win::MK_SHIFT, kMouseMove}));

TEST_F(MouseTrackerTest, DoubleClickMessagesArePressesOfTheirOwn) {
    // Indexed by button number, so the order must match the offsets added to the action codes. In
    // the Windows numbering each double click lies one above its button's release and two above
    // its press, hence the - 1 and - 2 below.
    const win::UINT messages[] = {win::WM_LBUTTONDBLCLK, win::WM_RBUTTONDBLCLK,
                                  win::WM_MBUTTONDBLCLK};
    for (int b = 0; b < kMouseButtons; ++b) {
        Wait(1000);
        EXPECT_EQ(Action(messages[b], 50, 50), kMouseDoubleClickLeft + b);
        EXPECT_EQ(Action(messages[b] - 1, 50, 50), kMouseReleaseLeft + b);
        // The double click is the press the click test measures from.
        EXPECT_TRUE(IsClick(b, 50, 50));
        // The click test has just claimed the button, so this press puts the load down and the
        // release after it is swallowed. That leaves the button free.
        EXPECT_EQ(Action(messages[b] - 2, 50, 50), kMouseReleaseLeft + b);
        EXPECT_EQ(Action(messages[b] - 1, 50, 50), kMouseNone);
    }
}

// Windows sends the second of two quick presses as a double click message instead of a press, so
// it has to put down what the first click picked up.
TEST_F(MouseTrackerTest, DoubleClickWhileCarryingPutsDown) {
    Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON);
    Action(win::WM_LBUTTONUP, 10, 10);
    ASSERT_TRUE(IsClick(kLeftButton, 10, 10));
    EXPECT_EQ(Action(win::WM_LBUTTONDBLCLK, 10, 10, win::MK_LBUTTON), kMouseReleaseLeft);
    EXPECT_EQ(Action(win::WM_LBUTTONUP, 10, 10), kMouseNone);
}

TEST_F(MouseTrackerTest, RightClickCarriesAsARightDrag) {
    Action(win::WM_RBUTTONDOWN, 10, 10, win::MK_RBUTTON);
    Action(win::WM_RBUTTONUP, 10, 10);
    ASSERT_TRUE(IsClick(kRightButton, 10, 10));
    EXPECT_EQ(Move(60, 60), kMouseDragLeft + kRightButton);
    EXPECT_EQ(Action(win::WM_RBUTTONDOWN, 60, 60, win::MK_RBUTTON),
              kMouseReleaseLeft + kRightButton);
}

TEST_F(MouseTrackerTest, NonClientMoves) {
    MouseInput plain = At(win::WM_NCMOUSEMOVE, -5, -20);
    // Non-client messages carry screen coordinates in lParam: client (-5, -20) plus the origin
    // (100, 50) is (95, 30).
    plain.lParam = win::MAKELPARAM(95, 30);
    const MouseEvent over = Classify(plain);
    EXPECT_EQ(over.action, kMouseMove);
    EXPECT_EQ(over.x, 95);  // the screen position, as delivered
    EXPECT_EQ(over.y, 30);
    EXPECT_EQ(over.screenPosition, 0);

    MouseInput held = plain;
    // In a non-client message wParam holds the hit-test code and not the button mask, so the held
    // button comes in through this separate flag.
    held.leftHeld = true;
    const MouseEvent drag = Classify(held);
    EXPECT_EQ(drag.action, kMouseDragLeft);
    EXPECT_EQ(drag.x, -5);  // client coordinates
    EXPECT_EQ(drag.y, -20);
    EXPECT_EQ(drag.screenPosition, plain.lParam);
    EXPECT_TRUE(tracker_.DragStarted());
}

TEST_F(MouseTrackerTest, NonClientPressIsWhereTheThresholdStarts) {
    Action(win::WM_LBUTTONDOWN, 0, 0, win::MK_LBUTTON);
    Move(50, 50, win::MK_LBUTTON);
    ASSERT_TRUE(tracker_.DragStarted());
    // Takes a screen position, here client (200, 5), and also ends the drag in progress. The moves
    // that follow are 1 and 3 pixels away from it.
    tracker_.RecordNonClientPress({kOrigin.x + 200, kOrigin.y + 5}, kWindow);
    EXPECT_FALSE(tracker_.DragStarted());
    EXPECT_EQ(Move(201, 4, win::MK_LBUTTON), kMouseMove);
    EXPECT_EQ(Move(203, 5, win::MK_LBUTTON), kMouseDragLeft);
}

TEST_F(MouseTrackerTest, PressFollowsAPointerMovedWithTheRightButtonDown) {
    Action(win::WM_RBUTTONDOWN, 10, 10, win::MK_RBUTTON);
    // Shifts the recorded press from client (10, 10) to (50, 10), so a move to that point covers
    // no distance.
    tracker_.PointerMovedBy({40, 0}, true);
    EXPECT_EQ(Move(50, 10, win::MK_RBUTTON), kMouseMove);
    // With false the press stays at (50, 10), which makes the next move 40 pixels long and starts
    // the drag.
    tracker_.PointerMovedBy({40, 0}, false);
    EXPECT_EQ(Move(90, 10, win::MK_RBUTTON), kMouseDragLeft + kRightButton);
    // Once dragging, the press stays where it was.
    tracker_.PointerMovedBy({40, 0}, true);
    EXPECT_EQ(tracker_.PressPosition().x, kOrigin.x + 50);
}

TEST_F(MouseTrackerTest, EndCarryDropsTheClaim) {
    Action(win::WM_LBUTTONDOWN, 10, 10, win::MK_LBUTTON);
    Action(win::WM_LBUTTONUP, 10, 10);
    ASSERT_TRUE(IsClick(kLeftButton, 10, 10));
    // The return value tells whether there was a carry to end, so a second call gives false. The
    // next press then picks up again instead of putting down.
    EXPECT_TRUE(tracker_.EndCarry());
    EXPECT_FALSE(tracker_.EndCarry());
    EXPECT_EQ(Move(40, 40), kMouseMove);
    EXPECT_EQ(Action(win::WM_LBUTTONDOWN, 40, 40, win::MK_LBUTTON), kMousePressLeft);
}

TEST_F(MouseTrackerTest, OtherMessagesAreNoMouseActions) {
    EXPECT_EQ(Action(win::WM_MOUSEWHEEL, 0, 0), kMouseNone);
}

}  // namespace
