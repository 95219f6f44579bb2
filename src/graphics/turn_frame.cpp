/*
 * Animates a rectangle's outline turning about a pivot by XOR-ing it onto the screen and XOR-ing
 * it again to remove it. TurnFrame converts the corners to distance and angle once, then derives a
 * frame's outline from the elapsed time, so slow drawing gives fewer frames and not a longer turn.
 * The frame interval is process-wide state, settled by the first turn that passes the checks.
 */
#include "graphics/turn_frame.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <numbers>

#include "graphics/animations.h"
#include "graphics/dc_screen.h"
#include "graphics/layer_namespace.h"
#include "graphics/pen.h"
#include "graphics/shapes.h"
#include "platform/kernel/clock.h"

namespace pw::gfx {

namespace {

using Outline = std::array<Point, 4>;

// A corner as seen from the pivot, with the y axis upwards.
struct Polar {
    double distance;
    double degrees;
};

std::atomic<win::DWORD> gInterval{0};
std::atomic<bool> gIntervalFixed{false};

// Only the first caller gets past the exchange, so later turns keep its interval whatever their
// own speed. 90 degrees in 250 ms is 0.36 degrees per ms, and 6 / 0.36 gives 16 ms; fabs allows
// for negative angles. Neither argument may be 0.
void FixInterval(int angle, win::DWORD duration) {
    if (gIntervalFixed.exchange(true)) return;
    const double rate = static_cast<double>(angle) / duration;
    gInterval.store(static_cast<win::DWORD>(std::fabs(6.0 / rate)));
}

bool CornersFromPivot(const Rect& r, Point pivot, std::array<Polar, 4>& out) {
    const int corners[4][2] = {{r.x, r.y},
                               {r.x + r.width - 1, r.y},
                               {r.x + r.width - 1, r.y + r.height - 1},
                               {r.x, r.y + r.height - 1}};
    for (int i = 0; i < 4; ++i) {
        const double dx = corners[i][0] - pivot.x;
        const double dy = pivot.y - corners[i][1];
        if (dx == 0) return false;
        out[i].distance = std::trunc(std::hypot(dx, dy));
        out[i].degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    }
    return true;
}

Outline OutlineAt(const std::array<Polar, 4>& corners, Point pivot, double turned) {
    Outline out{};
    for (int i = 0; i < 4; ++i) {
        // Angles grow counterclockwise with y upwards, so subtracting turns clockwise on the
        // screen: a corner 10 to the right of the pivot, turned by 90, ends 10 below it.
        const double a = (corners[i].degrees - turned) * std::numbers::pi / 180.0;
        out[i].x = static_cast<std::int16_t>(pivot.x + corners[i].distance * std::cos(a));
        out[i].y = static_cast<std::int16_t>(pivot.y - corners[i].distance * std::sin(a));
    }
    return out;
}

}  // namespace

win::DWORD TurnFrameInterval() {
    return gInterval.load();
}

int TurnFrame(const Rect& r, Point pivot, int angle, win::DWORD duration) {
    if (r.width == -1 || angle == 0) return 0;
    if (duration == 0) duration = kTurnDefaultDuration;
    std::array<Polar, 4> corners{};
    if (!CornersFromPivot(r, pivot, corners)) return 0;
    FixInterval(angle, duration);
    const win::DWORD interval = TurnFrameInterval();

    DCScreen screen;
    Pen pen(win::RGB(192, 63, 63), kTurnPenWidth);
    SelectPen(screen, &pen);
    const int oldMode = win::SetROP2(screen.Handle(), win::R2_XORPEN);

    std::deque<Outline> listed;
    const win::DWORD start = win::GetTickCount();
    win::DWORD t = 0;
    int frames = 0;
    for (;;) {
        const Outline o = OutlineAt(corners, pivot, static_cast<double>(angle) * t / duration);
        ClosedPolyline(screen, o.data(), 4);
        listed.push_back(o);
        ++frames;
        if (static_cast<int>(listed.size()) > kTurnOutlinesKept) {
            ClosedPolyline(screen, listed.front().data(), 4);
            listed.pop_front();
        }
        if (t >= duration) break;
        const win::DWORD now = WaitForTick([&](win::DWORD tick) {
            // Unsigned subtraction stays right when the tick count wraps. The test on duration
            // lets the closing frame come even when less than an interval is left.
            const win::DWORD elapsed = tick - start;
            return elapsed >= duration || elapsed > t + interval;
        });
        // Capped so that the closing frame shows the full angle and the test above ends the loop.
        t = std::min(now - start, duration);
    }
    // The remaining outlines have to go while the XOR mode and the pen are still set.
    for (const Outline& o : listed)
        ClosedPolyline(screen, o.data(), 4);

    win::SetROP2(screen.Handle(), oldMode);
    SelectPen(screen, nullptr);
    return frames;
}

}  // namespace pw::gfx
