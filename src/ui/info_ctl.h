// InfoCtl: the description of one control (or of one command of a menu or
// a bar) inside the window that contains it, built on demand for one
// notification or operation. Describe asks the window's colour record,
// chooses a default glyph for buttons and then lets the window fill in the
// rest with EV_DESCRIBECTL:
//
//     void WDialog::OnDescribeControl(DescribeCtlEvent& e) {
//         if (e.info->id == kAmountId) e.info->SetFormat("#6.2 Min:1 Max:500");
//         e.SetHandled();
//     }
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/field_format.h"
#include "foundation/vstring.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user_structs.h"
#include "ui/event.h"
#include "ui/layer_namespace.h"

namespace pw::gfx {
class BmpMem;
}

namespace pw::ui {

class Control;
class Window;

class InfoCtl {
  public:
    // ---- Flags ----
    static constexpr std::uint8_t kThinFrame = 0x01;
    static constexpr std::uint8_t kGreyWhenDown = 0x02;
    static constexpr std::uint8_t kDrawGlyph = 0x04;
    static constexpr std::uint8_t kOwnFace = 0x08;
    static constexpr std::uint8_t kParentDraws = 0x80;

    // ---- Notification kinds ----
    static constexpr int kFocusIn = 1;
    static constexpr int kFocusOut = 2;
    static constexpr int kChanging = 3;  // typing or selecting while focused
    static constexpr int kChanged = 5;   // changed otherwise; also: validate now
    static constexpr int kDoubleClick = 10;
    static constexpr int kKeyMessage = 22;
    static constexpr int kMouseMessage = 23;
    static constexpr int kOutOfSpace = 30;

    // ---- Answers of a notification ----
    static constexpr int kVetoed = -1;
    static constexpr int kPlain = 0;
    static constexpr int kHandled = 1;

    // A command or a control that has no window yet (sizing a new button).
    InfoCtl(Window* window, int id);
    // A control window of window; the InfoCtl owns the wrapper it makes.
    InfoCtl(Window* window, win::HWND control);
    // A wrapper the caller keeps.
    InfoCtl(Window* window, Control& control);
    ~InfoCtl();

    InfoCtl(const InfoCtl&) = delete;
    InfoCtl& operator=(const InfoCtl&) = delete;

    // Once per record: clears format, glyph and texts, takes the colours of
    // the window's colour record, chooses the default glyph of buttons and
    // sends EV_DESCRIBECTL. A format's range fills minimum and maximum when
    // the describer left them equal. A null window is reported.
    void Describe();
    bool Described() const { return described_; }

    // Sends EV_CTLNOTIFY of kind to the window; answers kVetoed, kHandled or kPlain.
    int Notify(int kind, Event* data = nullptr, std::intptr_t extraValue = 0);

    // ---- What a describer fills in ----
    void SetFormat(const char* formatText);
    bool HasFormat() const { return format.kind != 0; }
    // A glyph of strip (a glyph strip or the program's own button strip):
    // cell index of cellWidth pixels, drawn cellWidth - 1 wide, half the
    // strip's height high; the glyph is to be drawn (kDrawGlyph).
    void SetGlyph(BmpMem* strip, int index, int cellWidth);
    void ClearGlyph();
    bool HasGlyph() const { return glyphStrip != nullptr && glyphWidth > 0; }
    // A check-box or radio glyph of the framework's check strip.
    bool HasCheckGlyph() const;

    // The control's wrapper; null for a command without control window.
    Control* ControlOf() const { return control_; }
    win::HWND ControlWindow() const;
    // The kind of the control (Control::kOther without control window).
    int Kind() const;
    // The colour record the description started from.
    const ColourRecord& Colours() const { return colours_; }

    Window* window;
    int id;
    int notification = 0;
    std::intptr_t extra = 0;
    std::uint8_t flags = 0;
    FieldFormat format;
    BmpMem* glyphStrip = nullptr;
    int glyphOffset = 0;  // x of the glyph in the strip
    int glyphWidth = 0;
    int glyphHeight = 0;
    VString caption;         // replaces the window text or dictionary caption
    VString shortcut;        // the button's corner label; menus show it as the shortcut
    VString refusalMessage;  // shown when validation refuses the entry
    win::COLORREF textColour = 0;
    win::COLORREF faceColour = 0;
    double minimum = 0;  // equal to maximum: no range check
    double maximum = 0;
    // For menus and bars: the command is checked or not available now.
    bool checked = false;
    bool disabled = false;
    // Without a control window: the style of the button to be and whether
    // its glyph comes from the small strip (menus) or the large one.
    win::DWORD buttonStyle = 0;
    bool smallGlyph = false;

  private:
    void TakeColours();
    void ChooseDefaultGlyph();

    Control* control_ = nullptr;
    std::unique_ptr<Control> ownControl_;
    ColourRecord colours_;
    bool described_ = false;
};

}  // namespace pw::ui
