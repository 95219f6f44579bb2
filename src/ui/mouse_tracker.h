// MouseTracker: classifies mouse messages into actions (move, press, double
// click, release, drag), with a drag threshold and click-and-carry: a quick
// click that a handler claims (IsClick) picks something up, the pointer then
// carries it with no button held (moves arrive as drags of that button), the
// next press of the button arrives as its release and puts it down, and the
// physical release that follows is swallowed.
//
// The tracker is fed plain values (message, positions, time, window), so it
// runs without windows; mouse_input.h reads those values from a message.
#pragma once

#include "graphics/mouse_action.h"
#include "platform/user/user_structs.h"
#include "ui/event.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// Buttons.
inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;
inline constexpr int kMiddleButton = 2;
inline constexpr int kMouseButtons = 3;

// The actions are those of graphics/mouse_action.h; a button's press,
// double click, release and drag are the left button's plus the button.
constexpr int PressAction(int button) {
    return kMousePressLeft + button;
}
constexpr int DoubleClickAction(int button) {
    return kMouseDoubleClickLeft + button;
}
constexpr int ReleaseAction(int button) {
    return kMouseReleaseLeft + button;
}
constexpr int DragAction(int button) {
    return kMouseDragLeft + button;
}
constexpr bool IsReleaseAction(int action) {
    return action >= kMouseReleaseLeft && action < kMouseReleaseLeft + kMouseButtons;
}

// A pointer that stays within this many pixels of the press, on both axes,
// has not started a drag.
inline constexpr int kDragThreshold = 1;
// A press and release form a click when the release comes less than this
// many milliseconds after the press...
inline constexpr win::LONG kClickTime = 420;
// ...less than this many pixels away from it (straight distance).
inline constexpr int kClickDistance = 6;

enum class ClickMode {
    kTest = 0,   // a click when time, distance and the other buttons allow it
    kClaim = 1,  // always a click
    kNever = 2,  // never a click
};

enum class ClickState {
    kNone = 0,
    kClaimed = 1,    // the button counts as held although it is up (carrying)
    kSwallowed = 2,  // its next physical release is not reported
};

// One mouse message as the tracker needs it.
struct MouseInput {
    win::UINT message = 0;
    win::WPARAM wParam = 0;  // the system's button and modifier flags
    win::LPARAM lParam = 0;
    win::POINT client{0, 0};  // the position in the window's client coordinates
    win::POINT screen{0, 0};  // the same position on the screen
    win::DWORD time = 0;      // the message time
    win::HWND hwnd = nullptr;
    bool leftHeld = false;  // the left button's key state (non-client moves)
};

class MouseTracker {
  public:
    // The action and fields of one message (all but the window); updates the
    // press record and click states.
    void Classify(const MouseInput& input, MouseEvent& out);

    // Whether the press and release of a button form a click; a click claims
    // the button (click-and-carry). releaseScreen and releaseTime are those of
    // the release message.
    bool IsClick(int button, win::POINT releaseScreen, win::DWORD releaseTime, ClickMode mode);

    // A left press on a window's frame: later moves measure the drag
    // threshold from here.
    void RecordNonClientPress(win::POINT screen, win::HWND hwnd);
    // The program moved the pointer by delta: while no drag has started and
    // the right button is down, the press moves with it so that the jump is
    // not taken for a drag.
    void PointerMovedBy(win::POINT delta, bool rightDown);
    // Lets a carried button go and forgets a swallowed release and a started
    // drag (the application lost the activation, or the system cancelled the
    // mouse mode); answers whether a button was being carried.
    bool EndCarry();

    ClickState StateOf(int button) const { return buttons_[button].state; }
    bool Carrying() const;
    bool DragStarted() const { return dragStarted_; }
    win::POINT PressPosition() const { return pressScreen_; }
    win::HWND PressWindow() const { return pressWindow_; }

  private:
    struct Button {
        bool pressed = false;  // pressed at least once
        win::DWORD pressTime = 0;
        ClickState state = ClickState::kNone;
    };

    int ClassifyNonClientMove(const MouseInput& input, MouseEvent& out);
    int ClassifyMove(const MouseInput& input);
    int ClassifyPress(int button, bool doubleClick, const MouseInput& input);
    int ClassifyRelease(int button);
    bool WithinDragThreshold(win::POINT screen) const;
    bool PressedLater(int button) const;

    Button buttons_[kMouseButtons];
    win::POINT pressScreen_{0, 0};
    win::HWND pressWindow_ = nullptr;
    bool dragStarted_ = false;
};

// The tracker every window shares.
MouseTracker& SharedMouseTracker();

}  // namespace pw::ui
