// DemoAnimation: a double-buffered child window with a ball that bounces on
// a timer; every frame is painted into the off-screen bitmap and copied to
// the screen in one piece.
#pragma once

#include "ui/window.h"

class DemoAnimation : public pw::ui::Window {
  public:
    static constexpr win::UINT kFrameInterval = 40;  // milliseconds
    static constexpr int kBallSize = 24;
    static constexpr int kStep = 6;  // pixels per frame on each axis

    explicit DemoAnimation(pw::ui::Window* parent);

    void Make(const pw::ui::Rect& rect);
    int Frames() const { return frames_; }
    // Frames painted through the off-screen bitmap.
    int BufferedFrames() const { return bufferedFrames_; }

  protected:
    void OnTimer(pw::ui::TimerEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    int x_ = 0;
    int y_ = 0;
    int dx_ = kStep;
    int dy_ = kStep;
    int frames_ = 0;
    int bufferedFrames_ = 0;
};
