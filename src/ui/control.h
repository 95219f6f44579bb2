// Control: a light Window wrapper of a child control window that knows the
// control's kind and id. Wrappers are usually temporary and never own the
// control window.
#pragma once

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
    // from its class and style, else the answer of its framework object.
    static int KindOf(win::HWND control);

  private:
    int id_ = 0;
    int kind_ = -1;
};

}  // namespace pw::ui
