// cBocadillo: the one speech-bubble tip window of the process. A tip is
// armed for a screen area, a command id and a text; the bubble appears once
// the pointer has rested in the area for the display delay and goes as soon
// as the pointer leaves it, a key or button is used or the application is
// left. Any window passes its input to the bubble (PassEvent) so that it can
// react.
//
//     ShowTipId(&buttonOnScreen, kCommandHelp);   // on every move over it
//     HideTip();                                   // the pointer left
#pragma once

#include <cstdint>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "ui/event.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

// EV_TIPSTATE: sent to the bubble's parent when the bubble shows or hides.
struct TipStateEvent : Event {
    TipStateEvent(bool s, int i, const Rect& r) : Event(EV_TIPSTATE), shown(s), id(i), rect(r) {}
    std::int32_t shown;
    int id;
    Rect rect;  // the bubble's window rectangle
};

class cBocadillo : public Window {
  public:
    static constexpr win::DWORD kDelay = 300;  // milliseconds of rest before the bubble shows
    static constexpr win::UINT kTick = 250;
    static constexpr win::UINT kQuickTick = 1;

    explicit cBocadillo(Window* parent);
    ~cBocadillo() override;

    bool IsA(const char* name, bool exact = false) const override;
    void HandleEvent(Event& event) override;

    // Arms or updates the tip for a screen area; a describer's non-blank
    // EV_DESCRIBETIP answer replaces the text. A null area withdraws the tip.
    void ShowTip(const Rect* area, int id, const char* text, EventHandler* describer = nullptr);
    void Hide();
    // Lets the bubble react to an event another window received.
    void PassEvent(Event& event);

    bool Visible() const { return visible_; }
    bool Armed() const { return armed_; }
    const Rect& Area() const { return area_; }
    int Id() const { return id_; }
    const VString& TipText() const { return text_; }

  protected:
    void OnTimer(TimerEvent& event) override;
    void OnKey(KeyEvent& event) override;
    void OnMouse(MouseEvent& event) override;
    void OnFocus(FocusEvent& event) override;
    void OnActivate(FocusEvent& event) override;
    void OnSetCursor(SetCursorEvent& event) override;
    void OnPaint(PaintEvent& event) override;

  private:
    void Arm(const Rect& area, int id, const char* text, EventHandler* describer);
    void StartTimer();
    win::DWORD DisplayDelay() const;
    bool PointerInArea() const;
    void Appear();
    // The size of the text's rectangle, wrapped to look like a bubble.
    void MeasureText(int& width, int& height, int& jHeight);
    void PassToWindowUnder(const MouseEvent& event);

    Rect area_{0, 0, 0, 0};
    int id_ = 0;
    VString text_;
    win::DWORD armedAt_ = 0;
    win::POINT armedPointer_{0, 0};
    bool armed_ = false;
    bool visible_ = false;
    bool passing_ = false;
    win::HWND captureHolder_ = nullptr;
    Rect windowRect_{0, 0, 0, 0};
    Rect body_{0, 0, 0, 0};
    Point tip_{0, 0};
    bool below_ = false;
    int textWidth_ = 0;
    int textHeight_ = 0;
};

// The instance, created on first use with the main window as parent.
cBocadillo& TipWindow();
// The instance when one exists.
cBocadillo* ExistingTipWindow();

void ShowTip(const Rect* area, int id, const char* text, EventHandler* describer = nullptr);
// The text is the command's tip text from the dictionary.
void ShowTipId(const Rect* area, int id);
void ShowTipText(const Rect* area, const char* text, int id = 0);
void HideTip();
// Gives an event to the bubble when one exists.
void PassEventToTip(Event& event);

// Quick mode of the play interface: while either value is non-zero the
// bubble's timer runs every millisecond, the display delay is the immediate
// delay, and a request without area leaves the bubble until the grace
// period has passed. Hiding the bubble resets both.
void SetTipQuickMode(win::DWORD immediateDelay, win::DWORD gracePeriod);
// Tips switched off arm nothing.
void SetTipsEnabled(bool enabled);

}  // namespace pw::ui
