// Glide: moves something along a straight line in a given time, calling its
// move operation for the points of the line that are due.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::gfx {

// What a glide moves.
class GlideTarget {
  public:
    virtual ~GlideTarget() = default;
    virtual void GlideMove(int x, int y) = 0;
};

// Calls target.GlideMove for the points of the line from (x0, y0) to
// (x1, y1) (the platform's line stepping, end point included) on schedule
// for duration ms: points that are late are skipped, early ones wait. With
// stopOnInput, a key or mouse button waiting in the input queue makes it
// jump to the end. The end point is always delivered. Answers the number of
// moves made.
int Glide(int x0, int y0, int x1, int y1, GlideTarget& target, win::DWORD duration,
          bool stopOnInput);

}  // namespace pw::gfx
