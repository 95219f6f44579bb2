/*
 * Produces pseudo-random numbers from a 64-bit linear congruential state. The free functions share
 * one generator, so each draw moves the sequence on for the others, and the same nonzero seed
 * followed by the same calls repeats the same numbers.
 */
#include "puzzle/cut_random.h"

#include <cstdlib>

#include "platform/kernel/clock.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

constexpr std::uint64_t kMultiplier = (std::uint64_t{5540} << 32) + 20021;
constexpr int kCoinDiscards = 7;

}  // namespace

std::uint32_t CutRandom::Seed(std::uint32_t seed) {
    if (seed == 0) seed = win::GetTickCount();
    state_ = seed;
    return seed;
}

std::uint32_t CutRandom::Next() {
    state_ = state_ * kMultiplier + 1;  // modulo 2^64 by unsigned wrap-around
    return static_cast<std::uint32_t>(state_ >> 32) & 0x7FFFFFFFu;
}

int CutRandom::Below(int n) {
    // Zero draws nothing and leaves the sequence where it was; -5 has the range 5 and gives 0 to
    // 4.
    if (n == 0) return 0;
    const std::uint32_t range = n < 0 ? 0u - static_cast<std::uint32_t>(n) : std::uint32_t(n);
    return static_cast<int>(Next() % range);
}

bool CutRandom::Coin() {
    // A coin uses up eight draws, so another number of discards would shift everything drawn after
    // it.
    for (int i = 0; i < kCoinDiscards; ++i)
        Next();
    return Next() % 1000 < 500;
}

CutRandom& TheCutRandom() {
    static CutRandom generator;
    return generator;
}

std::uint32_t SeedRandom(std::uint32_t seed) {
    return TheCutRandom().Seed(seed);
}
std::uint32_t NextRandom() {
    return TheCutRandom().Next();
}
int RandomBelow(int n) {
    return TheCutRandom().Below(n);
}
bool Coin() {
    return TheCutRandom().Coin();
}

}  // namespace pw::puzzle
