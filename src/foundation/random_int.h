// The general random numbers of the program: colours, sparkles and other
// choices that are not part of a puzzle's cut. The generator yields 15-bit
// values (0 ... 32767) on every platform, so that RandomInt keeps its range.
#pragma once

#include <cstdint>

namespace pw::foundation {

// A value from 0 to n (negative n: from n to 0); n itself only when the
// generator's number is its largest, 32767.
int RandomInt(int n);

// Seeds the generator; a seed of 0 takes the tick count instead. Answers the
// seed used.
std::uint32_t SeedGeneral(std::uint32_t seed);

// The generator's next number, 0 ... 32767.
int NextGeneralRandom();

// The value at a on the line through (d, b) and (e, c); b when d equals e.
double Interpolate(double a, double b, double c, double d, double e);

}  // namespace pw::foundation
