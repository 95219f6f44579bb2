/*
 * Animates a 32 by 32 pixel burst by composing frames off-screen and copying them to the window.
 * Sparkle takes the pause lock and hands a Request to a new thread, where RunBurst saves the
 * background once and then alternates between FrameDue, which picks a frame by the clock, and
 * Burst::Draw. The last frame copies the saved background back. Finish then releases the lock and
 * takes the sparkle out of the shared running count, which drives the event WaitForSparkles waits
 * on. The calling-thread form goes straight to RunBurst without a lock, so it is neither counted
 * nor hurried.
 */
#include "graphics/sparkle.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/random_int.h"
#include "foundation/rect.h"
#include "graphics/animations.h"
#include "graphics/bmp_mem.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/layer_namespace.h"
#include "graphics/pen.h"
#include "graphics/shapes.h"
#include "platform/gdi/shape.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/thread.h"

namespace pw::gfx {

namespace {

constexpr int kBox = 32;
// An even box has no middle pixel: with 15 it covers x - 15 to x + 16 around the requested point.
constexpr int kCentre = 15;
constexpr int kFrames = 16;
constexpr win::DWORD kLockWait = 3500;

struct ColourPair {
    win::COLORREF dark;
    win::COLORREF light;
};

// RunBurst picks one row per sparkle. The dark colour fills the outer ring, the light one the
// middle ring and the older sparks.
constexpr ColourPair kPairs[6] = {
    {win::RGB(0, 0, 255), win::RGB(0, 255, 255)},
    {win::RGB(128, 128, 0), win::RGB(255, 255, 0)},
    {win::RGB(0, 128, 0), win::RGB(0, 255, 0)},
    {win::RGB(0, 128, 128), win::RGB(0, 255, 255)},
    {win::RGB(128, 0, 128), win::RGB(255, 0, 255)},
    {win::RGB(128, 128, 128), win::RGB(192, 192, 192)},
};

struct Request {
    win::HWND window;
    int x;
    int y;
    win::DWORD duration;
    PauseLock* lock;  // the background form's lock, null on the calling thread
    // True when Take obtained the lock; Finish must then release it, on whichever thread it runs.
    bool ownsLock;
};

struct Spark {
    int x;
    int y;
    // Counts the frames in which the spark was drawn, not time, so skipped frames do not age it.
    int age;
};

// One pen and one solid brush of a colour.
struct Ink {
    explicit Ink(win::COLORREF c) : colour(c), pen(c), brush(c) {}
    win::COLORREF colour;
    Pen pen;
    Brush brush;
};

// Holds the off-screen bitmaps and inks of one sparkle. Check IsComplete first, then call
// SaveBackground once before any Draw, because each frame is built on the saved background.
class Burst {
  public:
    Burst(DC& window, const Request& request, ColourPair colours)
        : window_(window),
          request_(request),
          picture_(window, kBox, kBox),
          mask_(window, kBox, kBox),
          background_(window, kBox, kBox),
          composite_(window, kBox, kBox),
          black_(win::RGB(0, 0, 0)),
          white_(win::RGB(255, 255, 255)),
          light_(colours.light),
          dark_(colours.dark) {}

    bool IsComplete() const {
        return picture_.HasDC() && mask_.HasDC() && background_.HasDC() && composite_.HasDC();
    }

    void SaveBackground() {
        win::BitBlt(Hdc(background_), 0, 0, kBox, kBox, window_.Handle(), Left(), Top(),
                    win::SRCCOPY);
        win::PatBlt(Hdc(mask_), 0, 0, kBox, kBox, win::WHITENESS);
    }

    // Frames 0 to 7 grow the shape with k = f, and frames 8 to 14 shrink it with k = 14 - f, from
    // 6 down to 0. Frame 15 gives k = -1, which restores the background instead of drawing.
    void Draw(int f) {
        const int k = f < 8 ? f : kFrames - f - 2;
        if (k <= -1) {
            win::BitBlt(window_.Handle(), Left(), Top(), kBox, kBox, Hdc(background_), 0, 0,
                        win::SRCCOPY);
            return;
        }
        win::PatBlt(Hdc(picture_), 0, 0, kBox, kBox, win::BLACKNESS);
        win::PatBlt(Hdc(mask_), 0, 0, kBox, kBox, win::WHITENESS);
        const Rect outer = OuterEllipse(k);
        DrawRings(outer);
        DrawCross(outer);
        if (f >= 8) DrawSparks(f, outer);
        Compose();
    }

  private:
    static win::HDC Hdc(BmpMem& b) { return b.Context()->Handle(); }
    int Left() const { return request_.x - kCentre; }
    int Top() const { return request_.y - kCentre; }

    // At k = 0 this is 3 by 3; at k = 7 the sizes 15.6 and 20.5 are cut to 15 by 20, placed at (8,
    // 6) in the box.
    static Rect OuterEllipse(int k) {
        const int w = static_cast<int>(k * 1.8 + 3);
        const int h = static_cast<int>(k * 2.5 + 3);
        return MakeRect((kBox - w) / 2, (kBox - h) / 2, w, h);
    }

    // The same shape in ink on the picture and in black on the mask.
    template <typename Shape>
    void OnBoth(Ink& ink, Shape&& shape) {
        Paint(*picture_.Context(), ink, shape);
        Paint(*mask_.Context(), black_, shape);
    }

    // The shape receives the ink in use and must take its colour from there: SetPixelV ignores the
    // selected pen, so a captured colour would end up on the mask too.
    template <typename Shape>
    static void Paint(DCMem& dc, Ink& ink, Shape&& shape) {
        SelectPen(dc, &ink.pen);
        SelectBrush(dc, &ink.brush);
        shape(dc, ink);
        SelectPen(dc, nullptr);
        SelectBrush(dc, nullptr);
    }

    // Each filled ellipse lies 2 pixels inside the previous one, so the later colours leave a dark
    // and a light rim around a white core. At k = 7 the widths are 15, 11 and 7; a small ellipse
    // runs out of area and gets fewer rings.
    void DrawRings(const Rect& outer) {
        Ink* inks[3] = {&dark_, &light_, &white_};
        for (int i = 0; i < 3; ++i) {
            const Rect r = MakeRect(outer.x + 2 * i, outer.y + 2 * i, outer.width - 4 * i,
                                    outer.height - 4 * i);
            if (r.IsEmpty()) break;
            OnBoth(*inks[i], [&r](DC& dc, Ink&) { Ellipse(dc, &r); });
        }
    }

    // LineTo leaves out its end point, so the arms reach 1 pixel past the ellipse at the sides and
    // 3 pixels past it above and below.
    void DrawCross(const Rect& outer) {
        OnBoth(white_, [&outer](DC& dc, Ink&) {
            Line(dc, outer.x - 1, kCentre, outer.x + outer.width + 1, kCentre);
            Line(dc, kCentre, outer.y - 3, kCentre, outer.y + outer.height + 3);
        });
    }

    static void Line(DC& dc, int x0, int y0, int x1, int y1) {
        win::MoveToEx(dc.Handle(), x0, y0, nullptr);
        win::LineTo(dc.Handle(), x1, y1);
    }

    // Existing sparks are drawn before new ones are added, otherwise a new spark would be drawn
    // twice in its first frame. A random c of 4 adds 3 sparks; 0 or 1 adds none. New sparks are
    // stored with age 1, having been drawn at age 0.
    void DrawSparks(int f, const Rect& outer) {
        for (Spark& s : sparks_)
            DrawSpark(s.x, s.y, s.age++);
        const int c = RandomInt(kFrames - f - 3);
        if (c <= 1) return;
        const Rect edge = MakeRect(outer.x - 2, outer.y - 2, outer.width + 4, outer.height + 4);
        for (int i = 0; i < c - 1; ++i) {
            Spark s = PlaceOnEdge(edge);
            DrawSpark(s.x, s.y, s.age++);
            sparks_.push_back(s);
        }
    }

    static Spark PlaceOnEdge(const Rect& e) {
        const int side = RandomInt(3);
        const int across = RandomInt(e.width - 1);
        const int down = RandomInt(e.height - 1);
        switch (side) {
            case 0:
                return {e.x + across, e.y, 0};
            case 1:
                return {e.Right(), e.y + down, 0};
            case 2:
                return {e.x + across, e.Bottom(), 0};
            default:
                return {e.x, e.y + down, 0};
        }
    }

    // A cross of arm 3 for ages 1 to 5, a single pixel for 0, 6, 7 and 8.
    void DrawSpark(int x, int y, int age) {
        if (age > 8) return;
        Ink& ink = age < 4 ? white_ : light_;
        const bool cross = age >= 1 && age <= 5;
        OnBoth(ink, [&](DC& dc, Ink& used) {
            if (cross) {
                Line(dc, x - 3, y, x + 4, y);
                Line(dc, x, y - 3, x, y + 4);
            } else {
                win::SetPixelV(dc.Handle(), x, y, used.colour);
            }
        });
    }

    // ANDing with the mask blackens the background under the shape and keeps it elsewhere; XORing
    // the picture then puts the inks on that black and changes nothing where the picture is black.
    // The window gets the finished result in one copy, so the intermediate steps never show.
    void Compose() {
        const win::HDC out = Hdc(composite_);
        win::BitBlt(out, 0, 0, kBox, kBox, Hdc(background_), 0, 0, win::SRCCOPY);
        win::BitBlt(out, 0, 0, kBox, kBox, Hdc(mask_), 0, 0, win::SRCAND);
        win::BitBlt(out, 0, 0, kBox, kBox, Hdc(picture_), 0, 0, win::SRCINVERT);
        win::BitBlt(window_.Handle(), Left(), Top(), kBox, kBox, out, 0, 0, win::SRCCOPY);
    }

    DC& window_;
    Request request_;
    BmpMem picture_;
    BmpMem mask_;
    BmpMem background_;
    BmpMem composite_;
    Ink black_;
    Ink white_;
    Ink light_;
    Ink dark_;
    std::vector<Spark> sparks_;
};

bool Hurried(const Request& request) {
    return request.lock != nullptr && request.lock->HasFlags(PauseLock::kHurry);
}

// The frame due now, or f when it is not late. A sparkle that is asked to
// hurry clears the request and goes straight to its last frame, which puts
// the background back.
int FrameDue(int f, win::DWORD start, const Request& request) {
    // The unsigned difference stays right when the tick count wraps, and the 64-bit product cannot
    // overflow. With a duration of 380, 100 ms gives 1600 / 380 = frame 4. The duration must not
    // be 0, which Sparkle ensures.
    const auto dueBy = [&](win::DWORD now) {
        return static_cast<int>(static_cast<std::uint64_t>(now - start) * kFrames /
                                request.duration);
    };
    if (!Hurried(request) && dueBy(win::GetTickCount()) <= f) {
        WaitForTick([&](win::DWORD now) { return Hurried(request) || dueBy(now) >= f; });
    }
    if (Hurried(request)) {
        request.lock->ClearFlags(PauseLock::kHurry);
        return kFrames - 1;
    }
    // A late burst skips frames: if f is 3 but 200 ms of 380 have passed, frame 8 is next. The cap
    // at 15 means the restoring frame is drawn however late the burst is.
    return std::min(std::max(f, dueBy(win::GetTickCount())), kFrames - 1);
}

void RunBurst(const Request& request) {
    if (request.lock != nullptr) SeedGeneral(0);
    const ColourPair colours = kPairs[RandomInt(5)];
    DC window(nullptr, request.window, DC::kClientArea);
    if (window.Handle() == nullptr) return;
    Burst burst(window, request, colours);
    if (!burst.IsComplete()) return;
    burst.SaveBackground();
    // The clock starts after the bitmaps are made and the background is saved, so that preparation
    // does not cost frames.
    const win::DWORD start = win::GetTickCount();
    for (int f = 0; f < kFrames; ++f) {
        // Writing to the loop variable is what skips frames. FrameDue never answers less than f or
        // more than 15, so the loop cannot end before frame 15 has restored the window.
        f = FrameDue(f, start, request);
        burst.Draw(f);
    }
}

win::HANDLE IdleEvent() {
    // Manual reset lets any number of waiters through, and the event starts set because no sparkle
    // runs yet.
    static const win::HANDLE idle = win::CreateEventA(nullptr, win::TRUE, win::TRUE, nullptr);
    return idle;
}

// Background sparkles still running. The count, the idle event and the
// pause lock's sparkle-running flag change together under one lock, so both
// tell exactly whether one runs: a sparkle ending as another starts can
// neither set the event nor clear the flag after the start reset or set it.
class RunningSparkles {
  public:
    void Add(PauseLock& pause) {
        std::lock_guard lock(mutex_);
        if (count_++ == 0) win::ResetEvent(IdleEvent());
        pause.SetFlags(PauseLock::kSparkleRunning);
    }
    void Remove(PauseLock& pause) {
        std::lock_guard lock(mutex_);
        if (--count_ > 0) return;
        // The flag is cleared before the event is set, so a woken waiter does not find it still
        // standing from this sparkle.
        pause.ClearFlags(PauseLock::kSparkleRunning);
        win::SetEvent(IdleEvent());
    }

  private:
    std::mutex mutex_;
    int count_ = 0;
};

RunningSparkles& Running() {
    static RunningSparkles* running = new RunningSparkles;  // sparkle threads may outlive main
    return *running;
}

// Needs a non-null lock. Releasing comes before Remove, so the idle event is not set while this
// sparkle still holds the lock.
void Finish(const Request& request) {
    if (request.ownsLock) request.lock->Release();
    Running().Remove(*request.lock);
}

win::DWORD SparkleThread(win::LPVOID parameter) {
    std::unique_ptr<Request> request(static_cast<Request*>(parameter));
    RunBurst(*request);
    Finish(*request);
    return 0;
}

bool StartThread(const Request& request) {
    // Counted before the thread exists: a quick thread could otherwise call Remove first, and a
    // caller could find the event still set just after starting a sparkle.
    Running().Add(*request.lock);
    // The caller's request lives on its stack and may be gone before the thread reads it. The
    // thread owns this copy and deletes it.
    auto* copy = new Request(request);
    const win::HANDLE thread = win::CreateThread(nullptr, 0, SparkleThread, copy, 0, nullptr);
    if (thread == nullptr) {
        delete copy;
        // No thread will do the clean-up, so the count and the lock are given back here.
        Finish(request);
        return false;
    }
    // Closing the handle does not stop the thread; completion is tracked by the idle event
    // instead.
    win::CloseHandle(thread);
    return true;
}

}  // namespace

int Sparkle(win::HWND window, int x, int y, win::DWORD duration, unsigned flags) {
    Request request{window, x, y, duration == 0 ? kSparkleDuration : duration, nullptr, false};
    PauseLock* lock = PauseLock::Current();
    if ((flags & kSparkleOnCallingThread) != 0 || lock == nullptr) {
        RunBurst(request);
        return 1;
    }
    // The request must stand before the wait, so that a running sparkle jumps to its last frame
    // and gives up the lock. It is withdrawn before the new thread starts, or the new sparkle
    // would hurry itself.
    if ((flags & kSparkleHurry) != 0) lock->SetFlags(PauseLock::kHurry);
    // A timed-out wait does not cancel the sparkle; it runs without owning the lock.
    request.ownsLock = lock->Take(kLockWait);
    // Nobody is left to hurry once the wait is over.
    if ((flags & kSparkleHurry) != 0) lock->ClearFlags(PauseLock::kHurry);
    request.lock = lock;
    return StartThread(request) ? 1 : 0;
}

// A timeout of 0 only polls. Waiting does not reset the event, so other waiters are unaffected.
bool WaitForSparkles(win::DWORD timeout) {
    return win::WaitForSingleObject(IdleEvent(), timeout) == win::WAIT_OBJECT_0;
}

}  // namespace pw::gfx
