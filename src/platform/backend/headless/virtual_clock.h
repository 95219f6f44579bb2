// A clock that moves only when told to: Sleep and waits advance it at once.
#pragma once

#include <atomic>

#include "platform/kernel/clock.h"

namespace win {

class VirtualClock : public ClockSource {
  public:
    explicit VirtualClock(DWORD start = 100000) : now_(start) {}
    DWORD TickCount() override { return now_.load(); }
    void Wait(DWORD milliseconds) override { now_ += milliseconds; }
    void Advance(DWORD milliseconds) { now_ += milliseconds; }

  private:
    std::atomic<DWORD> now_;
};

}  // namespace win
