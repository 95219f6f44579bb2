// ZoomRect: a rectangle outline that flies and resizes from one place to
// another on the screen, drawn by inverting the screen under it, so that the
// screen is as before when it ends. Paced by the tick count: slow drawing
// skips steps.
#pragma once

#include <deque>

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

// One zoom over a context whose pen and drawing mode are already set
// (ZoomRect sets them up). Steps are counted from 0 to Steps(); Frame draws
// one step, Run paces the frames by the clock.
class ZoomRun {
  public:
    // width as ZoomRect takes it (negative: a trail); duration 0 means 250 ms.
    ZoomRun(DC& dc, const Rect& from, const Rect& to, win::DWORD duration, int width);
    ~ZoomRun();

    ZoomRun(const ZoomRun&) = delete;
    ZoomRun& operator=(const ZoomRun&) = delete;

    // Nothing is drawn for width 0, from.width -1, or from equal to to.
    bool HasWork() const;
    int Steps() const { return steps_; }
    int Increment() const { return increment_; }
    // Outlines on the screen now, and the most there were after a frame.
    int Listed() const { return static_cast<int>(listed_.size()); }
    int MostListed() const { return mostListed_; }

    // Draws the frame at step j and answers whether the zoom is over.
    bool Frame(int j);
    // The whole zoom on the clock; answers the number of frames drawn.
    int Run();
    // Inverts back every outline still on the screen.
    void EraseAll();

  private:
    struct Outline {
        Rect rect;
        int age;
    };

    Rect RectAt(int j) const;
    void DrawRings(const Rect& r, int first, int count);
    void DropOldest();
    void SweepTrail();
    int NextStep(win::DWORD start, win::DWORD now) const;

    DC& dc_;
    Rect from_;
    Rect to_;
    win::DWORD duration_;
    int rings_;
    bool trail_;
    bool grows_;
    int steps_ = 1;
    int increment_ = 12;
    double dx_ = 0, dy_ = 0, dw_ = 0, dh_ = 0;
    bool done_ = false;
    std::deque<Outline> listed_;
    int mostListed_ = 0;
};

// Flies an inverted outline of |width| nested one-pixel rings from from to
// to in duration ms (0: 250). A negative width leaves a trail of rings that
// disappear one per frame. Answers the number of frames drawn.
int ZoomRect(const Rect& from, const Rect& to, win::DWORD duration, int width,
             win::COLORREF colour);

}  // namespace pw::gfx
