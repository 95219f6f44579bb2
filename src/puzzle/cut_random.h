// CutRandom: the seeded generator of the cut. The same seed always gives the same
// numbers on every platform, so a puzzle file's seed always gives the same pieces.
// One generator serves the whole process (the cut and the scattering share it);
// the free functions below work on that one.
#pragma once

#include <cstdint>
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class CutRandom {
  public:
    // The state before any seed is set.
    static constexpr std::uint64_t kInitialState = 1;

    // A seed of 0 takes the tick count instead; answers the seed used.
    std::uint32_t Seed(std::uint32_t seed);
    // Sets the state to the value as it stands, 0 included.
    void SetState(std::uint64_t state) { state_ = state; }
    std::uint64_t State() const { return state_; }

    // The next number, 0 ... 0x7FFFFFFF.
    std::uint32_t Next();
    // A number in [0, |n|); 0 for n = 0, without drawing.
    int Below(int n);
    // Yes or no, about evenly: discards seven numbers, then tests the eighth.
    bool Coin();

  private:
    std::uint64_t state_ = kInitialState;
};

// The process's generator of the cut.
CutRandom& TheCutRandom();

std::uint32_t SeedRandom(std::uint32_t seed);
std::uint32_t NextRandom();
int RandomBelow(int n);
bool Coin();

}  // namespace pw::puzzle
