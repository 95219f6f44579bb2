/*
 * Gathers what a window wants to say about one control, or about a command without a control
 * window, and carries notifications about it to that window. Describe resets the record, takes the
 * colours, picks a default glyph for buttons and then sends the record itself, so the window
 * changes it in place. The glyph step reads the colour record, so the colours must come first.
 * Notify sends the same record and does not need Describe to have run.
 */
#include "ui/info_ctl.h"

#include "graphics/bmp_mem.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/control_glyphs.h"
#include "ui/framework.h"
#include "ui/framework_resources.h"
#include "ui/layer_namespace.h"
#include "ui/services.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

constexpr int kSmallButtonLimit = 32;  // at most this wide or high: small glyphs

BmpMem* StripBitmap(int strip) {
    Application* app = Application::Current();
    const int index = GlyphStripIndex(strip);
    if (app == nullptr || index < 0) return nullptr;
    BmpMem& bitmap = app->Bitmap(index);
    return bitmap.Handle() != nullptr ? &bitmap : nullptr;
}

bool IsCheckType(win::DWORD type) {
    return type == win::BS_CHECKBOX || type == win::BS_AUTOCHECKBOX || type == win::BS_3STATE ||
           type == win::BS_AUTO3STATE;
}

bool IsRadioType(win::DWORD type) {
    return type == win::BS_RADIOBUTTON || type == win::BS_AUTORADIOBUTTON;
}

}  // namespace

InfoCtl::InfoCtl(Window* w, int i) : window(w), id(i) {}

// The record owns this wrapper; control_ only points to it, so the other methods treat owned and
// borrowed wrappers alike.
InfoCtl::InfoCtl(Window* w, win::HWND control)
    : window(w), ownControl_(std::make_unique<Control>(control, w)) {
    control_ = ownControl_.get();
    id = control_->Id();
}

InfoCtl::InfoCtl(Window* w, Control& control) : window(w), control_(&control) {
    id = control.Id();
}

// Defined here because the header only declares Control, and unique_ptr needs the complete type to
// delete it.
InfoCtl::~InfoCtl() = default;

win::HWND InfoCtl::ControlWindow() const {
    return control_ != nullptr ? control_->Handle() : nullptr;
}

int InfoCtl::Kind() const {
    return control_ != nullptr ? control_->Kind() : Control::kFrameworkButton;
}

void InfoCtl::SetFormat(const char* formatText) {
    format = ParseFormat(formatText);
}

void InfoCtl::SetGlyph(BmpMem* strip, int index, int cellWidth) {
    // Clearing first means that a refused strip leaves no glyph at all, not the previous one.
    ClearGlyph();
    if (strip == nullptr || strip->Handle() == nullptr || cellWidth <= 1) return;
    glyphStrip = strip;
    // With cells of 20 pixels, index 3 gives offset 60 and width 19; a strip 36 high gives a glyph
    // 18 high.
    glyphOffset = index * cellWidth;
    glyphWidth = cellWidth - 1;
    glyphHeight = strip->Height() / 2;
    flags |= kDrawGlyph;
}

void InfoCtl::ClearGlyph() {
    glyphStrip = nullptr;
    glyphOffset = glyphWidth = glyphHeight = 0;
    flags &= static_cast<std::uint8_t>(~kDrawGlyph);
}

bool InfoCtl::HasCheckGlyph() const {
    return HasGlyph() && glyphStrip == StripBitmap(kCheckGlyphStrip);
}

void InfoCtl::Describe() {
    if (window == nullptr) {
        ReportInternal("InfoCtl win=NULL");
        return;
    }
    if (described_) return;
    // Set before the window is asked, so that a handler calling Describe on this record returns at
    // once instead of recursing.
    described_ = true;
    format = FieldFormat{};
    ClearGlyph();
    caption.Clear();
    shortcut.Clear();
    refusalMessage.Clear();
    TakeColours();
    if (Control::IsButtonKind(Kind()) && (colours_.flags & ColourRecord::kNoColouring) == 0) {
        ChooseDefaultGlyph();
    }
    DescribeCtlEvent describe(this);
    Send(describe, window);
    // A range set by the describer wins. With both still 0, a format range of 1 to 500 gives
    // minimum 1 and maximum 500.
    if (HasFormat() && minimum == maximum && format.minimum != format.maximum) {
        minimum = format.minimum;
        maximum = format.maximum;
    }
}

void InfoCtl::TakeColours() {
    ColoursEvent colours(DefaultColours());
    Send(colours, window);
    colours_ = colours.record;
    if (!colours.Handled()) colours_.flags |= ColourRecord::kUnanswered;
    textColour = win::GetSysColor(win::COLOR_BTNTEXT);
    if ((colours_.flags & ColourRecord::kPanelFace) != 0) {
        faceColour = colours_.panelBackground;
        flags |= kOwnFace;
    }
}

void InfoCtl::ChooseDefaultGlyph() {
    const win::HWND control = ControlWindow();
    bool small = smallGlyph;
    win::DWORD style = buttonStyle;
    double value = 0;
    if (control != nullptr) {
        win::RECT r{0, 0, 0, 0};
        win::GetWindowRect(control, &r);
        // One short side is enough: 100 by 25 is small, 40 by 40 is large.
        small = r.right - r.left <= kSmallButtonLimit || r.bottom - r.top <= kSmallButtonLimit;
        style = static_cast<win::DWORD>(win::GetWindowLongA(control, win::GWL_STYLE));
        value = control_->GetValue();
    }
    GlyphChoice choice = DefaultGlyph(id, small, value != 0);
    const win::DWORD type = style & win::BS_TYPEMASK;
    const bool flat = (colours_.flags & ColourRecord::kFlat) != 0;
    // Check types get this glyph only in the flat look, radio types in any; a default glyph found
    // for the id goes first.
    if (choice.strip == 0 && ((IsCheckType(type) && flat) || IsRadioType(type))) {
        choice = CheckGlyph(IsRadioType(type), value != 0);
    }
    if (choice.strip == 0) return;
    SetGlyph(StripBitmap(choice.strip), choice.index, GlyphCellWidth(choice.strip));
    // Must follow SetGlyph, which turns the flag on. The glyph's position and size stay in the
    // record.
    if (CaptionOnlyId(id)) flags &= static_cast<std::uint8_t>(~kDrawGlyph);
}

int InfoCtl::Notify(int kind, Event* data, std::intptr_t extraValue) {
    if (window == nullptr) {
        ReportInternal("InfoCtl win=NULL");
        return kPlain;
    }
    notification = kind;
    extra = extraValue;
    CtlNotifyEvent notify(this, data);
    Send(notify, window);
    // A veto wins even when the event was also marked handled.
    if (notify.Vetoed()) return kVetoed;
    return notify.Handled() ? kHandled : kPlain;
}

}  // namespace pw::ui
