/*
 * Paints a button in layers, from its face up to the decorations its window adds.
 * PaintFrameworkButton collects the description and chooses the surface; DrawFrameworkButton turns
 * the button's state into a Look and hands it through the drawing steps. The face step must run
 * before the content step, because it sets the content rectangle and may change the caption colour
 * that the later steps read. Owner-drawn buttons leave this path early and are painted by the
 * window that receives the draw event.
 */
#include "ui/button_painter.h"

#include <cstring>

#include "graphics/bevel.h"
#include "graphics/bmp_copy.h"
#include "graphics/bmp_mem.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/draw_text.h"
#include "graphics/fading_shadow.h"
#include "graphics/fills.h"
#include "graphics/font.h"
#include "graphics/masked_bitmap.h"
#include "graphics/standard_objects.h"
#include "platform/gdi/shape.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/framework_button.h"
#include "ui/info_ctl.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

constexpr win::COLORREF kGrey = 0x808080;
constexpr win::COLORREF kWhite = 0xFFFFFF;
constexpr win::COLORREF kSilver = 0xC0C0C0;
constexpr win::COLORREF kBlack = 0x000000;
constexpr win::DWORD kPatternOrDestination = 0xFA0089;  // DPo
constexpr char kMiddleDot = static_cast<char>(0xB7);
constexpr int kGlyphLeft = 2;  // a glyph before a caption starts this far in

// The button's state, gathered once per paint so that the steps agree on it. The face functions
// fill in content, which is empty until then.
struct Look {
    Rect whole;
    Rect content;
    int frame = 0;
    bool down = false;
    bool focused = false;
    bool disabled = false;
    bool flat = false;
    bool checkGlyph = false;
    bool toggle = false;  // automatic check-box style without glyph
    bool isDefault = false;
    win::COLORREF face = 0;
    win::COLORREF text = 0;
};

// The type is a number in the low style bits, not a set of flags, so it is compared for equality
// after masking.
win::DWORD TypeOf(win::HWND button) {
    return static_cast<win::DWORD>(win::GetWindowLongA(button, win::GWL_STYLE)) & win::BS_TYPEMASK;
}

bool DrawsGlyph(const InfoCtl& info) {
    return (info.flags & InfoCtl::kDrawGlyph) != 0 && info.HasGlyph();
}

Look LookOf(win::HWND button, const InfoCtl& info, int width, int height) {
    Look look;
    look.whole = MakeRect(0, 0, width, height);
    look.frame = ButtonFrameWidth(info, height);
    // A checked button looks the same as one held down; any non-zero check state counts.
    look.down = ButtonPushed(button) || ButtonCheckState(button) != 0;
    look.focused = win::GetFocus() == button;
    look.disabled = win::IsWindowEnabled(button) == 0;
    look.checkGlyph = info.HasCheckGlyph();
    // A check-box glyph button takes the three-dimensional path even under a flat colour record;
    // its frame width of 0 then leaves just the filled face.
    look.flat = (info.Colours().flags & ColourRecord::kFlat) != 0 && !look.checkGlyph;
    const win::DWORD type = TypeOf(button);
    look.toggle = type == win::BS_AUTOCHECKBOX && !DrawsGlyph(info);
    look.isDefault = type == win::BS_DEFPUSHBUTTON;
    look.face = (info.flags & InfoCtl::kOwnFace) != 0 ? info.faceColour
                                                      : win::GetSysColor(win::COLOR_BTNFACE);
    look.text = info.textColour;
    return look;
}

// Takes the margin off both sides: 100 x 40 at (0, 0) inset by 1 becomes 98 x 38 at (1, 1).
Rect Inset(const Rect& r, int by) {
    return MakeRect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by);
}

// The edges lie inside r, hence the -1 for bottom and right: for a height of 40 at y 0 the bottom
// edge is row 39.
void Ring(DC& dc, const Rect& r, win::COLORREF colour) {
    const Rect top = MakeRect(r.x, r.y, r.width, 1);
    const Rect bottom = MakeRect(r.x, r.y + r.height - 1, r.width, 1);
    const Rect left = MakeRect(r.x, r.y, 1, r.height);
    const Rect right = MakeRect(r.x + r.width - 1, r.y, 1, r.height);
    for (const Rect& edge : {top, bottom, left, right})
        FillColour(dc, colour, &edge);
}

// The flat look; look.content becomes the area inside the frames.
void DrawFlatFace(DC& dc, const InfoCtl& info, Look& look) {
    // The panel colour must go first: when the button is up, the face leaves a strip of
    // kFlatShadow pixels at the right and bottom, where the shadow falls on the panel.
    FillColour(dc, info.Colours().panelBackground, &look.whole);
    if (look.down) {
        FillColour(dc, look.face, &look.whole);
        Bevel(dc, &look.whole, 1, kBevelSunken);
        const Rect inner = Inset(look.whole, 1);
        if (look.toggle) {
            Ring(dc, inner, kDownToggleFrame);
            // Overrides the described text colour; DrawCaption reads it later unless the button is
            // disabled.
            look.text = kDownToggleCaption;
        } else {
            Bevel(dc, &inner, 1, kBevelSunken);
        }
        look.content = Inset(look.whole, 2);
        return;
    }
    // For an up button of 100 x 40 the face is 96 x 36 and the content 94 x 34 at (1, 1); a down
    // button uses the whole area and has 96 x 36 at (2, 2).
    const Rect face =
        MakeRect(0, 0, look.whole.width - kFlatShadow, look.whole.height - kFlatShadow);
    FillColour(dc, look.face, &face);
    Bevel(dc, &face, 1, 0);
    FadingShadow(dc, face, nullptr, kFlatShadow);
    look.content = Inset(face, 1);
}

void DrawThreeDimensionalFace(DC& dc, const InfoCtl& info, Look& look) {
    const bool grey = look.down && (info.flags & InfoCtl::kGreyWhenDown) != 0;
    const win::COLORREF fill = grey ? kGrey : look.face;
    FillColour(dc, fill, &look.whole);
    // Without a frame there is no outline either, so neither focus nor default state shows in the
    // face.
    if (look.frame == 0) {
        look.content = look.whole;
        return;
    }
    // The outermost pixel is kept free for the outline drawn at the end.
    const Rect inner = Inset(look.whole, 1);
    Bevel(dc, &inner, look.frame, (look.down ? kBevelSunken : 0) | kBevelFill, fill);
    look.content = Inset(inner, look.frame);
    // Moves the left and top edges only, so the content shifts without leaving the frame. At 100 x
    // 40 with frame 3 it goes from 92 x 32 at (4, 4) to 89 x 29 at (7, 7), and the right edge
    // stays at 96.
    if (look.down) {
        look.content.x = static_cast<std::int16_t>(look.content.x + look.frame);
        look.content.y = static_cast<std::int16_t>(look.content.y + look.frame);
        look.content.width = static_cast<std::int16_t>(look.content.width - look.frame);
        look.content.height = static_cast<std::int16_t>(look.content.height - look.frame);
    }
    // Focus colours the outline only for frames wider than 1; a default button has the navy
    // outline with a thin frame too.
    const bool navy = look.isDefault || (look.focused && look.frame > 1);
    Ring(dc, look.whole, navy ? kDefaultButtonOutline : kButtonOutline);
}

// The described caption wins; the window's own text, cut to 255 characters by the buffer, is used
// only when that is empty. Middle dots become blanks in the copy, so the source text keeps them.
VString CaptionOf(win::HWND button, const InfoCtl& info) {
    VString caption = info.caption;
    if (caption.Length() == 0) {
        char text[256] = {};
        win::GetWindowTextA(button, text, sizeof text);
        caption = text;
    }
    for (int i = 0; i < caption.Length(); ++i) {
        if (caption.Buffer()[i] == kMiddleDot) caption.Buffer()[i] = ' ';
    }
    return caption;
}

// With a caption the glyph stands at the left, otherwise in the middle: a glyph 16 wide in a
// content 92 wide at x 4 starts at 6 or at 42.
Rect GlyphPlace(const InfoCtl& info, const Look& look, bool withCaption) {
    const Rect& c = look.content;
    const int x = withCaption ? c.x + (look.checkGlyph ? 0 : kGlyphLeft)
                              : c.x + (c.width - info.glyphWidth) / 2;
    return MakeRect(x, c.y + (c.height - info.glyphHeight) / 2, info.glyphWidth, info.glyphHeight);
}

// Needs a glyph strip, so callers check DrawsGlyph first. glyphOffset selects the image within the
// strip.
void DrawGlyph(DC& dc, InfoCtl& info, const Rect& place) {
    const Rect image = MakeRect(info.glyphOffset, 0, info.glyphWidth, info.glyphHeight);
    // A strip at least twice as high as the glyph has room for a mask under the image, as with 32
    // rows for a 16-pixel glyph; a lower one is copied as an opaque rectangle.
    if (info.glyphStrip->Height() >= 2 * info.glyphHeight) {
        MaskedBelow(dc, place.x, place.y, *info.glyphStrip, image);
    } else {
        Copy(dc, place.x, place.y, *info.glyphStrip, &image);
    }
}

// ORs a black and silver checker over the glyph: black leaves a pixel as it is, silver lifts each
// channel to at least 0xC0, for example 0x20 to 0xE0. The DC's colours are put back afterwards.
void GreyOut(DC& dc, const Rect& place) {
    Brush* checker = StandardObjects::CheckerBrush();
    if (checker == nullptr) return;
    const win::COLORREF oldText = win::SetTextColor(dc.Handle(), kBlack);
    const win::COLORREF oldBack = win::SetBkColor(dc.Handle(), kSilver);
    PatFill(dc, checker, &place, kPatternOrDestination);
    win::SetTextColor(dc.Handle(), oldText);
    win::SetBkColor(dc.Handle(), oldBack);
}

// A line break in the caption selects the multi-line format; other captions stay on one line and
// are not wrapped, however narrow the button.
win::UINT CaptionFormat(const char* caption) {
    if (std::strchr(caption, '\n') != nullptr) return win::DT_CENTER | win::DT_WORDBREAK;
    return win::DT_CENTER | win::DT_SINGLELINE;
}

// Draws the caption centred in area; answers where it went.
Rect DrawCaption(DC& dc, const char* caption, const Rect& area, const Look& look) {
    const win::UINT format = CaptionFormat(caption);
    // Measuring changes the rectangle, so it works on a copy. The vertical centring is done by
    // hand from the measured height, which also serves captions of several lines.
    Rect measured = area;
    DrawText(dc, caption, measured, format | win::DT_CALCRECT);
    Rect place =
        MakeRect(area.x + (area.width - measured.width) / 2,
                 area.y + (area.height - measured.height) / 2, measured.width, measured.height);
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    if (look.disabled) {
        // The white copy one pixel down and right must be drawn before the grey text, which then
        // covers it except at the edges.
        Rect shifted = MakeRect(place.x + 1, place.y + 1, place.width, place.height);
        win::SetTextColor(dc.Handle(), kWhite);
        DrawText(dc, caption, shifted, format | win::DT_NOCLIP);
        win::SetTextColor(dc.Handle(), kGrey);
    } else {
        win::SetTextColor(dc.Handle(), look.text);
    }
    Rect drawn = place;
    DrawText(dc, caption, drawn, format | win::DT_NOCLIP);
    return place;
}

// The mark follows the caption's rectangle, so a button without caption gets none; a flat button
// that is down gets none either.
void DrawFocus(DC& dc, const Rect& caption, const Look& look) {
    if (!look.focused || caption.IsEmpty()) return;
    if (!look.flat) {
        const win::RECT around{caption.x - 1, caption.y, caption.x + caption.width + 1,
                               caption.y + caption.height};
        win::DrawFocusRect(dc.Handle(), &around);
        return;
    }
    if (look.down) return;
    const Rect underline = MakeRect(caption.x, caption.y + caption.height, caption.width, 1);
    FillColour(dc, kGrey, &underline);
}

void DrawCornerLabel(DC& dc, const InfoCtl& info, const Look& look) {
    if (info.shortcut.Length() == 0 || look.disabled) return;
    const win::HGDIOBJ old =
        win::SelectObject(dc.Handle(), win::GetStockObject(win::ANSI_VAR_FONT));
    win::SetTextColor(dc.Handle(), kCornerLabelColour);
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    // Measured from the whole button, not the content, so the label stays in place when a down
    // button's content moves.
    Rect corner = Inset(look.whole, kCornerLabelInset);
    DrawText(dc, info.shortcut, corner, win::DT_RIGHT | win::DT_BOTTOM | win::DT_SINGLELINE);
    win::SelectObject(dc.Handle(), old);
}

// WM_GETFONT answers null for a button that was given no font; the application's bold font then
// stands in.
win::HFONT CaptionFont(win::HWND button) {
    const auto font =
        reinterpret_cast<win::HFONT>(win::SendMessageA(button, win::WM_GETFONT, 0, 0));
    if (font != nullptr) return font;
    Application* app = Application::Current();
    return app != nullptr ? app->BoldFont().Handle() : nullptr;
}

void SendDrawItem(DC& dc, const InfoCtl& info, const Rect& r, std::uint16_t state) {
    if (info.window == nullptr) return;
    DrawItemEvent draw(static_cast<std::uint16_t>(info.id), 0, 0, &dc, r, state,
                       win::ODA_DRAWENTIRE);
    Send(draw, info.window);
}

// The order matters: the window's decorations come after caption and label and so lie on top, and
// the greying comes last, so it also covers what the window drew over the glyph.
void DrawContent(DC& dc, win::HWND button, InfoCtl& info, const Look& look) {
    const VString caption = CaptionOf(button, info);
    const bool withCaption = caption.Length() > 0;
    Rect glyph{0, 0, 0, 0};
    Rect textArea = look.content;
    if (DrawsGlyph(info)) {
        glyph = GlyphPlace(info, look, withCaption);
        DrawGlyph(dc, info, glyph);
        // The text gets what remains right of the glyph and a gap of 1: with content from 4 to 96
        // and a glyph from 6 to 22, it starts at 23 and is 73 wide.
        textArea.width = static_cast<std::int16_t>(look.content.x + look.content.width -
                                                   (glyph.x + glyph.width + 1));
        textArea.x = static_cast<std::int16_t>(glyph.x + glyph.width + 1);
    }
    Rect placed{0, 0, 0, 0};
    if (withCaption) {
        const win::HGDIOBJ old = win::SelectObject(dc.Handle(), CaptionFont(button));
        placed = DrawCaption(dc, caption, textArea, look);
        win::SelectObject(dc.Handle(), old);
    }
    DrawFocus(dc, placed, look);
    DrawCornerLabel(dc, info, look);
    SendDrawItem(dc, info, look.content, 0);
    if (look.disabled && !glyph.IsEmpty()) GreyOut(dc, glyph);
}

}  // namespace

// The tests go from strongest to weakest: a check glyph beats the thin flag, which beats the
// height. A plain button gets 2 at height 28 and 3 at height 29.
int ButtonFrameWidth(const InfoCtl& info, int height) {
    if (info.HasCheckGlyph()) return 0;
    if ((info.flags & InfoCtl::kThinFrame) != 0) return kThinButtonFrame;
    if (height <= kLowButtonHeight) return kLowButtonFrame;
    return kButtonFrame;
}

void DrawFrameworkButton(DC& dc, win::HWND button, InfoCtl& info, int width, int height) {
    Look look = LookOf(button, info, width, height);
    // Nothing has been drawn at this point, so the window has to paint the background as well. It
    // gets the whole rectangle and the selected state, unlike the later decoration event, which
    // gets the content and state 0.
    if (TypeOf(button) == win::BS_OWNERDRAW || (info.flags & InfoCtl::kParentDraws) != 0) {
        SendDrawItem(dc, info, look.whole, look.down ? DrawItemEvent::kSelected : 0);
        return;
    }
    if (look.flat) {
        DrawFlatFace(dc, info, look);
    } else {
        DrawThreeDimensionalFace(dc, info, look);
    }
    DrawContent(dc, button, info, look);
}

void PaintFrameworkButton(win::HWND button) {
    win::PAINTSTRUCT ps;
    const win::HDC hdc = win::BeginPaint(button, &ps);
    if (hdc == nullptr) return;
    {
        // The inner block destroys the DC object and the description before EndPaint releases the
        // handle they were built around.
        DC screen(hdc, button);
        // Without a framework parent nobody can describe the button, so only the system's text
        // colour is filled in.
        Window* parent = Window::GetPWindow(win::GetParent(button));
        InfoCtl info(parent, button);
        if (parent != nullptr) {
            info.Describe();
        } else {
            info.textColour = win::GetSysColor(win::COLOR_BTNTEXT);
        }
        win::RECT client{0, 0, 0, 0};
        win::GetClientRect(button, &client);
        const int width = client.right - client.left;
        const int height = client.bottom - client.top;
        Application* app = Application::Current();
        // Drawing off-screen and copying once avoids flicker; without an application or a bitmap
        // the same drawing goes straight to the screen.
        DCMem* offScreen = app != nullptr ? app->PaintBitmap().EnsureSize(width, height) : nullptr;
        if (offScreen != nullptr) {
            DrawFrameworkButton(*offScreen, button, info, width, height);
            win::BitBlt(hdc, 0, 0, width, height, offScreen->Handle(), 0, 0, win::SRCCOPY);
        } else {
            DrawFrameworkButton(screen, button, info, width, height);
        }
    }
    win::EndPaint(button, &ps);
}

}  // namespace pw::ui
