// DemoPanel: a child window that takes the keyboard focus when clicked and
// shows whether it has it; keys it does not want go to its parent. A right
// press opens its menu (paint it red or blue, help); resting the pointer on
// it shows its tip.
#pragma once

#include <string>

#include "ui/window.h"

class DemoPanel : public pw::ui::Window {
  public:
    // Commands of the panel's menu, and the id of its tip.
    static constexpr int kPaintRed = 9001;
    static constexpr int kPaintBlue = 9002;
    static constexpr int kPanelTip = 9003;

    using Window::FillMenu;

    DemoPanel(pw::ui::Window* parent, std::string name, win::COLORREF colour);

    void Make(const pw::ui::Rect& rect);
    bool Focused() const { return focused_; }
    void FillMenu(pw::ui::XPopMenu& menu, int level) override;

  protected:
    void OnCommand(pw::ui::CommandEvent& event) override;
    void OnHelp(pw::ui::HelpEvent& event) override;
    void OnMouse(pw::ui::MouseEvent& event) override;
    void OnKey(pw::ui::KeyEvent& event) override;
    void OnFocus(pw::ui::FocusEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    std::string name_;
    win::COLORREF colour_;
    bool focused_ = false;
};
