// Sparkle: a short burst of light over a window point, marking a join. It
// runs on a thread of its own under the pause lock (animations.h), or on
// the calling thread when asked or when no pause lock exists yet. The window
// area looks as before when it ends.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::gfx {

// Flags of Sparkle.
inline constexpr unsigned kSparkleOnCallingThread = 0x01;
inline constexpr unsigned kSparkleHurry = 0x02;  // a running sparkle is asked to end early

// A burst centred on the window's client point (x, y), for duration ms (0:
// 380). In the background form the caller first waits up to 3500 ms for the
// pause lock; the sparkle's thread releases it at the end when the wait
// obtained it. Answers 1 when the sparkle ran or was started.
int Sparkle(win::HWND window, int x, int y, win::DWORD duration, unsigned flags);

// Waits (real time) until no background sparkle runs; false when one still
// runs after timeout ms.
bool WaitForSparkles(win::DWORD timeout);

}  // namespace pw::gfx
