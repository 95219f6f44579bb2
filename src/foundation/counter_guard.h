// CounterGuard: raises a shared counter for as long as it lives. Every
// increment it still holds is taken back when it is destroyed.
#pragma once

#include <cstdint>

namespace pw::foundation {

class CounterGuard {
  public:
    explicit CounterGuard(std::int32_t* counter, bool startCounting = true);
    ~CounterGuard();

    CounterGuard(const CounterGuard&) = delete;
    CounterGuard& operator=(const CounterGuard&) = delete;

    void Raise();
    void Lower();
    std::int32_t Held() const { return held_; }

  private:
    std::int32_t* counter_;
    std::int32_t held_ = 0;
};

}  // namespace pw::foundation
