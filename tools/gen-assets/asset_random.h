// AssetRandom: the generators' own small random sequence, so that every run
// makes the same bytes on every machine.
#pragma once

#include <cstdint>

class AssetRandom {
  public:
    explicit AssetRandom(std::uint32_t seed) : state_(seed) {}

    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // A whole number from low to high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1));
    }
    // A fraction from 0 up to (not including) 1.
    double Fraction() { return (Next() & 0xFFFFFF) / 16777216.0; }

  private:
    std::uint32_t state_;
};
