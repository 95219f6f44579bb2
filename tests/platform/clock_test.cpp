/*
 * Checks that the tick count and Sleep go through a replaceable clock source, with a fake whose
 * time moves only when it is waited on.
 */
#include "platform/kernel/clock.h"

#include <gtest/gtest.h>

namespace {

class SteppedClock : public win::ClockSource {
  public:
    win::DWORD TickCount() override { return now; }
    void Wait(win::DWORD milliseconds) override { now += milliseconds; }
    win::DWORD now = 1000;
};

class ClockTest : public ::testing::Test {
  protected:
    // Null brings the default source back, so a later test does not reach a SteppedClock that
    // lived on a finished test's stack.
    void TearDown() override { win::SetClockSource(nullptr); }
};

TEST_F(ClockTest, InstalledSourceAnswersTickCountAndSleep) {
    SteppedClock clock;
    win::SetClockSource(&clock);
    EXPECT_EQ(win::GetTickCount(), 1000u);
    win::Sleep(420);
    EXPECT_EQ(win::GetTickCount(), 1420u);
    EXPECT_EQ(&win::CurrentClockSource(), &clock);
}

TEST_F(ClockTest, InstallingAnswersThePreviousSourceAndNullRestoresDefault) {
    SteppedClock first;
    SteppedClock second;
    EXPECT_EQ(win::SetClockSource(&first), &win::DefaultClockSource());
    EXPECT_EQ(win::SetClockSource(&second), &first);
    EXPECT_EQ(win::SetClockSource(nullptr), &second);
    EXPECT_EQ(&win::CurrentClockSource(), &win::DefaultClockSource());
}

TEST_F(ClockTest, DefaultClockNeverRunsBackwards) {
    win::DWORD previous = win::GetTickCount();
    for (int i = 0; i < 1000; ++i) {
        win::DWORD now = win::GetTickCount();
        // Unsigned subtraction stays right when the count wraps round to zero. A step back from
        // 1000 to 999 would give 4294967295 and fail.
        EXPECT_LT(now - previous, 1000u);
        previous = now;
    }
    win::Sleep(0);
}

}  // namespace
