// Drawing of the context menu: the raised frame with the soft shadow, and
// each item raised, or sunken and grey while highlighted (or checked).
#include "graphics/bevel.h"
#include "graphics/bmp_mem.h"
#include "graphics/brush.h"
#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/drop_shadow.h"
#include "graphics/fills.h"
#include "graphics/font.h"
#include "graphics/masked_bitmap.h"
#include "graphics/standard_objects.h"
#include "platform/gdi/gdi.h"
#include "ui/application.h"
#include "ui/framework_resources.h"
#include "ui/layer_namespace.h"
#include "ui/xpop_menu.h"

namespace pw::ui {

namespace {

constexpr int kMargin = 4;
// Content of a sunken item moves this far right and down, as if pressed in.
constexpr int kInvertedShift = 2;
constexpr int kShortcutRightMargin = 6;
constexpr int kGlyphGap = 8;
constexpr int kExitCommand = 111;  // its highlighted glyph is the next cell
// COLORREF values are laid out as 0xBBGGRR, so 0x00FFFF is yellow and 0x800000 is dark blue.
constexpr win::COLORREF kInvertedFace = 0x808080;
constexpr win::COLORREF kInvertedCaption = 0x00FFFF;
constexpr win::COLORREF kInvertedCaptionShadow = 0x008080;
constexpr win::COLORREF kCaption = 0x000000;
constexpr win::COLORREF kCaptionShadow = 0xFFFFFF;
constexpr win::COLORREF kInvertedShortcut = 0xFFFF00;
constexpr win::COLORREF kShortcut = 0x800000;
constexpr win::DWORD kPatternOr = 0xFA0089;  // destination OR pattern

// Draws the shadow one pixel right and down, then the text over it. This relies on the transparent
// background mode set in OnPaint; an opaque second pass would wipe out the shadow. The text colour
// stays changed in the DC.
void DrawShadowedText(DC& dc, const char* text, Rect r, win::UINT format, win::COLORREF colour,
                      win::COLORREF shadow) {
    const win::HDC hdc = dc.Handle();
    r.Offset(1, 1);
    win::SetTextColor(hdc, shadow);
    DrawText(dc, text, r, format);
    r.Offset(-1, -1);
    win::SetTextColor(hdc, colour);
    DrawText(dc, text, r, format);
}

}  // namespace

void XPopMenu::OnPaint(PaintEvent& event) {
    event.SetHandled();
    DC& dc = *event.dc;
    // The strip right of and below the body is left for the shadow: a client area of 132 x 78
    // gives a body of 126 x 72, and the shadow of 5 fits the margin of 6.
    const Rect body = MakeRect(0, 0, ClientWidth() - kShadowMargin, ClientHeight() - kShadowMargin);
    FillBrush(dc, *StandardObjects::ButtonFaceBrush(), &body);
    Bevel(dc, &body, 2, 0);
    // Drawn after the bevel, so the black line lies over its outer edge.
    FrameBrush(dc, *StandardObjects::BlackBrush(), &body);
    DropShadow(dc, body, kShadow, kShadowSoft);
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    for (std::size_t i = 0; i < items_.size(); ++i)
        DrawItem(dc, static_cast<int>(i));
}

void XPopMenu::DrawItem(DC& dc, int index) {
    const MenuItem& item = *items_[static_cast<std::size_t>(index)];
    const Rect r = ItemRect(index);
    // A moved highlight invalidates two items, and this test keeps the others from being redrawn.
    if (!dc.InPaintRect(r)) return;
    if (item.IsSeparator()) {
        // For a separator at y = 33 with height 6, the line sits at 33 + 3 - 1 = 35 and is 2 high.
        const Rect line = MakeRect(r.x + kMargin, r.y + r.height / 2 - 1, r.width - 2 * kMargin, 2);
        Bevel(dc, &line, 1, kBevelSunken);
        return;
    }
    const bool checked = (item.flags & MenuItem::kChecked) != 0;
    // Either condition alone sinks the item, and both together raise it, so a checked item still
    // changes its look when highlighted.
    const bool inverted = checked != (index == highlighted_);
    if (inverted) {
        Bevel(dc, &r, 1, kBevelSunken | kBevelFill, kInvertedFace);
    } else {
        FillBrush(dc, *StandardObjects::ButtonFaceBrush(), &r);
        Bevel(dc, &r, 1, 0);
    }
    // An item of 120 x 30 at (3, 3) has its content at (7, 7), 112 x 22; when inverted it moves to
    // (9, 9) with the same size.
    Rect content =
        MakeRect(r.x + kMargin, r.y + kMargin, r.width - 2 * kMargin, r.height - 2 * kMargin);
    if (inverted) content.Offset(kInvertedShift, kInvertedShift);
    const bool textless = item.caption.IsBlank() && item.shortcut.IsBlank();
    int captionX = content.x;
    if (item.HasGlyph()) {
        Rect glyph = item.glyph;
        // Tests the highlight and not inverted, so a check mark alone does not switch the cell.
        // The change is made on a copy, leaving the item's own rectangle as it was.
        if (item.command == kExitCommand && index == highlighted_) glyph.x += kSmallGlyphWidth;
        // A glyph without any text is centred across the item; otherwise it stands at the left and
        // the caption starts 8 pixels after it.
        const int gx = textless ? content.x + (content.width - glyph.width) / 2 : content.x;
        const int gy = content.y + (content.height - glyph.height) / 2;
        if (inverted) {
            const Rect frame = MakeRect(gx - 1, gy - 1, glyph.width + 2, glyph.height + 2);
            Bevel(dc, &frame, 1, kBevelSunken);
            DropShadow(dc, frame, 2, kShadowDarkGrey);
        }
        MaskedBelow(dc, gx, gy, *item.glyphStrip, glyph);
        captionX += glyph.width + kGlyphGap;
    }
    Application* app = Application::Current();
    // The fonts come from the application, so without one the item ends here with its background
    // and glyph.
    if (app == nullptr) return;
    const win::UINT single = win::DT_SINGLELINE | win::DT_NOPREFIX;
    if (!item.caption.IsBlank()) {
        Font* old = SelectFont(dc, &app->BoldFont());
        const Rect caption =
            MakeRect(captionX, content.y, content.x + content.width - captionX, content.height);
        DrawShadowedText(dc, item.caption, caption, single | win::DT_VCENTER | win::DT_LEFT,
                         inverted ? kInvertedCaption : kCaption,
                         inverted ? kInvertedCaptionShadow : kCaptionShadow);
        SelectFont(dc, old);
    }
    if (!item.shortcut.IsBlank()) {
        Font* old = SelectFont(dc, &app->NormalFont());
        // The right edge is measured from the item and not from the shifted content, so the
        // shortcut moves down but not right when the item is sunken.
        Rect shortcut = MakeRect(content.x, content.y,
                                 r.x + r.width - kShortcutRightMargin - content.x, content.height);
        win::SetTextColor(dc.Handle(), inverted ? kInvertedShortcut : kShortcut);
        DrawText(dc, item.shortcut, shortcut, single | win::DT_BOTTOM | win::DT_RIGHT);
        SelectFont(dc, old);
    }
    // Comes last so that it covers glyph and texts alike. The OR leaves pixels under black pattern
    // dots as they are and turns those under white dots white, which greys the item out. The old
    // brush is selected back because the DC goes on to the next item.
    if ((item.flags & MenuItem::kDisabled) != 0) {
        const win::HBRUSH old = static_cast<win::HBRUSH>(
            win::SelectObject(dc.Handle(), StandardObjects::CheckerBrush()->Handle()));
        win::PatBlt(dc.Handle(), r.x, r.y, r.width, r.height, kPatternOr);
        win::SelectObject(dc.Handle(), old);
    }
}

}  // namespace pw::ui
