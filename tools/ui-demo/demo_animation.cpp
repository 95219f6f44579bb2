/*
 * Runs a ball around a child window. Make creates the window and starts the timer; each tick moves
 * the ball and invalidates, and the paint that follows draws it at the new place. Frames are
 * counted in the paint, not in the tick.
 */
#include "demo_animation.h"

#include "graphics/dc.h"
#include "graphics/fills.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/shape.h"
#include "platform/user/user.h"

using namespace pw::ui;

namespace {

constexpr win::UINT_PTR kTimerId = 1;
constexpr win::COLORREF kSky = 0x603010;
constexpr win::COLORREF kBall = 0x30C0FF;

// Moves a coordinate by its step and turns the step round at the edges.
void Bounce(int& position, int& step, int limit) {
    position += step;
    // A step over the edge is undone and taken the other way: from 2 with step -6 the position
    // goes to -4, then with step 6 to 8.
    if (position < 0 || position > limit) {
        step = -step;
        position += 2 * step;
    }
}

}  // namespace

DemoAnimation::DemoAnimation(Window* parent) : Window(parent, kDoubleBuffered) {}

void DemoAnimation::Make(const Rect& rect) {
    Create(kBackgroundNone, win::WS_CHILD | win::WS_VISIBLE, 0, &rect);
    win::SetTimer(SystemWindow(), kTimerId, kFrameInterval, nullptr);
}

void DemoAnimation::OnTimer(TimerEvent& event) {
    Bounce(x_, dx_, ClientWidth() - kBallSize);
    Bounce(y_, dy_, ClientHeight() - kBallSize);
    Invalidate(nullptr, false);
    event.SetHandled();
}

void DemoAnimation::OnPaint(PaintEvent& event) {
    DC& dc = *event.dc;
    FillColour(dc, kSky);
    const win::HBRUSH ball = win::CreateSolidBrush(kBall);
    const win::HGDIOBJ old = win::SelectObject(dc.Handle(), ball);
    win::Ellipse(dc.Handle(), x_, y_, x_ + kBallSize, y_ + kBallSize);
    // The brush must be out of the context before it is deleted.
    win::SelectObject(dc.Handle(), old);
    win::DeleteObject(ball);
    ++frames_;
    if (event.bitmap != nullptr) ++bufferedFrames_;
    event.SetHandled();
}
