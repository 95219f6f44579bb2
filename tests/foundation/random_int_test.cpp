/*
 * Checks a seeded random generator, the whole numbers scaled from it, and linear interpolation.
 * The generator keeps its state between calls, separately for each thread, so the tests seed it
 * first to get a repeatable sequence.
 */
#include "foundation/random_int.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/kernel/clock.h"

using namespace pw::foundation;

namespace {

class FixedClock : public win::ClockSource {
  public:
    // A fixed tick count makes a seed taken from the clock predictable.
    win::DWORD TickCount() override { return 4321; }
    void Wait(win::DWORD) override {}
};

}  // namespace

TEST(RandomIntTest, StaysWithinZeroAndNAndReachesNRarely) {
    SeedGeneral(12345);
    int tops = 0;
    // With 32768 possible generator values, 1048576 draws give about 32 of each, enough to meet a
    // rare one. The 5 must turn up, yet fewer than 1048 times, where an even share among six
    // results would be about 174762.
    const int draws = 1 << 20;
    for (int i = 0; i < draws; ++i) {
        const int value = RandomInt(5);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 5);
        if (value == 5) ++tops;
    }
    EXPECT_GT(tops, 0);
    EXPECT_LT(tops, draws / 1000);
}

TEST(RandomIntTest, GeneratorYieldsFifteenBitsOnEveryPlatform) {
    SeedGeneral(1);
    int highest = 0;
    for (int i = 0; i < 1 << 20; ++i) {
        const int r = NextGeneralRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        if (r > highest) highest = r;
    }
    EXPECT_EQ(highest, 32767);
}

TEST(RandomIntTest, EdgesOfN) {
    SeedGeneral(99);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(RandomInt(0), 0);
        // A negative n mirrors the range to -5 through 0.
        const int negative = RandomInt(-5);
        EXPECT_GE(negative, -5);
        EXPECT_LE(negative, 0);
        const int large = RandomInt(1 << 30);
        EXPECT_GE(large, 0) << "no overflow in r * n";
        EXPECT_LE(large, 1 << 30);
    }
}

TEST(RandomIntTest, SameSeedSameSequence) {
    // The answer is the seed in use, which matters when 0 is passed and the tick count takes its
    // place.
    EXPECT_EQ(SeedGeneral(777), 777u);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(RandomInt(1000));
    SeedGeneral(777);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandomInt(1000), first[i]);
}

TEST(RandomIntTest, AnotherThreadsSeedAndDrawsLeaveThisSequenceAlone) {
    SeedGeneral(777);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(NextGeneralRandom());
    SeedGeneral(777);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i)
        got.push_back(NextGeneralRandom());
    // The other thread seeds and draws between the two halves of this sequence, and the join makes
    // it finish first. With shared state the last ten numbers would follow seed 5.
    std::thread sparkle([] {
        SeedGeneral(5);
        for (int i = 0; i < 1000; ++i)
            NextGeneralRandom();
    });
    sparkle.join();
    for (int i = 0; i < 10; ++i)
        got.push_back(NextGeneralRandom());
    EXPECT_EQ(got, expected);
}

TEST(RandomIntTest, SeedZeroTakesTheTickCount) {
    FixedClock clock;
    win::ClockSource* previous = win::SetClockSource(&clock);
    EXPECT_EQ(SeedGeneral(0), 4321u);
    // The clock is a local object, so it must be unhooked before the test returns.
    win::SetClockSource(previous);
}

TEST(InterpolateTest, PointOnTheLine) {
    EXPECT_DOUBLE_EQ(Interpolate(5, 0, 100, 0, 10), 50);
    EXPECT_DOUBLE_EQ(Interpolate(0, 20, 40, 0, 10), 20);
    EXPECT_DOUBLE_EQ(Interpolate(10, 20, 40, 0, 10), 40);
    // One and a half times the interval gives 20 + 1.5 * 20 = 50.
    EXPECT_DOUBLE_EQ(Interpolate(15, 20, 40, 0, 10), 50) << "beyond the end extrapolates";
    // From 2 to 2 the slope would divide by zero.
    EXPECT_DOUBLE_EQ(Interpolate(3, 7, 9, 2, 2), 7) << "an empty interval answers the start";
}
