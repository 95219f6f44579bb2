/*
 * Paints a named panel from two pieces of state: its colour, which a menu command sets, and its
 * focus flag, which focus events set. The handlers change the state and invalidate, and OnPaint
 * draws the result. Mouse events start the rest: focus, menu or tip.
 */
#include "demo_panel.h"

#include "demo_report.h"
#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/fills.h"
#include "platform/user/user.h"
#include "ui/bocadillo.h"
#include "ui/event_codes.h"
#include "ui/mouse_tracker.h"
#include "ui/xpop_menu.h"

using namespace pw::ui;

namespace {

constexpr win::COLORREF kFocusFrame = 0x00C000;
constexpr int kFocusFrameWidth = 4;
constexpr win::COLORREF kRed = 0x4040E0;
constexpr win::COLORREF kBlue = 0xE04040;

}  // namespace

DemoPanel::DemoPanel(Window* parent, std::string name, win::COLORREF colour)
    : Window(parent), name_(std::move(name)), colour_(colour) {}

void DemoPanel::Make(const Rect& rect) {
    Create(kBackgroundNone, win::WS_CHILD | win::WS_VISIBLE, 0, &rect);
}

void DemoPanel::OnMouse(MouseEvent& event) {
    event.SetHandled();
    if (event.action == kMousePressLeft) TakeFocus(false);
    if (event.action == kMousePressRight) {
        OpenContextMenu(this, this, event.x, event.y);
    } else if (event.action == kMouseMove) {
        const Rect area = GetRect(kClientOnScreen);
        ShowTipId(&area, kPanelTip);
    }
}

void DemoPanel::FillMenu(XPopMenu& menu, int /*level*/) {
    menu.AddItem(kPaintRed);
    menu.AddItem(kPaintBlue);
    menu.AddItem(0);
    menu.AddItem(kCommandHelp);
}

void DemoPanel::OnCommand(CommandEvent& event) {
    // Only the two colour commands are settled here; others reach the base class with the event
    // not yet marked handled.
    if (event.id != kPaintRed && event.id != kPaintBlue) {
        Window::OnCommand(event);
        return;
    }
    event.SetHandled();
    colour_ = event.id == kPaintRed ? kRed : kBlue;
    // The tour waits for this wording, so a change here needs one there.
    Report("menu chose " + std::to_string(event.id) + " on " + name_);
    Invalidate(nullptr, false);
}

void DemoPanel::OnHelp(HelpEvent& event) {
    event.SetHandled();
    Report("help on " + name_);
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
    // The second fill leaves a 4-pixel border of the first: a 100 by 60 client area gets an inside
    // of 92 by 52 at 4,4. Without the focus both fills use one colour and no border shows.
    Rect inside = MakeRect(kFocusFrameWidth, kFocusFrameWidth, ClientWidth() - 2 * kFocusFrameWidth,
                           ClientHeight() - 2 * kFocusFrameWidth);
    FillColour(dc, colour_, &inside);
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    const std::string text = name_ + (focused_ ? " (focus)" : "");
    DrawText(dc, text.c_str(), inside, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE);
    event.SetHandled();
}
