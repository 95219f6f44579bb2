// Tick count and sleep. Every reading of time and every wait of the program
// goes through one replaceable clock source, so that the headless backend can
// install a virtual clock and tests can advance time deterministically.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

class ClockSource {
  public:
    virtual ~ClockSource() = default;
    // Milliseconds since an arbitrary start; wraps around after 49.7 days.
    virtual DWORD TickCount() = 0;
    // Blocks (or, for a virtual clock, advances time) for the given milliseconds.
    virtual void Wait(DWORD milliseconds) = 0;
};

// The real monotonic clock, installed at start-up.
ClockSource& DefaultClockSource();

// Installs a clock source (nullptr restores the default one) and answers the
// one that was installed before. The source must outlive its installation.
ClockSource* SetClockSource(ClockSource* source);

ClockSource& CurrentClockSource();

DWORD GetTickCount();
void Sleep(DWORD dwMilliseconds);

}  // namespace win
