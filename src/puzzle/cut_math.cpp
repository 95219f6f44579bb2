/*
 * Gives the cut's arithmetic a defined result for zero divisors, NaN and values beyond the int
 * range.
 */
#include "puzzle/cut_math.h"

#include <climits>
#include <cmath>
#include <limits>
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

float SafeDiv(float a, float b) {
    if (b != 0) return a / b;
    return a != 0 ? std::numeric_limits<float>::max() : 0.0f;
}

double RoundTo(double x, double step) {
    // With step 1, 2.5 gives trunc(3.0) = 3 and -2.5 gives -3, because the sign is put back last.
    const double magnitude = step * std::trunc((std::fabs(x) + step / 2) / step);
    return x < 0 ? -magnitude : magnitude;
}

int Trunc(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

}  // namespace pw::puzzle
