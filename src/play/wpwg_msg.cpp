/*
 * Puts a short text on a ruled sheet in a popup window centred on the screen and waits until the
 * player closes it. ShowPuzzleMessage chooses the text and keeps the game paused for as long as
 * the window runs. The constructor works in a fixed order, because the window's size comes from
 * the measured text and the button's place from the window's final size. Painting uses the text
 * rectangle and font heights that were stored by that measurement. Left clicks on the sheet and
 * the closing commands meet in Close, which ends the window with a result.
 */
#include "play/wpwg_msg.h"

#include <algorithm>

#include "graphics/bevel.h"
#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/fills.h"
#include "graphics/mouse_action.h"
#include "graphics/pen.h"
#include "platform/gdi/icon.h"
#include "platform/gdi/shape.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/pause_hold.h"
#include "puzzle/puzzle_file_fields.h"
#include "ui/info_ctl.h"
#include "ui/window_class.h"

namespace pw::play {

namespace {

constexpr const char* kFace = "Arial";
constexpr int kTextPoints = 14;
constexpr int kCrossPoints = 18;
constexpr unsigned kTextFontFlags = Font::kAntialiased | Font::kSansSerif;                 // 0x4010
constexpr unsigned kCrossFontFlags = Font::kAntialiased | Font::kSansSerif | Font::kBold;  // 0x4012
constexpr unsigned kPressedEdge = kBevelFill | kBevelSunken;                               // 17
constexpr int kInitialHeight = 600;
constexpr int kTextX = 6;
constexpr int kTextY = 10;
constexpr int kMinTextWidth = 260;
constexpr int kMinTextHeight = 50;
constexpr int kMaxTextWidth = 640;
constexpr int kMaxTextHeight = 480;
constexpr int kExtraWidth = 20;
constexpr int kExtraHeight = 50;
constexpr win::UINT kTextFormat = win::DT_WORDBREAK | win::DT_NOPREFIX;
constexpr int kCommandHelpTopic = 111;

int ScreenWidth() {
    return win::GetSystemMetrics(win::SM_CXSCREEN);
}
int ScreenHeight() {
    return win::GetSystemMetrics(win::SM_CYSCREEN);
}

// Brace initialisation refuses to narrow an int that is not a constant, so the cast is spelled
// out. It does not clamp: a value beyond 32767 would wrap.
std::int16_t Short(int value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

WPWGMsg::WPWGMsg(const char* message)
    : message_(message), font_(nullptr, kFace, kTextPoints, kTextFontFlags) {
    // This size is provisional. MeasureText needs a DC of an existing window, so the window is
    // created first and resized once the text is known.
    const Rect initial{0, 0, Short(ScreenWidth() / 2), kInitialHeight};
    Create(win::CS_DBLCLKS | kBackgroundNone,
           win::WS_POPUP | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN | win::WS_BORDER, 0,
           &initial);
    // A text measured at 300 by 40 gets a rectangle of 300 by 50, the minimum height, and so a
    // window of 320 by 100.
    MeasureText();
    const int width = textRect_.width + kExtraWidth;
    const int height = textRect_.height + kExtraHeight;
    Resize(width, height);
    MovePos((ScreenWidth() - width) / 2, (ScreenHeight() - height) / 2);
    // Must follow Resize, because the button is placed from the client area's right and bottom
    // edges.
    MakeCloseButton();
    Show(win::SW_SHOWNA);
    win::SetCursor(win::LoadCursorA(nullptr, win::IDC_ARROW));
}

bool WPWGMsg::IsA(const char* name, bool exact) const {
    return SameName(name, "WPWGMsg") || (!exact && Window::IsA(name, exact));
}

void WPWGMsg::MeasureText() {
    DC dc(this);
    // Without a font handle the DC keeps its own font. OnPaint makes the same test, so measuring
    // and drawing use the same choice.
    if (font_.Handle() != nullptr) SelectFont(dc, &font_);
    win::TEXTMETRICA metrics{};
    win::GetTextMetricsA(dc.Handle(), &metrics);
    // The height is the step of the loop in RuleLines. At 0 that loop would stay on one spot until
    // it had collected kMaxRules lines.
    fontHeight_ = std::max<int>(1, metrics.tmHeight);
    fontDescent_ = metrics.tmDescent;
    Rect measured{kTextX, kTextY, Short(std::max(ScreenWidth() / 2, kMaxTextWidth)), 0};
    // With DT_CALCRECT nothing is drawn; the call only writes the needed size back into the
    // rectangle.
    DrawText(dc, message_.c_str(), measured, kTextFormat | win::DT_CALCRECT);
    textRect_ =
        Rect{kTextX, kTextY, Short(std::clamp<int>(measured.width, kMinTextWidth, kMaxTextWidth)),
             Short(std::clamp<int>(measured.height, kMinTextHeight, kMaxTextHeight))};
}

void WPWGMsg::MakeCloseButton() {
    const int x = ClientWidth() - kButtonWidth - kButtonMargin;
    const int y = ClientHeight() - kButtonHeight - kButtonMargin;
    // For a child window the menu argument carries the control's id. BS_OWNERDRAW makes Windows
    // ask the parent to draw the button, which ends up in OnDrawItem.
    win::CreateWindowExA(0, "BUTTON", "", win::WS_CHILD | win::WS_VISIBLE | win::BS_OWNERDRAW, x, y,
                         kButtonWidth, kButtonHeight, SystemWindow(),
                         reinterpret_cast<win::HMENU>(static_cast<win::UINT_PTR>(kCloseButtonId)),
                         nullptr, nullptr);
}

std::vector<int> WPWGMsg::RuleLines() const {
    std::vector<int> lines;
    const int bottom = textRect_.y + textRect_.height;
    // With y 10, text height 50, font height 22 and descent 5, the bottom is 60 and the lines are
    // 27, 49 and 71. The line is stored before the test, so the first one past the bottom is still
    // included.
    for (int y = textRect_.y + fontHeight_ - fontDescent_;
         static_cast<int>(lines.size()) < kMaxRules; y += fontHeight_) {
        lines.push_back(y);
        if (y > bottom) break;
    }
    return lines;
}

void WPWGMsg::OnPaint(PaintEvent& event) {
    event.SetHandled();
    DC& dc = *event.dc;
    FillAll(dc, 0xFFFFFF);
    Font* previous = font_.Handle() != nullptr ? SelectFont(dc, &font_) : nullptr;
    Pen rule(kRuleColour);
    SelectPen(dc, &rule);
    for (int y : RuleLines()) {
        win::MoveToEx(dc.Handle(), textRect_.x, y, nullptr);
        win::LineTo(dc.Handle(), textRect_.x + textRect_.width, y);
    }
    // The pen is a local object, so it is taken out of the DC before it goes out of scope.
    SelectPen(dc, nullptr);
    // An opaque text background would paint over the rules just drawn.
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    win::SetTextColor(dc.Handle(), kTextColour);
    // DrawText gets a copy, so the stored layout stays the same for the next paint.
    Rect text = textRect_;
    DrawText(dc, message_.c_str(), text, kTextFormat);
    if (font_.Handle() != nullptr) SelectFont(dc, previous);
}

void WPWGMsg::OnCommand(CommandEvent& event) {
    if (event.id == kCommandOk || event.id == kCommandCancel || event.id == kCommandHelpTopic) {
        event.SetHandled();
        Close(event.id);
        return;
    }
    Window::OnCommand(event);
}

void WPWGMsg::OnMouse(MouseEvent& event) {
    if (event.action == kMousePressLeft) {
        event.SetHandled();
        Close(kCommandOk);
        return;
    }
    Window::OnMouse(event);
}

void WPWGMsg::Close(int result) {
    Capture(false);
    Destroy(result);
}

void WPWGMsg::OnDrawItem(DrawItemEvent& event) {
    if (event.controlId != kCloseButtonId) {
        Window::OnDrawItem(event);
        return;
    }
    event.SetHandled();
    DC& dc = *event.dc;
    const Rect& r = event.rect;
    const bool pressed = (event.state & DrawItemEvent::kSelected) != 0;
    if (pressed) {
        Bevel(dc, &r, 1, kPressedEdge, 0xFFFFFF);
    } else {
        FillColour(dc, 0xFFFFFF, &r);
    }
    Font cross(&dc, kFace, kCrossPoints, kCrossFontFlags);
    Font* previous = cross.Handle() != nullptr ? SelectFont(dc, &cross) : nullptr;
    // The cross moves two pixels right and down when the button is pressed: its rectangle starts
    // at +1 instead of -1, with the same size in both states.
    const int shift = pressed ? 1 : -1;
    Rect place{Short(r.x + shift), Short(r.y + shift), Short(r.width - 2), Short(r.height - 2)};
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    win::SetTextColor(dc.Handle(), kCrossColour);
    DrawText(dc, "x", place, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE);
    // Puts the earlier font back before the local one is destroyed.
    if (cross.Handle() != nullptr) SelectFont(dc, previous);
}

void WPWGMsg::OnOtherEvent(Event& event) {
    auto* describe = event.code == EV_DESCRIBECTL ? As<DescribeCtlEvent>(event) : nullptr;
    if (describe != nullptr && describe->info != nullptr && describe->info->id == kCloseButtonId) {
        describe->info->flags |= InfoCtl::kParentDraws;
        event.SetHandled();
        return;
    }
    Window::OnOtherEvent(event);
}

bool ShowPuzzleMessage(const VString& giftMessage, bool afterSolving, ScoreKeeper* keeper) {
    const char* text = GiftMessageFor(giftMessage, afterSolving ? kGiftOnSolved : kGiftOnOpen);
    // Leaves before the clock or the pause lock is touched, so there is nothing to undo.
    if (text == nullptr) return false;
    if (keeper != nullptr) keeper->Pause(1);
    {
        // The inner block ends the hold before the keeper resumes, so the clock starts again only
        // after the pause lock has been given back.
        PauseHold hold;
        auto* window = new WPWGMsg(text);
        if (window->SystemWindow() == nullptr) {
            delete window;  // no system window: nothing to run
        } else {
            window->RunModal();
        }
    }
    if (keeper != nullptr) keeper->Resume();
    return true;
}

}  // namespace pw::play
