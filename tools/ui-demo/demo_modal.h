// DemoModal: a small window run modally from the frame: Enter closes it with
// result 1, Escape with result 2; the other windows are disabled meanwhile.
#pragma once

#include "ui/window.h"

class DemoModal : public pw::ui::Window {
  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit DemoModal(pw::ui::Window* owner);

    // Shows the window centred on the owner and answers the result it was
    // closed with.
    int Run();

  protected:
    void OnKey(pw::ui::KeyEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    pw::ui::Window* owner_;
};
