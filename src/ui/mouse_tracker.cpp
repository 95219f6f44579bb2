/*
 * Runs a small state machine for each mouse button, over one press position and one drag flag that
 * the buttons share. Classify sends a message to the press, release or move step; a handler that
 * receives the resulting release may call IsClick, which can set kClaimed. From there the next
 * press leads to kSwallowed and the physical release back to kNone. IsClick measures against the
 * latest press record, so it has to be asked before another press overwrites it.
 */
#include "ui/mouse_tracker.h"

#include <cstdlib>

#include "platform/user/user.h"

namespace pw::ui {

namespace {

// Indexed by button number, so the order has to match kLeftButton, kRightButton, kMiddleButton.
constexpr win::WPARAM kHeldFlags[kMouseButtons] = {win::MK_LBUTTON, win::MK_RBUTTON,
                                                   win::MK_MBUTTON};

// The button messages of one button come in threes: down, up, double click.
constexpr win::UINT kButtonMessageStep = 3;
constexpr win::UINT kUpOffset = 1;
constexpr win::UINT kDoubleClickOffset = 2;

bool IsButtonMessage(win::UINT message) {
    return message >= win::WM_LBUTTONDOWN && message <= win::WM_MBUTTONDBLCLK;
}

// Works with OffsetOf on messages that passed IsButtonMessage. WM_RBUTTONUP is 0x205, 4 past
// WM_LBUTTONDOWN: 4 / 3 gives button 1 (right) and 4 % 3 gives offset 1 (up).
int ButtonOf(win::UINT message) {
    return static_cast<int>((message - win::WM_LBUTTONDOWN) / kButtonMessageStep);
}

win::UINT OffsetOf(win::UINT message) {
    return (message - win::WM_LBUTTONDOWN) % kButtonMessageStep;
}

bool Held(win::WPARAM wParam, int button) {
    return (wParam & kHeldFlags[button]) != 0;
}

// Elapsed milliseconds between two message times, across the tick count's
// wrap-around.
win::LONG Elapsed(win::DWORD from, win::DWORD to) {
    // The unsigned difference wraps correctly: from 0xFFFFFFF0 to 0x10 is 32. Read as signed, it
    // turns negative when to lies before from.
    return static_cast<win::LONG>(to - from);
}

}  // namespace

void MouseTracker::Classify(const MouseInput& input, MouseEvent& out) {
    out.action = kMouseNone;
    out.x = input.client.x;
    out.y = input.client.y;
    out.screenPosition = 0;
    out.message = input.message;
    out.wParam = input.wParam;
    out.lParam = input.lParam;
    out.time = input.time;
    if (input.message == win::WM_NCMOUSEMOVE) {
        out.action = ClassifyNonClientMove(input, out);
    } else if (input.message == win::WM_MOUSEMOVE) {
        out.action = ClassifyMove(input);
    } else if (IsButtonMessage(input.message)) {
        const int button = ButtonOf(input.message);
        const win::UINT offset = OffsetOf(input.message);
        out.action = offset == kUpOffset
                         ? ClassifyRelease(button)
                         : ClassifyPress(button, offset == kDoubleClickOffset, input);
    }
}

int MouseTracker::ClassifyNonClientMove(const MouseInput& input, MouseEvent& out) {
    // The key state stands in for wParam here, which holds a hit-test code in non-client messages.
    if (!input.leftHeld) {
        // A plain move over the frame keeps the screen position it came with.
        out.x = input.screen.x;
        out.y = input.screen.y;
        return kMouseMove;
    }
    // A held move over the frame is a drag at once, without the threshold test.
    dragStarted_ = true;
    out.screenPosition = input.lParam;
    return DragAction(kLeftButton);
}

int MouseTracker::ClassifyMove(const MouseInput& input) {
    bool counting = false;
    for (int b = 0; b < kMouseButtons; ++b) {
        // After a put-down the button is still physically held, but its state is kSwallowed;
        // leaving it out keeps those moves from starting a new drag.
        if (Held(input.wParam, b) && buttons_[b].state != ClickState::kSwallowed) counting = true;
    }
    if (counting) {
        // Once started, a drag stays one even when the pointer returns to the press position. A
        // move from (100, 100) to (101, 99) is still a plain move, one to (102, 100) starts the
        // drag.
        if (!dragStarted_ && WithinDragThreshold(input.screen)) return kMouseMove;
        dragStarted_ = true;
        if (Held(input.wParam, kRightButton)) return DragAction(kRightButton);
        if (Held(input.wParam, kMiddleButton)) return DragAction(kMiddleButton);
        return DragAction(kLeftButton);
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        if (buttons_[b].state == ClickState::kClaimed) return DragAction(b);
    }
    return kMouseMove;
}

int MouseTracker::ClassifyPress(int button, bool doubleClick, const MouseInput& input) {
    Button& b = buttons_[button];
    // A press that ends a carry returns before the press record is touched, so press time and
    // position remain those of the click that began it.
    if (b.state == ClickState::kClaimed) {
        // The press puts down what the click picked up.
        b.state = ClickState::kSwallowed;
        return ReleaseAction(button);
    }
    b.state = ClickState::kNone;
    b.pressed = true;
    b.pressTime = input.time;
    pressScreen_ = input.screen;
    pressWindow_ = input.hwnd;
    // The flag and the press position belong to the latest press of any button, so a second button
    // pressed during a drag starts the threshold afresh.
    dragStarted_ = false;
    return doubleClick ? DoubleClickAction(button) : PressAction(button);
}

int MouseTracker::ClassifyRelease(int button) {
    Button& b = buttons_[button];
    // This release belongs to the press that was already reported as a release; reporting it too
    // would put things down twice.
    if (b.state == ClickState::kSwallowed) {
        b.state = ClickState::kNone;
        return kMouseNone;
    }
    return ReleaseAction(button);
}

bool MouseTracker::WithinDragThreshold(win::POINT screen) const {
    return std::abs(screen.x - pressScreen_.x) <= kDragThreshold &&
           std::abs(screen.y - pressScreen_.y) <= kDragThreshold;
}

bool MouseTracker::PressedLater(int button) const {
    for (int other = 0; other < kMouseButtons; ++other) {
        if (other == button || !buttons_[other].pressed) continue;
        // Equal times count as later. With right pressed at 1000 and left at 1100, the difference
        // seen from right is 100, so right is no click; seen from left it is -100, so right does
        // not stand in the way.
        if (Elapsed(buttons_[button].pressTime, buttons_[other].pressTime) >= 0) return true;
    }
    return false;
}

bool MouseTracker::IsClick(int button, win::POINT releaseScreen, win::DWORD releaseTime,
                           ClickMode mode) {
    if (button < 0 || button >= kMouseButtons) return false;
    Button& b = buttons_[button];
    // The release reported for a put-down arrives with the state kSwallowed. Refusing it here,
    // even under kClaim, keeps the put-down from picking up again.
    if (mode == ClickMode::kNever || b.state == ClickState::kSwallowed) return false;
    if (mode == ClickMode::kTest) {
        const win::LONG held = Elapsed(b.pressTime, releaseTime);
        const long dx = releaseScreen.x - pressScreen_.x;
        const long dy = releaseScreen.y - pressScreen_.y;
        if (!b.pressed || held < 0 || held >= kClickTime) return false;
        // Compares squares to avoid a root, with the limit at 36: an offset of (4, 4) gives 32 and
        // passes, (6, 0) gives 36 and fails.
        if (dx * dx + dy * dy >= long{kClickDistance} * kClickDistance) return false;
        if (PressedLater(button)) return false;
    }
    // From here ClassifyMove reports drags of this button with nothing held, until a press or
    // EndCarry ends it.
    b.state = ClickState::kClaimed;
    return true;
}

void MouseTracker::RecordNonClientPress(win::POINT screen, win::HWND hwnd) {
    pressScreen_ = screen;
    pressWindow_ = hwnd;
    dragStarted_ = false;
}

void MouseTracker::PointerMovedBy(win::POINT delta, bool rightDown) {
    // After a drag has started the threshold is no longer consulted, so the press position can
    // stay.
    if (dragStarted_ || !rightDown) return;
    pressScreen_.x += delta.x;
    pressScreen_.y += delta.y;
}

bool MouseTracker::EndCarry() {
    // Has to be read before the loop clears the states it looks at.
    const bool carrying = Carrying();
    for (Button& b : buttons_)
        b.state = ClickState::kNone;
    dragStarted_ = false;
    return carrying;
}

bool MouseTracker::Carrying() const {
    for (const Button& b : buttons_) {
        if (b.state == ClickState::kClaimed) return true;
    }
    return false;
}

MouseTracker& SharedMouseTracker() {
    static MouseTracker tracker;
    return tracker;
}

}  // namespace pw::ui
