#include "demo_panel.h"

#include "demo_report.h"
#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/fills.h"
#include "platform/user/user.h"
#include "ui/mouse_tracker.h"

using namespace pw::ui;

namespace {

constexpr win::COLORREF kFocusFrame = 0x00C000;
constexpr int kFocusFrameWidth = 4;

}  // namespace

DemoPanel::DemoPanel(Window* parent, std::string name, win::COLORREF colour)
    : Window(parent), name_(std::move(name)), colour_(colour) {}

void DemoPanel::Make(const Rect& rect) {
    Create(kBackgroundNone, win::WS_CHILD | win::WS_VISIBLE, 0, &rect);
}

void DemoPanel::OnMouse(MouseEvent& event) {
    if (event.action == kMousePressLeft) TakeFocus(false);
    event.SetHandled();
}

void DemoPanel::OnKey(KeyEvent& event) {
    Send(event, Parent());
}

void DemoPanel::OnFocus(FocusEvent& event) {
    focused_ = event.gained;
    if (event.gained) Report("focus " + name_);
    Invalidate(nullptr, false);
    Window::OnFocus(event);
}

void DemoPanel::OnPaint(PaintEvent& event) {
    DC& dc = *event.dc;
    FillColour(dc, focused_ ? kFocusFrame : colour_);
    Rect inside = MakeRect(kFocusFrameWidth, kFocusFrameWidth, ClientWidth() - 2 * kFocusFrameWidth,
                           ClientHeight() - 2 * kFocusFrameWidth);
    FillColour(dc, colour_, &inside);
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    const std::string text = name_ + (focused_ ? " (focus)" : "");
    DrawText(dc, text.c_str(), inside, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE);
    event.SetHandled();
}
