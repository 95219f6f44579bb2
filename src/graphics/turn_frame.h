// TurnFrame: the outline of a rectangle turning about a point, drawn on the
// screen by XOR-ing a reddish pen into it, one outline at a time, and erased
// at the end.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

// Turns the outline of r about pivot by angle degrees (positive: clockwise
// on the screen) in duration ms (0: 250). Nothing happens when r.width is
// -1, the angle is 0 or a corner lies straight above or below the pivot.
// Answers the number of frames drawn.
int TurnFrame(const Rect& r, Point pivot, int angle, win::DWORD duration);

// The time between frames, fixed by the first turn of the process (one
// frame per 6 degrees); 0 before that.
win::DWORD TurnFrameInterval();

}  // namespace pw::gfx
