// DemoFrame: the demo's main window. Two panels take the focus, an animated
// area bounces a ball, a drag area holds a token, a strip of controls takes
// a number; M opens the modal window, Escape ends the program; F12 writes a
// screenshot. The frame is the parent of the tip bubble.
#pragma once

#include <string>

#include "demo_animation.h"
#include "demo_drag.h"
#include "demo_form.h"
#include "demo_panel.h"
#include "ui/window.h"

class DemoFrame : public pw::ui::Window {
  public:
    static constexpr int kWidth = 460;
    static constexpr int kHeight = 540;

    DemoFrame();

    void Make(int x, int y);
    // Where F12 writes its screenshot.
    void SetShotPath(std::string path) { shotPath_ = std::move(path); }
    // The line a driver of the demo starts from: where to click (screen points) and a
    // fingerprint of the token's pixels, e.g.
    //   ready left=165,115 right=375,115 token=75,375 token_pixels=1234
    std::string ReadyLine();
    DemoPanel& Left() { return *left_; }
    DemoPanel& Right() { return *right_; }
    DemoAnimation& Animation() { return *animation_; }
    DemoDrag& Drag() { return *drag_; }
    DemoForm& Form() { return *form_; }

  protected:
    // Tells when the tip bubble shows and hides.
    void HandleEvent(pw::ui::Event& event) override;
    void OnKey(pw::ui::KeyEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    void TakeShot();
    void PaintNow();
    std::uint32_t PixelsAt(const pw::ui::Rect& onScreen) const;
    pw::ui::Rect TokenOnScreen() const;

    // The children are framework windows: they go with the frame.
    DemoPanel* left_ = nullptr;
    DemoPanel* right_ = nullptr;
    DemoAnimation* animation_ = nullptr;
    DemoDrag* drag_ = nullptr;
    std::string shotPath_ = "ui-demo.png";
    pw::ui::Rect home_{};  // the token's square on the screen when the demo came up
    DemoForm* form_ = nullptr;
};
