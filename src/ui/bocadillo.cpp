/*
 * Shows a tip in a speech bubble once the pointer has rested in a screen area for a while. ShowTip
 * passes the request to Arm, which records area and text and starts a timer; OnTimer calls Appear
 * when the delay is over, and Appear measures, places and shows the window that OnPaint draws.
 * Hide undoes all of this and is the common answer to keys, clicks, lost focus and a pointer
 * leaving the area. One window serves the whole process, and the quick mode and the enabled switch
 * are shared beside it.
 */
#include "ui/bocadillo.h"

#include <algorithm>

#include "foundation/text_helpers.h"
#include "graphics/brush.h"
#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/pen.h"
#include "graphics/standard_objects.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/shape.h"
#include "platform/kernel/clock.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/bubble_layout.h"
#include "ui/layer_namespace.h"
#include "ui/mouse_tracker.h"
#include "ui/traductor.h"

namespace pw::ui {

namespace {

constexpr std::uint32_t kKindBubble = 0x220800;  // save-under, no background, no class cursor
constexpr win::UINT_PTR kTimerId = 1;
constexpr int kTipContext = 48;
constexpr int kTrials = 4;
constexpr int kTrialHeightLimit = 600;
constexpr int kPointerHalfBase = 10;
constexpr int kCorner = 16;

// Set by the constructor and cleared by the destructor, so it follows the window's life however
// that ends.
cBocadillo* instance = nullptr;

// Either value above 0 turns the mode on. With just a grace period the delay is 0, and the bubble
// appears on the first timer tick.
struct QuickMode {
    win::DWORD immediateDelay = 0;
    win::DWORD gracePeriod = 0;
    bool On() const { return immediateDelay != 0 || gracePeriod != 0; }
};
QuickMode quick;
bool tipsEnabled = true;

// Dragging with a button held counts as moving, so it does not hide the tip while the pointer
// stays in the area.
bool IsMoveAction(int action) {
    return action == kMouseMove || action == kMouseDragLeft || action == kMouseDragRight ||
           action == kMouseDragMiddle;
}

win::POINT PointerNow() {
    win::POINT p{0, 0};
    win::GetCursorPos(&p);
    return p;
}

// Measures text in the context's font; width 0: on one line.
void Measure(DC& dc, const char* text, int width, int& outWidth, int& outHeight) {
    Rect r = MakeRect(0, 0, width, 0);
    const win::UINT format =
        width == 0 ? win::DT_SINGLELINE | win::DT_NOPREFIX : win::DT_WORDBREAK | win::DT_NOPREFIX;
    // The calculation changes r instead of drawing. A word wider than the given width widens the
    // rectangle, so the resulting width has to be read back.
    DrawText(dc, text, r, format | win::DT_CALCRECT);
    outWidth = r.width;
    outHeight = r.height;
}

}  // namespace

cBocadillo::cBocadillo(Window* parent) : Window(parent) {
    instance = this;
    const Rect none = MakeRect(0, 0, 1, 1);
    Create(kKindBubble, win::WS_POPUP, win::WS_EX_TOPMOST, &none);
    SetTitle("Tips");
}

cBocadillo::~cBocadillo() {
    if (instance == this) instance = nullptr;
}

bool cBocadillo::IsA(const char* name, bool exact) const {
    if (SameName(name, "cBocadillo")) return true;
    return !exact && Window::IsA(name, false);
}

void cBocadillo::HandleEvent(Event& event) {
    if (event.code == EV_DESTROYING) {
        auto* destroying = As<DestroyingEvent>(event);
        // The end of another window only hides the tip; the tip's own goes on to the base class.
        if (destroying != nullptr && destroying->window != this) {
            Hide();
            return;
        }
    }
    Window::HandleEvent(event);
}

void cBocadillo::PassEvent(Event& event) {
    if (!armed_ && !visible_) return;
    // The event belongs to another window. Restoring its flags keeps marks such as "handled", left
    // by the tip's handlers, from affecting its real receiver.
    const std::uint8_t flags = event.flags;
    HandleEvent(event);
    event.flags = flags;
}

// ---- Arming ----

void cBocadillo::ShowTip(const Rect* area, int id, const char* text, EventHandler* describer) {
    if (area == nullptr) {
        // In quick mode a request to hide is ignored for a while after arming: with a grace period
        // of 300, a tip armed at 1000 ignores it at 1200 and hides at 1300.
        if (quick.gracePeriod != 0 && win::GetTickCount() - armedAt_ < quick.gracePeriod) return;
        Hide();
        return;
    }
    Application* app = Application::Current();
    if (app == nullptr || !app->Active()) return;
    Arm(*area, id, text, describer);
}

void cBocadillo::Arm(const Rect& area, int id, const char* text, EventHandler* describer) {
    const win::POINT p = PointerNow();
    if (!area.Contains(p.x, p.y)) {
        Hide();
        return;
    }
    // Callers may repeat the request for the same tip; only a new id, a new area or an unarmed
    // state starts over.
    if (id != id_ || !(area == area_) || !armed_) {
        // Comes before id_ is replaced, so that the notice sent by Hide carries the id of the old
        // tip.
        if (visible_) Hide();
        armed_ = false;
        if (!tipsEnabled) return;
        armedPointer_ = p;
        area_ = area;
        id_ = id;
        text_ = text != nullptr ? text : "";
        armedAt_ = win::GetTickCount();
        armed_ = true;
        if (describer != nullptr) {
            // The describer is asked once per arming, and text it supplies replaces the caller's.
            DescribeTipEvent describe(id);
            Send(describe, describer);
            if (!describe.text.IsBlank()) text_ = describe.text;
        }
        // A tip without text stays armed but starts no timer, so repeated requests do not ask the
        // describer again.
        if (!text_.IsBlank()) StartTimer();
        return;
    }
    // The pointer moved within the area before the bubble appeared: the delay starts again, so the
    // bubble waits for a pointer at rest.
    if (!visible_ && (p.x != armedPointer_.x || p.y != armedPointer_.y)) {
        armedAt_ = win::GetTickCount();
        armedPointer_ = p;
    }
}

void cBocadillo::StartTimer() {
    // The same window and timer id replace a running timer, so there is one at most; it ticks
    // until Hide stops it.
    win::SetTimer(SystemWindow(), kTimerId, quick.On() ? kQuickTick : kTick, nullptr);
}

win::DWORD cBocadillo::DisplayDelay() const {
    return quick.On() ? quick.immediateDelay : kDelay;
}

bool cBocadillo::PointerInArea() const {
    const win::POINT p = PointerNow();
    return area_.Contains(p.x, p.y);
}

// ---- Events ----

void cBocadillo::OnTimer(TimerEvent& event) {
    event.SetHandled();
    Application* app = Application::Current();
    if (app == nullptr || !app->Active()) {
        Hide();
        return;
    }
    // The text is tested because a timer started for an earlier tip may still be running. A
    // pointer outside the area merely keeps the bubble from appearing at this tick.
    if (!text_.IsBlank() && armed_ && !visible_ &&
        win::GetTickCount() - armedAt_ >= DisplayDelay() && PointerInArea()) {
        Appear();
    }
}

void cBocadillo::OnKey(KeyEvent& /*event*/) {
    Hide();
}

void cBocadillo::OnMouse(MouseEvent& event) {
    if (IsMoveAction(event.action)) {
        win::POINT p{event.x, event.y};
        // area_ is in screen coordinates, while the event's are relative to its window; without a
        // window they are taken as screen coordinates.
        if (event.window != nullptr) win::ClientToScreen(event.window->SystemWindow(), &p);
        if (area_.Contains(p.x, p.y)) return;
        Hide();
        return;
    }
    // Hidden before the click is passed on, so that WindowFromPoint finds the window beneath and
    // not the bubble.
    Hide();
    if (event.window == this) PassToWindowUnder(event);
}

void cBocadillo::PassToWindowUnder(const MouseEvent& event) {
    // SendMessageA returns only after the receiver has finished, and its handling may lead back
    // here; the flag stops that recursion.
    if (passing_) return;
    win::POINT p{event.x, event.y};
    win::ClientToScreen(SystemWindow(), &p);
    const win::HWND under = win::WindowFromPoint(p);
    if (under == nullptr || under == SystemWindow()) return;
    // With the bubble's client origin at (200, 100) and the other window's at (50, 40), a click at
    // (15, 20) is (215, 120) on the screen and arrives as (165, 80).
    win::ScreenToClient(under, &p);
    passing_ = true;
    win::SendMessageA(under, event.message, event.wParam, win::MAKELPARAM(p.x, p.y));
    passing_ = false;
}

void cBocadillo::OnFocus(FocusEvent& event) {
    if (!event.gained) Hide();
}

void cBocadillo::OnActivate(FocusEvent& event) {
    if (!event.gained) Hide();
}

void cBocadillo::OnSetCursor(SetCursorEvent& event) {
    event.SetHandled();
}

// ---- Showing and hiding ----

void cBocadillo::MeasureText(int& width, int& height, int& jHeight) {
    DC dc(this);
    Application* app = Application::Current();
    // Has to be the font OnPaint uses, or the text would not fit the measured size.
    Font* old = app != nullptr ? SelectFont(dc, &app->NormalFont()) : nullptr;
    int oneWidth = 0;
    int oneHeight = 0;
    Measure(dc, text_, 0, oneWidth, oneHeight);
    int widths[kTrials] = {};
    int heights[kTrials] = {};
    int trialWidth = oneWidth;
    for (int i = 0; i < kTrials; ++i) {
        // Each trial halves the width of the single line: 400 gives 200, 100, 50 and 25. A very
        // short text stops early, and its remaining entries stay 0.
        trialWidth /= 2;
        if (trialWidth <= 0) break;
        Measure(dc, text_, trialWidth, widths[i], heights[i]);
        // Too tall a trial gets height 0, the same as one never made.
        if (heights[i] > kTrialHeightLimit) heights[i] = 0;
    }
    const int best = BestTrial(widths, heights, kTrials);
    // A negative answer means no trial was chosen, and the text stays on one line.
    width = best < 0 ? oneWidth : widths[best];
    height = best < 0 ? oneHeight : heights[best];
    int jWidth = 0;
    Measure(dc, "j", 0, jWidth, jHeight);
    SelectFont(dc, old);
}

void cBocadillo::Appear() {
    int jHeight = 0;
    MeasureText(textWidth_, textHeight_, jHeight);
    int width = 0;
    int height = 0;
    BubbleSize(textWidth_, textHeight_, jHeight, width, height);
    const BubblePlacement place = PlaceBubble(
        area_, width, height, win::GetSystemMetrics(win::SM_CXSCREEN), BubbleChance::Draw());
    // Stored before the window is shown, because painting reads them. windowRect_ is in screen
    // coordinates; body_ and tip_ are used by OnPaint as positions inside the window.
    windowRect_ = place.window;
    body_ = place.body;
    tip_ = place.tip;
    below_ = place.below;
    visible_ = true;
    win::SetWindowPos(SystemWindow(), win::HWND_TOPMOST, windowRect_.x, windowRect_.y,
                      windowRect_.width, windowRect_.height,
                      win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
    win::EnableWindow(SystemWindow(), win::TRUE);
    TipStateEvent state(true, id_, windowRect_);
    Send(state, Parent());
    win::UpdateWindow(SystemWindow());
    captureHolder_ = win::GetCapture();
}

void cBocadillo::Hide() {
    win::KillTimer(SystemWindow(), kTimerId);
    // This part also runs for a tip still waiting to appear, and it ends the quick mode. area_ and
    // id_ stay, but with armed_ false the next request arms afresh.
    text_.Clear();
    armed_ = false;
    quick = QuickMode{};
    if (!visible_) return;
    // Cleared before the calls below, so a Hide they cause returns early and the parent gets one
    // notice per appearance.
    visible_ = false;
    win::ShowWindow(SystemWindow(), win::SW_HIDE);
    TipStateEvent state(false, id_, windowRect_);
    Send(state, Parent());
}

void cBocadillo::OnPaint(PaintEvent& event) {
    event.SetHandled();
    DC& dc = *event.dc;
    const win::HDC hdc = dc.Handle();
    SelectPen(dc, StandardObjects::BlackPen());
    SelectBrush(dc, StandardObjects::WhiteBrush());
    win::RoundRect(hdc, body_.x, body_.y, body_.x + body_.width, body_.y + body_.height, kCorner,
                   kCorner);
    // The pointer's base is centred on the body: a body at x 0 with width 120 has its base from 50
    // to 70. It sits on the top row when the bubble is below the area, else on the last row, which
    // is y + height - 1 because RoundRect leaves out the bottom edge.
    const int centre = body_.x + body_.width / 2;
    const int edge = below_ ? body_.y : body_.y + body_.height - 1;
    const win::POINT pointer[3] = {
        {centre - kPointerHalfBase, edge}, {tip_.x, tip_.y}, {centre + kPointerHalfBase, edge}};
    // The pointer's white covers the body's outline between its base points,
    // then its two sides are outlined: body and pointer read as one shape.
    SelectPen(dc, StandardObjects::WhitePen());
    win::Polygon(hdc, pointer, 3);
    SelectPen(dc, StandardObjects::BlackPen());
    win::MoveToEx(hdc, pointer[0].x, pointer[0].y, nullptr);
    win::LineTo(hdc, pointer[1].x, pointer[1].y);
    win::LineTo(hdc, pointer[2].x, pointer[2].y);
    Application* app = Application::Current();
    Font* old = app != nullptr ? SelectFont(dc, &app->NormalFont()) : nullptr;
    win::SetBkMode(hdc, win::TRANSPARENT);
    win::SetTextColor(hdc, 0);
    // The measured size, centred in the body, makes the lines break where MeasureText found them.
    Rect text = MakeRect(0, 0, textWidth_, textHeight_);
    text.CentreOn(body_);
    DrawText(dc, text_, text, win::DT_WORDBREAK | win::DT_CENTER | win::DT_NOPREFIX);
    SelectFont(dc, old);
    SelectPen(dc, nullptr);
    SelectBrush(dc, nullptr);
}

// ---- The process-wide calls ----

cBocadillo& TipWindow() {
    if (instance == nullptr) {
        Application* app = Application::Current();
        // The constructor stores the new object in instance, so the result of new is not kept
        // here.
        new cBocadillo(app != nullptr ? app->MainWindow() : nullptr);
    }
    return *instance;
}

cBocadillo* ExistingTipWindow() {
    return instance;
}

void ShowTip(const Rect* area, int id, const char* text, EventHandler* describer) {
    // A request to hide must not create the window.
    if (area == nullptr && instance == nullptr) return;
    TipWindow().ShowTip(area, id, text, describer);
}

void ShowTipId(const Rect* area, int id) {
    ShowTip(area, id, ControlText(id, kTipContext));
}

void ShowTipText(const Rect* area, const char* text, int id) {
    ShowTip(area, id, text);
}

void HideTip() {
    // Goes the way of a null area, so the grace period of the quick mode applies here too.
    ShowTip(nullptr, 0, nullptr);
}

void PassEventToTip(Event& event) {
    if (instance != nullptr) instance->PassEvent(event);
}

void SetTipQuickMode(win::DWORD immediateDelay, win::DWORD gracePeriod) {
    // Holds until the next Hide, which resets both values.
    quick.immediateDelay = immediateDelay;
    quick.gracePeriod = gracePeriod;
}

void SetTipsEnabled(bool enabled) {
    // Read when a tip is armed; a bubble already showing stays.
    tipsEnabled = enabled;
}

}  // namespace pw::ui
