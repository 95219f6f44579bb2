// MUBox painting: the button-face background, the optional sunken frame, and the texts
// and icons of the script at their laid-out places.
#include "graphics/bevel.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "platform/gdi/icon.h"
#include "platform/gdi/text.h"
#include "platform/user/system_info.h"
#include "ui/event_handler.h"
#include "ui/mubox.h"

namespace pw::ui {

namespace {

// kInformation leaves the switch and shares the last return with any value outside the four cases,
// so every input names some icon.
win::LPCSTR SystemIconOf(ScriptIcon icon) {
    switch (icon) {
        case ScriptIcon::kStop:
            return win::IDI_HAND;
        case ScriptIcon::kQuestion:
            return win::IDI_QUESTION;
        case ScriptIcon::kExclamation:
            return win::IDI_EXCLAMATION;
        case ScriptIcon::kInformation:
            break;
    }
    return win::IDI_ASTERISK;
}

}  // namespace

// The background comes first because the frame and the transparent texts are drawn over it.
// Without a layout the box still gets its background and still goes on to PostShownOnce.
void MUBox::OnPaint(PaintEvent& event) {
    DC& dc = *event.dc;
    FillBrush(dc, win::GetSysColorBrush(win::COLOR_BTNFACE));
    if ((boxFlags_ & kFramedClient) != 0) {
        const Rect client = GetRect(kClient);
        Bevel(dc, &client, 1, kBevelSunken);
    }
    if (layout_) DrawTexts(dc);
    PostShownOnce();
    event.SetHandled();
}

// The background mode, colour and font found on entry are put back at the end. DrawText selects
// fonts of its own and does not restore them, so this method must.
void MUBox::DrawTexts(DC& dc) {
    const win::HDC hdc = dc.Handle();
    const int oldMode = win::SetBkMode(hdc, win::TRANSPARENT);
    const win::COLORREF oldColour = win::SetTextColor(hdc, win::GetSysColor(win::COLOR_BTNTEXT));
    const win::HGDIOBJ oldFont = win::SelectObject(hdc, BoxFont());
    for (const LayoutElement& element : layout_->Elements()) {
        if (element.kind == ElementKind::kText) DrawText(dc, element);
        if (element.kind == ElementKind::kIcon) DrawIcon(dc, element);
    }
    win::SelectObject(hdc, oldFont);
    win::SetTextColor(hdc, oldColour);
    win::SetBkMode(hdc, oldMode);
}

void MUBox::DrawText(DC& dc, const LayoutElement& element) {
    if (element.lines.empty()) return;
    win::SelectObject(dc.Handle(), element.font == TextFont::kThin ? ThinFont() : BoxFont());
    // The lines share the box height by whole division: 50 pixels for 3 lines give 16 each and
    // leave 2 at the bottom. The empty check above keeps the divisor from being 0.
    const int lineHeight = element.box.height / static_cast<int>(element.lines.size());
    int y = element.box.y;
    for (const TextLine& line : element.lines) {
        const int x =
            element.centred ? element.box.x + (element.box.width - line.width) / 2 : element.box.x;
        win::TextOutA(dc.Handle(), x, y, element.text.Data() + line.start, line.count);
        y += lineHeight;
    }
}

// An icon that cannot be loaded is drawn as nothing; its place stays.
void MUBox::DrawIcon(DC& dc, const LayoutElement& element) {
    const win::HICON icon = win::LoadIconA(nullptr, SystemIconOf(element.icon));
    if (icon != nullptr) win::DrawIcon(dc.Handle(), element.box.x, element.box.y, icon);
}

// The flag is set only when there is a target to tell, so a paint without one leaves a later paint
// free to post. Once set, repaints post nothing more.
void MUBox::PostShownOnce() {
    if ((boxFlags_ & kShownPosted) != 0) return;
    if (request_ == nullptr || request_->shownTarget == nullptr) return;
    boxFlags_ |= kShownPosted;
    Post(new DialogShownEvent(request_->shownValue), request_->shownTarget);
}

}  // namespace pw::ui
