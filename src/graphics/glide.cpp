/*
 * Paces a straight-line move by the tick count: each point has a due time, late points are
 * skipped, early ones wait, and the last one is delivered whatever the time.
 */
#include "graphics/glide.h"

#include <cstdint>

#include "graphics/animations.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/scan_line.h"
#include "platform/kernel/clock.h"
#include "platform/user/messages.h"

namespace pw::gfx {

namespace {

// Where point i of count falls due.
win::DWORD DueAt(long i, long count, win::DWORD duration) {
    // Multiplied in 64 bits before dividing: point 50 of 101 in 1000 ms falls due at 50000 / 101 =
    // 495 ms.
    return static_cast<win::DWORD>(static_cast<std::int64_t>(i) * duration / count);
}

bool Behind(long i, long count, win::DWORD elapsed, win::DWORD duration) {
    return static_cast<std::int64_t>(i) * duration < static_cast<std::int64_t>(count) * elapsed;
}

}  // namespace

int Glide(int x0, int y0, int x1, int y1, GlideTarget& target, win::DWORD duration,
          bool stopOnInput) {
    const win::LineStepper line(win::POINT{x0, y0}, win::POINT{x1, y1});
    const long count = line.Length() + 1;
    // A zero duration would make every due time 0, and Behind could never skip a point.
    if (duration == 0) duration = 1;
    const win::DWORD start = win::GetTickCount();
    int moves = 0;
    for (long i = 0; i < count; ++i) {
        // Waiting input makes every remaining point due at once: straight to the end.
        if (stopOnInput && win::GetInputState()) i = count - 1;
        const bool last = i == count - 1;
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps. The last
        // point is exempt from skipping.
        if (!last && Behind(i, count, win::GetTickCount() - start, duration)) continue;
        WaitForTick([&](win::DWORD now) {
            return now - start >= DueAt(i, count, duration) ||
                   (stopOnInput && win::GetInputState());
        });
        const win::POINT p = last ? win::POINT{x1, y1} : line.At(i);
        target.GlideMove(p.x, p.y);
        ++moves;
    }
    return moves;
}

}  // namespace pw::gfx
