/*
 * Moves a rectangle's outline from one place to another by inverting the screen, with a queue of
 * what is drawn so that it can be inverted back. ZoomRect sets up pen and drawing mode and calls
 * Run, which turns elapsed time into a step number; Frame draws that step and removes older
 * outlines, whole or, for a trail, ring by ring. The queue must match the screen, since inverting
 * a ring that is already gone draws it again.
 */
#include "graphics/zoom_rect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/animations.h"
#include "graphics/dc_screen.h"
#include "graphics/layer_namespace.h"
#include "graphics/pen.h"
#include "graphics/shapes.h"
#include "platform/kernel/clock.h"

namespace pw::gfx {

namespace {

int Area(const Rect& r) {
    return r.width * r.height;
}

Rect Inset(const Rect& r, int by) {
    return MakeRect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by);
}

}  // namespace

ZoomRun::ZoomRun(DC& dc, const Rect& from, const Rect& to, win::DWORD duration, int width)
    : dc_(dc),
      from_(from),
      to_(to),
      duration_(duration == 0 ? kZoomDefaultDuration : duration),
      rings_(std::abs(width)),
      trail_(width < 0),
      grows_(Area(to) > Area(from)) {
    const int ddx = to.x - from.x;
    const int ddy = to.y - from.y;
    const int ddw = to.width - from.width;
    const int ddh = to.height - from.height;
    // The largest change sets the number of steps, so no component changes by more than a pixel
    // per step; the 1 keeps the divisions below defined. From (0, 0, 10, 10) to (100, 50, 30, 20)
    // takes 100 steps, and step 50 is (50, 25, 20, 15).
    steps_ = std::max({std::abs(ddw), std::abs(ddh), std::abs(ddx), std::abs(ddy), 1});
    increment_ = (ddw == 0 && ddh == 0) ? 1 : 12;
    dx_ = static_cast<double>(ddx) / steps_;
    dy_ = static_cast<double>(ddy) / steps_;
    dw_ = static_cast<double>(ddw) / steps_;
    dh_ = static_cast<double>(ddh) / steps_;
}

// Draws nothing after a finished Run, which leaves the queue empty. ZoomRect relies on that: its
// pen is destroyed before the run is.
ZoomRun::~ZoomRun() {
    EraseAll();
}

bool ZoomRun::HasWork() const {
    return rings_ != 0 && from_.width != -1 && !(from_ == to_);
}

Rect ZoomRun::RectAt(int j) const {
    return MakeRect(from_.x + static_cast<int>(j * dx_), from_.y + static_cast<int>(j * dy_),
                    from_.width + static_cast<int>(j * dw_),
                    from_.height + static_cast<int>(j * dh_));
}

void ZoomRun::DrawRings(const Rect& r, int first, int count) {
    if (count <= 0) return;
    const Rect inner = Inset(r, first);
    Rings(dc_, nullptr, &inner, count);
}

bool ZoomRun::Frame(int j) {
    if (!done_) {
        Rect r = to_;
        // The end uses to_ itself, free of rounding, and also catches steps beyond the last, which
        // NextStep does not cap.
        if (j >= steps_) {
            done_ = true;
        } else {
            r = RectAt(j);
        }
        DrawRings(r, 0, rings_);
        listed_.push_back(Outline{r, 0});
    }
    if (trail_) {
        SweepTrail();
    } else {
        DropOldest();
    }
    mostListed_ = std::max(mostListed_, Listed());
    // A trail goes on after the last outline until its rings are gone.
    return trail_ ? done_ && listed_.empty() : done_;
}

void ZoomRun::DropOldest() {
    if (Listed() <= ZoomOutlinesKept()) return;
    DrawRings(listed_.front().rect, 0, rings_);
    listed_.pop_front();
}

// One ring of every trailing outline goes, newest first: the innermost
// remaining one when growing, the outermost when shrinking.
void ZoomRun::SweepTrail() {
    for (int i = Listed() - 1; i >= 0; --i) {
        // The newest outline stays whole until the target is reached.
        if (i == Listed() - 1 && !done_) continue;
        Outline& o = listed_[static_cast<std::size_t>(i)];
        // With 3 rings, ages 0, 1, 2 remove rings 2, 1, 0 when growing and 0, 1, 2 when shrinking.
        const int ring = grows_ ? rings_ - 1 - o.age : o.age;
        DrawRings(o.rect, ring, 1);
        if (++o.age >= rings_) {
            listed_.erase(listed_.begin() + i);
            // At most one outline leaves per call. The final two start ageing in the same frame,
            // so the older of them finishes a frame later.
            break;
        }
    }
}

void ZoomRun::EraseAll() {
    for (const Outline& o : listed_) {
        if (!trail_) {
            // Only the rings the sweep has left are inverted: the outer ones when growing, the
            // inner ones when shrinking.
            DrawRings(o.rect, 0, rings_);
        } else if (grows_) {
            DrawRings(o.rect, 0, rings_ - o.age);
        } else {
            DrawRings(o.rect, o.age, rings_ - o.age);
        }
    }
    listed_.clear();
}

int ZoomRun::NextStep(win::DWORD start, win::DWORD now) const {
    const double rate = static_cast<double>(steps_) / duration_;
    return static_cast<int>((now - start) * rate);
}

int ZoomRun::Run() {
    if (!HasWork()) return 0;
    const win::DWORD start = win::GetTickCount();
    win::DWORD last = start;
    int frames = 0;
    int j = 0;
    for (;;) {
        ++frames;
        if (Frame(j)) break;
        const win::DWORD interval = done_ ? kZoomFrameInterval / 2 : kZoomFrameInterval;
        int next = j;
        last = WaitForTick([&](win::DWORD now) {
            next = NextStep(start, now);
            // From step 20, a zoom with increment 12 waits for step 33 or later; up to step 4 the
            // interval alone decides.
            return (next > j + increment_ || j <= 4) && now - last >= interval;
        });
        j = next;
    }
    EraseAll();
    return frames;
}

int ZoomRect(const Rect& from, const Rect& to, win::DWORD duration, int width,
             win::COLORREF colour) {
    DCScreen screen;
    ZoomRun run(screen, from, to, duration, width);
    if (!run.HasWork()) return 0;
    if (width < 0) SetZoomOutlinesKept(kZoomOutlinesKeptAfterTrail);
    Pen pen(colour, 1);
    SelectPen(screen, &pen);
    const int oldMode = win::SetROP2(screen.Handle(), win::R2_NOT);
    const int frames = run.Run();
    win::SetROP2(screen.Handle(), oldMode);
    SelectPen(screen, nullptr);
    return frames;
}

}  // namespace pw::gfx
