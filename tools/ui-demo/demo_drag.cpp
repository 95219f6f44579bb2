/*
 * Moves a token by dragging or by click-and-carry, with one state deciding what each mouse event
 * means. A press on the token picks it up; a drag event makes it a drag, while a quick release
 * makes it a carry that the next release ends. Drop is the common way back to idle, also when the
 * application loses activation. State changes are reported as lines with the token's position.
 */
#include "demo_drag.h"

#include <string>

#include "demo_report.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/mouse_input.h"
#include "ui/mouse_tracker.h"

using namespace pw::ui;

namespace {

constexpr win::COLORREF kGround = 0xE0E0E0;
constexpr win::COLORREF kToken = 0x2060E0;
constexpr win::COLORREF kLifted = 0x40A0FF;
// Indices of the application's cursors.
constexpr int kHandCursor = 0;
constexpr int kCarryCursor = 1;

std::string At(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

DemoDrag::DemoDrag(Window* parent) : Window(parent, kDoubleBuffered) {}

void DemoDrag::Make(const Rect& rect) {
    Create(kBackgroundNone, win::WS_CHILD | win::WS_VISIBLE, 0, &rect);
}

Rect DemoDrag::Token() const {
    return MakeRect(tokenX_, tokenY_, kTokenSize, kTokenSize);
}

void DemoDrag::OnMouse(MouseEvent& event) {
    if (event.action == kMousePressLeft) {
        // While the token is carried a new press does nothing; the release that follows puts it
        // down.
        if (state_ == State::kIdle && Token().Contains(event.x, event.y)) Pick(event);
    } else if (event.action == kMouseDragLeft || event.action == kMouseMove) {
        Follow(event);
    } else if (event.action == kMouseReleaseLeft) {
        Release(event);
    }
    event.SetHandled();
}

void DemoDrag::Pick(const MouseEvent& event) {
    state_ = State::kPressed;
    // Keeping the grab offset stops the token jumping to the pointer: grabbed at 30,55 with its
    // corner at 20,40, the offset is 10,15, and a pointer at 100,100 puts the corner at 90,85.
    grabX_ = event.x - tokenX_;
    grabY_ = event.y - tokenY_;
    // With the mouse captured, moves and the release still arrive when the pointer leaves the
    // window; Drop gives the capture back.
    Capture(true);
    UseCursor(kCarryCursor);
    Invalidate(nullptr, false);
}

void DemoDrag::Follow(const MouseEvent& event) {
    if (state_ == State::kIdle) return;
    if (state_ == State::kPressed) {
        // Within the drag threshold the token stays where it is.
        if (event.action != kMouseDragLeft) return;
        state_ = State::kDragging;
        Report("drag start " + At(tokenX_, tokenY_));
    }
    MoveTokenTo(event.x - grabX_, event.y - grabY_);
}

void DemoDrag::Release(const MouseEvent& event) {
    // The capture is kept here, since the carry has to follow the pointer with no button held.
    if (state_ == State::kPressed && IsClick(event, ClickMode::kTest)) {
        state_ = State::kCarrying;
        Report("carry start " + At(tokenX_, tokenY_));
        return;
    }
    if (state_ == State::kCarrying) {
        Drop("carry drop ");
    } else if (state_ != State::kIdle) {
        // Also reached from a press that was neither a click nor a drag; the token is then dropped
        // where it was.
        Drop("drag drop ");
    }
}

void DemoDrag::Drop(const char* how) {
    state_ = State::kIdle;
    Capture(false);
    UseCursor(kHandCursor);
    Report(how + At(tokenX_, tokenY_));
    Invalidate(nullptr, false);
}

void DemoDrag::MoveTokenTo(int x, int y) {
    tokenX_ = x;
    tokenY_ = y;
    Invalidate(nullptr, false);
}

void DemoDrag::UseCursor(int index) {
    if (Application* app = Application::Current()) {
        if (win::HCURSOR cursor = app->Cursor(index)) win::SetCursor(cursor);
    }
}

void DemoDrag::OnSetCursor(SetCursorEvent& event) {
    // Left unhandled, so the pointer keeps its usual look away from an idle token.
    if (state_ == State::kIdle && !Token().Contains(event.x, event.y)) return;
    UseCursor(state_ == State::kIdle ? kHandCursor : kCarryCursor);
    event.SetHandled();
}

void DemoDrag::OnAppActivate(StateEvent& event) {
    // The carry ends with the activation: put the token down where it is.
    if (!event.state && state_ != State::kIdle) Drop("drop on deactivation ");
    Window::OnAppActivate(event);
}

void DemoDrag::OnPaint(PaintEvent& event) {
    DC& dc = *event.dc;
    FillColour(dc, kGround);
    const Rect token = Token();
    FillColour(dc, state_ == State::kIdle ? kToken : kLifted, &token);
    event.SetHandled();
}
