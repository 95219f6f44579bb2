#include "foundation/random_int.h"

#include "platform/kernel/clock.h"

namespace pw::foundation {

namespace {

// A linear congruential generator whose bits 16-30 are the result, the classic
// C runtime's choice, giving the 0 ... 32767 range the callers expect. As in that
// runtime, each thread has its own state, so a background sparkle that seeds and draws
// on its own thread neither races with nor disturbs the user-interface thread.
thread_local std::uint32_t generalState = 1;

constexpr int kGeneralRandomMax = 32767;

}  // namespace

int NextGeneralRandom() {
    generalState = generalState * 214013u + 2531011u;
    return static_cast<int>((generalState >> 16) & 0x7FFFu);
}

std::uint32_t SeedGeneral(std::uint32_t seed) {
    if (seed == 0) seed = win::GetTickCount();
    generalState = seed;
    return seed;
}

int RandomInt(int n) {
    const std::int64_t scaled = static_cast<std::int64_t>(NextGeneralRandom()) * n;
    return static_cast<int>(scaled / kGeneralRandomMax);
}

double Interpolate(double a, double b, double c, double d, double e) {
    if (e == d) return b;
    return b + (c - b) * (a - d) / (e - d);
}

}  // namespace pw::foundation
