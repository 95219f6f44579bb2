// DemoPanel: a child window that takes the keyboard focus when clicked and
// shows whether it has it; keys it does not want go to its parent.
#pragma once

#include <string>

#include "ui/window.h"

class DemoPanel : public pw::ui::Window {
  public:
    DemoPanel(pw::ui::Window* parent, std::string name, win::COLORREF colour);

    void Make(const pw::ui::Rect& rect);
    bool Focused() const { return focused_; }

  protected:
    void OnMouse(pw::ui::MouseEvent& event) override;
    void OnKey(pw::ui::KeyEvent& event) override;
    void OnFocus(pw::ui::FocusEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    std::string name_;
    win::COLORREF colour_;
    bool focused_ = false;
};
