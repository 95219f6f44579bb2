/*
 * Draws the playing time and the score as two sunken-window fields with labels above them, and
 * passes the player's input on to the controller. Layout fixes the field rectangles once, from the
 * measured width of sample texts; painting, tips and partial repaints all work from those
 * rectangles. The values are not stored here: each paint reads them from the score keeper, which
 * asks for a repaint through RepaintScore while this window is its display.
 */
#include "play/wmini_score.h"

#include "foundation/date_format.h"
#include "foundation/field_format.h"
#include "graphics/bevel.h"
#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/fills.h"
#include "graphics/font.h"
#include "graphics/mouse_action.h"
#include "platform/user/user.h"
#include "play/help_file.h"
#include "play/layer_namespace.h"
#include "ui/application.h"
#include "ui/bocadillo.h"
#include "ui/traductor.h"
#include "ui/window_class.h"
#include "ui/xpop_menu.h"

namespace pw::play {

namespace {

constexpr unsigned kFieldEdge = kBevelBlackWhiteInner | kBevelFill | kBevelSunken;  // 529
constexpr int kFieldsX = 3;
constexpr int kFieldGap = 3;
constexpr int kRightMargin = 7;
// The score field is made as wide as this value's text, so the window need not be resized as the
// score grows.
constexpr std::int32_t kWidestScore = 100000000;
constexpr const char* kScoreFormat = "#8,";

// Null without a current application; the callers then keep whatever font the context already has.
Font* StandardFont() {
    Application* app = Application::Current();
    return app != nullptr ? &app->NormalFont() : nullptr;
}

// The size of one line of text in the context's font.
Rect Measure(DC& dc, const char* text) {
    Rect r{0, 0, 0, 0};
    DrawText(dc, text, r, win::DT_CALCRECT | win::DT_SINGLELINE | win::DT_NOPREFIX);
    return r;
}

void DrawLine(DC& dc, const char* text, Rect r, win::UINT align) {
    DrawText(dc, text, r, align | win::DT_SINGLELINE | win::DT_NOPREFIX);
}

}  // namespace

WMiniScore::WMiniScore(Window* frame, EventHandler* controller, ScoreKeeper& keeper)
    : Window(frame), controller_(controller), keeper_(keeper) {
    // The order matters: Layout needs the created window for its device context, and the keeper
    // may ask for repaints from SetDisplay on, when the fields must already have their places.
    Create(win::CS_DBLCLKS | kBackgroundNone, win::WS_POPUP | win::WS_BORDER);
    Layout();
    keeper_.SetDisplay(this);
}

WMiniScore::~WMiniScore() {
    // The keeper is only referenced and must outlive this window; unhooking keeps it from calling
    // a destroyed display.
    keeper_.SetDisplay(nullptr);
}

bool WMiniScore::IsA(const char* name, bool exact) const {
    return SameName(name, "WMiniScore") || (!exact && Window::IsA(name, exact));
}

VString WMiniScore::TimeText(std::int32_t elapsedMs) {
    // A negative time is shown as zero; cast to unsigned as it is, -1 would become a huge
    // duration.
    return DurationText(static_cast<std::uint32_t>(elapsedMs < 0 ? 0 : elapsedMs),
                        kDurationSeconds);
}

VString WMiniScore::ScoreText(std::int32_t score) {
    return VString(FormatValue(ParseFormat(kScoreFormat), score, false));
}

void WMiniScore::Layout() {
    DC dc(this);
    Font* font = StandardFont();
    if (font != nullptr) SelectFont(dc, font);
    // Two lines of text stack up: labels on top, values below. With a line height of 16 the fields
    // start at y = 18 and are 16 high, the labels start at 18 - 16 = 2, and the height asked for
    // is 2 * 16 + 7 = 39.
    lineHeight_ = Measure(dc, "Mj").height;
    const Rect time = Measure(dc, TimeText(1).c_str());
    const Rect score = Measure(dc, ScoreText(kWidestScore).c_str());
    const auto y = static_cast<std::int16_t>(lineHeight_ + 2);
    const auto h = static_cast<std::int16_t>(lineHeight_);
    timeField_ = Rect{kFieldsX, y, time.width, h};
    scoreField_ = Rect{static_cast<std::int16_t>(timeField_.x + timeField_.width + kFieldGap), y,
                       score.width, h};
    Resize(scoreField_.x + scoreField_.width + kRightMargin, 2 * lineHeight_ + 7);
}

void WMiniScore::PlaceAtDefault() {
    const int frameWidth =
        Parent() != nullptr ? Parent()->ClientWidth() : win::GetSystemMetrics(win::SM_CXSCREEN);
    const int frameHeight =
        Parent() != nullptr ? Parent()->ClientHeight() : win::GetSystemMetrics(win::SM_CYSCREEN);
    // A negative actionBarTop_ means that no bar position was set. In a frame 600 high the bar
    // then starts at 600 - 30 = 570, and a window 39 high is placed at y = 531.
    const int barTop = actionBarTop_ >= 0 ? actionBarTop_ : frameHeight - kActionBarHeight;
    MovePos((frameWidth - Width()) / 2, barTop - Height());
}

int WMiniScore::TipTextAt(int x, int y) const {
    if (timeField_.Contains(x, y)) return kTimeTip;
    if (scoreField_.Contains(x, y)) return kScoreTip;
    return 0;
}

// One rectangle from the left edge of the time to the right edge of the score, gap included. With
// the time at x = 3 and a score field at x = 56, 70 wide, it is 56 + 70 - 3 = 123 wide. The labels
// lie above it, so a score change does not invalidate them.
Rect WMiniScore::ValueLine() const {
    return Rect{timeField_.x, timeField_.y,
                static_cast<std::int16_t>(scoreField_.x + scoreField_.width - timeField_.x),
                timeField_.height};
}

void WMiniScore::RepaintScore() {
    const Rect line = ValueLine();
    Redraw(&line);
}

void WMiniScore::OnPaint(PaintEvent& event) {
    event.SetHandled();
    DC& dc = *event.dc;
    Font* font = StandardFont();
    Font* previous = font != nullptr ? SelectFont(dc, font) : nullptr;
    Bevel(dc, nullptr, 2, kFieldEdge);
    PaintLabels(dc);
    PaintValues(dc);
    // The context belongs to the event, so it gets back the font it came with.
    if (font != nullptr) SelectFont(dc, previous);
}

void WMiniScore::PaintLabels(DC& dc) {
    // Transparent, so that the bevel's fill painted before shows through behind the labels.
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    win::SetTextColor(dc.Handle(), kLabelColour);
    const auto top = static_cast<std::int16_t>(timeField_.y - lineHeight_);
    DrawLine(dc, Text(kTimeLabel), Rect{timeField_.x, top, timeField_.width, timeField_.height},
             win::DT_CENTER);
    DrawLine(dc, Text(kScoreLabel), Rect{scoreField_.x, top, scoreField_.width, scoreField_.height},
             win::DT_RIGHT);
}

void WMiniScore::PaintValues(DC& dc) {
    win::SetBkMode(dc.Handle(), win::OPAQUE);
    win::SetBkColor(dc.Handle(), 0x000000);
    // Each field is blackened in full first: the text's own background covers just the characters,
    // and a shorter value would leave the rest of its field unpainted.
    FillColour(dc, 0x000000, &timeField_);
    FillColour(dc, 0x000000, &scoreField_);
    win::SetTextColor(dc.Handle(), keeper_.IsTicking() ? kRunningColour : kPausedColour);
    DrawLine(dc, TimeText(keeper_.Elapsed()).c_str(), timeField_, win::DT_LEFT);
    win::SetTextColor(dc.Handle(), kScoreColour);
    DrawLine(dc, ScoreText(keeper_.Score()).c_str(), scoreField_, win::DT_RIGHT);
}

void WMiniScore::OnKey(KeyEvent& event) {
    if (controller_ != nullptr) Send(event, controller_);
}

void WMiniScore::OnCommand(CommandEvent& event) {
    switch (event.id) {
        case kCommandHideScore:
            event.SetHandled();
            // The window does not hide itself here; it marks the event handled and leaves the
            // hiding to the controller.
            SendCommand(controller_, kCommandHideScore, 1);
            return;
        case kCommandScoreHome: {
            event.SetHandled();
            PlaceAtDefault();
            Application* app = Application::Current();
            // Hands the keyboard back to the main window, so that keys go to the table again after
            // the score window has moved home.
            if (app != nullptr && app->MainWindow() != nullptr)
                win::SetFocus(app->MainWindow()->SystemWindow());
            return;
        }
        case kCommandScoreWindowKey:
            if (controller_ != nullptr) Send(event, controller_);
            return;
        case kCommandClose:
            // Swallowed without reaching the base class, so this command does not close the
            // window.
            event.SetHandled();
            return;
        default:
            Window::OnCommand(event);
    }
}

void WMiniScore::OnMouse(MouseEvent& event) {
    switch (event.action) {
        case kMouseDoubleClickLeft:
            event.SetHandled();
            SendCommand(controller_, kCommandScoreDoubleClick);
            return;
        case kMousePressRight:
            event.SetHandled();
            OpenContextMenu(this, this, event.x, event.y);
            return;
        case kMouseMove:
            ShowFieldTip(event.x, event.y);
            // A move shows or hides the tip and still goes on to the base class, unlike the double
            // click and the right press, which end here.
            break;
        default:
            break;
    }
    Window::OnMouse(event);
}

void WMiniScore::FillMenu(XPopMenu& menu) {
    menu.AddItem(kCommandHideScore);
}

void WMiniScore::ShowFieldTip(int x, int y) {
    const int tip = TipTextAt(x, y);
    if (tip == 0) {
        HideTip();
        return;
    }
    // A copy, because Offset turns it into screen coordinates for the tip while the fields must
    // stay in client coordinates.
    Rect area = tip == kTimeTip ? timeField_ : scoreField_;
    const Rect client = GetRect(kClientOnScreen);
    area.Offset(client.x, client.y);
    ShowTipText(&area, Text(tip), tip);
}

void WMiniScore::OnHelp(HelpEvent& event) {
    event.SetHandled();
    ShowHelp(kHelpScoreWindow, this);
}

}  // namespace pw::play
