/*
 * Narrows an index range around its middle, one comparison per step.
 */
#include "foundation/bisection.h"

namespace pw::foundation {

void Bisection::Start(int low, int high) {
    low_ = low;
    high_ = high;
    middle_ = low + (high - low) / 2;
    steps_ = 0;
}

bool Bisection::Next(int comparison) {
    if (low_ == high_) return false;
    if (comparison < 0) {
        high_ = middle_;
    } else {
        low_ = middle_;
    }
    ++steps_;
    // From Start(-1, 3), a negative comparison at 1 and a positive one at 0 leave 0 and 1, so the
    // cursor settles on 1.
    if (high_ == low_ + 1) {
        low_ = high_;
        middle_ = high_;
        return true;
    }
    int middle = low_ + (high_ - low_) / 2;
    if (middle == middle_) return false;
    middle_ = middle;
    return true;
}

}  // namespace pw::foundation
