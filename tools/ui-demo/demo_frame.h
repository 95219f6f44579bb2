// DemoFrame: the demo's main window. Two panels take the focus, an animated
// area bounces a ball, a drag area holds a token; M opens the modal window,
// Escape ends the program.
#pragma once

#include "demo_animation.h"
#include "demo_drag.h"
#include "demo_panel.h"
#include "ui/window.h"

class DemoFrame : public pw::ui::Window {
  public:
    static constexpr int kWidth = 460;
    static constexpr int kHeight = 500;

    DemoFrame();

    void Make(int x, int y);
    DemoPanel& Left() { return *left_; }
    DemoPanel& Right() { return *right_; }
    DemoAnimation& Animation() { return *animation_; }
    DemoDrag& Drag() { return *drag_; }

  protected:
    void OnKey(pw::ui::KeyEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    // The children are framework windows: they go with the frame.
    DemoPanel* left_ = nullptr;
    DemoPanel* right_ = nullptr;
    DemoAnimation* animation_ = nullptr;
    DemoDrag* drag_ = nullptr;
};
