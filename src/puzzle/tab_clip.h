// TabClip: the bounds a tab's traced runs are cut to, inclusive; a bound that is not
// set stays open.
#pragma once

#include <algorithm>
#include <climits>
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

struct TabClip {
    int left = INT_MIN;
    int top = INT_MIN;
    int right = INT_MAX;
    int bottom = INT_MAX;

    bool HoldsColumn(int column) const { return column >= left && column <= right; }
    // The rows from first down to last that lie within the clip; empty when
    // ClippedFirst > ClippedLast.
    int ClippedFirst(int first) const { return std::max(first, top); }
    int ClippedLast(int last) const { return std::min(last, bottom); }
};

}  // namespace pw::puzzle
