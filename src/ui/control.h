// Control: a light Window wrapper of a child control window that knows the
// control's kind and id and offers one set of operations (value, text,
// selection, show, move) whatever the kind. Wrappers are usually temporary
// and never own the control window.
//
//     Control amount(dialog, kAmountId);
//     amount.SetValue(12, false);            // "12", or as the field's format shows it
//     double v = amount.GetValue();          // read back through the format
#pragma once

#include "foundation/field_format.h"
#include "foundation/vstring.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

class Control : public Window {
  public:
    // Kinds.
    static constexpr int kOther = 0;
    static constexpr int kPushButton = 1;
    static constexpr int kCheckBox = 2;
    static constexpr int kRadioButton = 3;
    static constexpr int kOwnerDrawButton = 4;
    static constexpr int kEdit = 5;
    static constexpr int kListBox = 6;
    static constexpr int kComboBox = 7;
    static constexpr int kScrollBar = 8;
    static constexpr int kTrackBar = 9;
    static constexpr int kLabel = 10;
    static constexpr int kFrame = 11;
    static constexpr int kIcon = 12;
    // Framework-drawn controls: their objects answer EV_CTLKIND.
    static constexpr int kDrawnText = 50;
    static constexpr int kDrawnDate = 51;
    static constexpr int kFrameworkButton = 52;  // the framework button procedure draws it
    static constexpr int kDrawnValue = 53;

    // The control id of parent's window; the system window is looked up on use.
    Control(Window* parent, int id);
    // An existing control window; its id is read on use.
    Control(win::HWND control, Window* parent);

    bool IsA(const char* name, bool exact = false) const override;
    void MoveTo(const Rect& rect) override;

    // The control window, looked up from the id when needed (null when missing).
    win::HWND Handle();
    int Id();
    int Kind();

    // The kind of a control window: a "ZQM_CTLTYPE" answer above 1, else
    // from its window procedure, class and style, else the answer of its
    // framework object to EV_CTLKIND.
    static int KindOf(win::HWND control);
    // Push buttons, check boxes, radio buttons and framework buttons.
    static bool IsButtonKind(int kind);

    // ---- Values (control_value.cpp) ----
    // Buttons: the check state (push buttons: 1 while pushed); edit: the
    // text read through its format; lists: the selected index (-1 none);
    // scroll and track bars: the position; drawn controls: EV_GETVALUE.
    double GetValue();
    // Sets the value as the kind keeps it; with notify the window hears
    // about the change as if the user had made it.
    void SetValue(double value, bool notify);

    // ---- Texts (control_text.cpp) ----
    // index: an item of a list or combo box (-1: the selected one).
    int GetTextLen(int index = -1);
    VString GetText(int index = -1);
    void SetText(const char* text, bool notify);
    // Edit fields only; SetSel also scrolls the caret into view.
    void SetSel(int start, int end);
    void GetSel(int& start, int& end);
    void LimitText(int characters);
    // The raw window text; without a buffer the answer lives in one shared
    // buffer until the next call.
    void SetTitle(const char* text);
    const char* GetTitle();
    VString GetTitle(VString& buffer);

    // ---- Placement ----
    // Hiding the control that has the focus gives the focus back to the
    // window first (which forgets it as its focus child).
    void Show(int command);
    void Move(int x, int y);

  private:
    // False (with the report "Control::<operation> !hWnd") without a control window.
    bool Check(const char* operation);
    // The framework-drawn kinds answer through events sent to their object.
    Window* DrawnObject();
    // The control's field format when its window describes one.
    bool FormatOf(FieldFormat& out);
    void NotifyParent(win::WORD code);
    void SetEditText(const char* text, bool notify);
    void SetLabelText(const char* text);
    void SetButtonValue(double value);
    void SetEditValue(double value, bool notify);
    void SelectIndex(double value, bool notify);
    void SetBarPosition(double value, bool notify);

    int id_ = 0;
    int kind_ = -1;
};

}  // namespace pw::ui
