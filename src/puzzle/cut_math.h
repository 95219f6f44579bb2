// The arithmetic helpers of the cut and the grid choice.
#pragma once
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

// a / b; for b = 0 the largest float when a is not 0, else 0.
float SafeDiv(float a, float b);

// x rounded to a multiple of step, halves away from zero.
double RoundTo(double x, double step);

// x without its fraction (towards zero). Values beyond the int range, and NaN,
// give the nearest int limit (0 for NaN) instead of undefined behaviour.
int Trunc(double x);

}  // namespace pw::puzzle
