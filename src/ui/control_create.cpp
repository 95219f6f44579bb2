/*
 * Creates edit fields, labels and buttons that already run the framework's procedures. Each
 * creator settles the style bits, measures the sizes the caller left out with the control's font,
 * and passes the result to Make. Make creates the window, sets the font and replaces the window
 * procedure last. Buttons take a longer path: their InfoCtl description is fetched before the
 * window exists, because its caption and glyph decide the size.
 */
#include "ui/control_create.h"

#include <algorithm>
#include <cstring>

#include "graphics/font.h"
#include "platform/gdi/text.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/control_procedures.h"
#include "ui/framework_button.h"
#include "ui/info_ctl.h"
#include "ui/layer_namespace.h"
#include "ui/traductor.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

constexpr int kWrapCharacters = 10;  // captions this long wrap at the width of these
constexpr int kSmallButtonLimit = 32;
constexpr int kCheckGlyphButtonHeight = 20;
constexpr int kFlatPlainExtra = 4;

struct Margins {
    int x;
    int y;
};

win::HFONT HandleOf(Font* font) {
    return font != nullptr ? font->Handle() : nullptr;
}

// The screen's context with a font selected for measuring.
class MeasuringDC {
  public:
    // A null font leaves the context's default font selected, and old_ stays null so the
    // destructor has nothing to put back.
    explicit MeasuringDC(win::HFONT font) : dc_(win::GetDC(nullptr)) {
        if (font != nullptr) old_ = win::SelectObject(dc_, font);
    }
    ~MeasuringDC() {
        // The old font goes back before the release, so the caller's font does not stay selected
        // in a context that is no longer held.
        if (old_ != nullptr) win::SelectObject(dc_, old_);
        win::ReleaseDC(nullptr, dc_);
    }
    // A copy would release the same context a second time.
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;
    win::HDC Handle() const { return dc_; }

  private:
    win::HDC dc_;
    win::HGDIOBJ old_ = nullptr;
};

// The size of text in font, on one line, or wrapped at wrapWidth when it is above 0.
win::SIZE Measure(win::HFONT font, const char* text, int wrapWidth = 0) {
    MeasuringDC dc(font);
    // For wrapped text this width is the limit at which lines break, though a single longer word
    // can still widen the result. In the other formats DT_CALCRECT replaces it with the measured
    // width.
    win::RECT r{0, 0, std::max(wrapWidth, 1), 1};
    win::UINT format = win::DT_SINGLELINE;
    if (wrapWidth > 0) {
        format = win::DT_WORDBREAK;
    } else if (std::strchr(text, '\n') != nullptr) {
        format = 0;  // the lines as they are
    }
    win::DrawTextA(dc.Handle(), text, -1, &r, format | win::DT_CALCRECT);
    return win::SIZE{r.right - r.left, r.bottom - r.top};
}

// Counts each character with its own width, including an ampersand, which DrawTextA in Measure
// takes as the mark of an access key.
int MeasurePrefix(win::HFONT font, const char* text, int count) {
    MeasuringDC dc(font);
    win::SIZE size{0, 0};
    win::GetTextExtentPoint32A(dc.Handle(), text, count, &size);
    return size.cx;
}

Margins EditMargins(win::DWORD style, win::DWORD exStyle) {
    const bool multiline = (style & win::ES_MULTILINE) != 0;
    if ((exStyle & win::WS_EX_CLIENTEDGE) != 0) return multiline ? Margins{8, 8} : Margins{8, 6};
    return multiline ? Margins{4, 3} : Margins{2, 0};
}

// Each side is completed on its own: a rectangle 0 wide and 24 high with a natural size of 60 x 16
// becomes 60 x 24. Positions are kept, and measured sizes have to fit in 16 bits.
Rect Filled(const Rect* rect, win::SIZE natural) {
    Rect r = rect != nullptr ? *rect : Rect{0, 0, 0, 0};
    if (r.width <= 0) r.width = static_cast<std::int16_t>(natural.cx);
    if (r.height <= 0) r.height = static_cast<std::int16_t>(natural.cy);
    return r;
}

// The control window with its font and the framework's procedure.
win::HWND Make(Window& parent, const char* className, const char* text, win::DWORD style,
               win::DWORD exStyle, const Rect& r, int id, win::HFONT font, win::WNDPROC proc) {
    Application* app = Application::Current();
    // For a child window the system takes the menu argument as the control id, so the style must
    // contain WS_CHILD; the three creators all add it.
    const win::HWND control = win::CreateWindowExA(
        exStyle, className, text != nullptr ? text : "", style, r.x, r.y, r.width, r.height,
        parent.SystemWindow(), reinterpret_cast<win::HMENU>(static_cast<win::INT_PTR>(id)),
        app != nullptr ? app->Instance() : nullptr, nullptr);
    if (control == nullptr) return nullptr;
    if (font != nullptr) {
        // The control only refers to the font and does not own it, so the font must outlive the
        // control.
        win::SendMessageA(control, win::WM_SETFONT, reinterpret_cast<win::WPARAM>(font),
                          win::FALSE);
    }
    // Messages sent during creation, and WM_SETFONT, still go to the system procedure. The
    // replaced procedure is not saved here; SystemProcedureOf finds it again from the class name.
    win::SetWindowLongPtrA(control, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(proc));
    return control;
}

bool IsPushType(win::DWORD style) {
    const win::DWORD type = style & win::BS_TYPEMASK;
    return type == win::BS_PUSHBUTTON || type == win::BS_DEFPUSHBUTTON;
}

win::SIZE CaptionSize(win::HFONT font, const char* caption) {
    const int length = static_cast<int>(std::strlen(caption));
    // An empty caption is measured as a space, so the button still gets the height of a text line.
    if (length < kWrapCharacters) return Measure(font, caption[0] != 0 ? caption : " ");
    // "Save changes" has 12 characters, so it wraps at the width of "Save chang" and "changes"
    // moves to a second line.
    return Measure(font, caption, MeasurePrefix(font, caption, kWrapCharacters));
}

win::SIZE ButtonSize(const InfoCtl& info, win::DWORD style, const char* caption, win::HFONT font) {
    const bool glyph = (info.flags & InfoCtl::kDrawGlyph) != 0 && info.HasGlyph();
    const bool checkGlyph = glyph && info.HasCheckGlyph();
    const int margin = (info.flags & InfoCtl::kThinFrame) != 0 || checkGlyph ? 4 : 8;
    const win::SIZE text = CaptionSize(font, caption);
    const int glyphWidth = glyph ? info.glyphWidth + 1 : 0;
    const int glyphHeight = glyph ? info.glyphHeight + 1 : 0;
    // A 40 x 13 caption without a glyph and with margin 8 gives 8 + 0 + 40 + 4 = 52 wide and 13 +
    // 8 = 21 high. With a 16 x 16 glyph it is 8 + 17 + 40 + 4 = 69 wide and still 21 high, as 21
    // exceeds 17. As a flat push button without a glyph, the first one grows to 60 x 29.
    win::SIZE size{margin + glyphWidth + text.cx + 4, std::max<int>(text.cy + margin, glyphHeight)};
    if (checkGlyph) size.cy = std::max<int>(size.cy, kCheckGlyphButtonHeight);
    const bool flat = (info.Colours().flags & ColourRecord::kFlat) != 0;
    if (flat && IsPushType(style) && !glyph) {
        size.cx += 2 * kFlatPlainExtra;
        size.cy += 2 * kFlatPlainExtra;
    }
    return size;
}

// One small side is enough, so 100 x 20 is small. A missing side does not count: 24 x 0 is small,
// 0 x 0 is not.
bool SmallRect(const Rect* rect) {
    if (rect == nullptr) return false;
    return (rect->width > 0 && rect->width <= kSmallButtonLimit) ||
           (rect->height > 0 && rect->height <= kSmallButtonLimit);
}

}  // namespace

win::HWND CreateEdit(Window& parent, int id, win::DWORD style, const Rect* rect, const char* text,
                     Font* font, win::DWORD exStyle) {
    style = (style | win::WS_CHILD) & ~(win::WS_BORDER | win::WS_VISIBLE);
    if (rect != nullptr) style |= win::WS_VISIBLE;
    const win::SIZE aj = Measure(HandleOf(font), "Aj");
    const Margins margin = EditMargins(style, exStyle);
    // If "Aj" measures 13 x 16, a single-line field without a given size is 15 x 16, or 21 x 22
    // with the 3-D border.
    const Rect r = Filled(rect, win::SIZE{aj.cx + margin.x, aj.cy + margin.y});
    return Make(parent, "Edit", text, style, exStyle, r, id, HandleOf(font), &FrameworkEditProc);
}

win::HWND CreateLabel(Window& parent, int id, win::DWORD style, const Rect* rect, const char* text,
                      Font* font) {
    style |= win::WS_CHILD | win::WS_VISIBLE;
    const bool hasText = text != nullptr;
    if (hasText && rect != nullptr && rect->height > 0) style |= win::SS_CENTERIMAGE;
    // Without a text this stays 0 x 0, so a missing size stays 0 as well.
    win::SIZE natural{0, 0};
    if (hasText) natural = Measure(HandleOf(font), VString(text).IsBlank() ? "Mj" : text);
    const Rect r = Filled(rect, natural);
    return Make(parent, "Static", text, style, 0, r, id, HandleOf(font), &FrameworkControlProc);
}

win::HWND CreateButton(Window& parent, int id, win::DWORD style, const Rect* rect, const char* text,
                       Font* font) {
    style = (style | win::WS_CHILD) & ~win::WS_VISIBLE;
    Application* app = Application::Current();
    win::HFONT handle = HandleOf(font);
    // Chosen before measuring, so that the size is computed with the same font that Make gives the
    // button.
    if (handle == nullptr && app != nullptr) handle = app->BoldFont().Handle();
    InfoCtl info(&parent, id);
    // The style and the small flag are filled in before Describe(), since the description could
    // not take account of them afterwards.
    info.buttonStyle = style;
    info.smallGlyph = SmallRect(rect);
    info.Describe();
    VString caption = info.caption;
    if (caption.Length() == 0 && text != nullptr) caption = text;
    if (caption.Length() == 0) caption = ControlText(id);
    Rect r = rect != nullptr ? *rect : Rect{0, 0, 0, 0};
    if (r.width <= 0 || r.height <= 0) r = Filled(&r, ButtonSize(info, style, caption, handle));
    const win::HWND button =
        Make(parent, "Button", caption, style, 0, r, id, handle, &FrameworkButtonProc);
    // Shown only now that font and procedure are in place, so the first painting already goes to
    // FrameworkButtonProc.
    if (button != nullptr) win::ShowWindow(button, win::SW_SHOWNA);
    return button;
}

}  // namespace pw::ui
