/*
 * Supplies the program's tick count and sleep through a replaceable source. GetTickCount and Sleep
 * look up the source at each call, so a newly installed one takes effect at once; a null
 * installed_source stands for the steady clock.
 */
#include "platform/kernel/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace win {
namespace {

class MonotonicClock : public ClockSource {
  public:
    DWORD TickCount() override {
        auto since_start = std::chrono::steady_clock::now().time_since_epoch();
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count();
        // Keeps the low 32 bits, so the count wraps to 0 after 4294967295.
        return static_cast<DWORD>(static_cast<std::uint64_t>(ms));
    }

    void Wait(DWORD milliseconds) override {
        if (milliseconds == 0) {
            std::this_thread::yield();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

std::atomic<ClockSource*> installed_source{nullptr};

}  // namespace

ClockSource& DefaultClockSource() {
    static MonotonicClock clock;
    return clock;
}

ClockSource* SetClockSource(ClockSource* source) {
    ClockSource* previous = installed_source.exchange(source);
    // Answers the default instead of null, so the result can be used directly or handed back to
    // restore it.
    return previous != nullptr ? previous : &DefaultClockSource();
}

ClockSource& CurrentClockSource() {
    ClockSource* source = installed_source.load();
    return source != nullptr ? *source : DefaultClockSource();
}

DWORD GetTickCount() {
    return CurrentClockSource().TickCount();
}

void Sleep(DWORD dwMilliseconds) {
    CurrentClockSource().Wait(dwMilliseconds);
}

}  // namespace win
