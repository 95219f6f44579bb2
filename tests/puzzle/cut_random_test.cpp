/*
 * Pins down the number sequence of the cut's random generator, and how seeding, bounded draws and
 * coin flips use it up. Several tests run a second generator in step and compare numbers or
 * states, so a draw too many or too few shows up as well as a wrong value. The last test goes
 * through the process-wide generator and seeds it first, because its state outlives a single test.
 */
#include "puzzle/cut_random.h"

#include <gtest/gtest.h>

#include "platform/kernel/clock.h"

using namespace pw::puzzle;

namespace {

// Stands still except when Wait is called, so the tick count a seed of 0 picks up is known
// beforehand.
class FixedClock : public win::ClockSource {
  public:
    explicit FixedClock(win::DWORD now) : now_(now) {}
    win::DWORD TickCount() override { return now_; }
    void Wait(win::DWORD milliseconds) override { now_ += milliseconds; }

  private:
    win::DWORD now_;
};

TEST(CutRandomTest, FirstNumbersFromTheInitialState) {
    CutRandom random;
    const std::uint32_t expected[] = {5540, 221838220, 695693412, 1410949376, 822182988};
    for (std::uint32_t number : expected)
        EXPECT_EQ(random.Next(), number);
}

TEST(CutRandomTest, SeedReplacesTheWholeState) {
    CutRandom random;
    random.Next();
    EXPECT_EQ(random.Seed(1), 1u);
    EXPECT_EQ(random.Next(), 5540u);

    // A seed keeps the upper half of the state 0, so 1 and 2^32 + 1 never meet.
    random.SetState((std::uint64_t{1} << 32) + 1);
    // The lower half of this state equals seed 1, so a different number proves that the upper half
    // takes part in the result.
    const std::uint32_t fromWideState = random.Next();
    random.Seed(1);
    EXPECT_NE(random.Next(), fromWideState);
}

TEST(CutRandomTest, NumbersNeverUseTheTopBit) {
    CutRandom random;
    random.Seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(random.Next(), 0x80000000u);
}

TEST(CutRandomTest, SeedZeroTakesTheTickCount) {
    FixedClock clock(123456);
    // The previous source has to be put back before the test ends, because clock is a local object
    // and the installed pointer would dangle.
    win::ClockSource* previous = win::SetClockSource(&clock);
    CutRandom random;
    EXPECT_EQ(random.Seed(0), 123456u);
    EXPECT_EQ(random.State(), 123456u);
    win::SetClockSource(previous);
}

TEST(CutRandomTest, SameSeedSameNumbers) {
    CutRandom a;
    CutRandom b;
    a.Seed(987654321);
    b.Seed(987654321);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Next(), b.Next());
}

// A bound of 0 has to be answered before the remainder is taken, which would divide by zero, and
// without using up a number.
TEST(CutRandomTest, BelowZeroDrawsNothing) {
    CutRandom random;
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.State(), CutRandom::kInitialState);
    EXPECT_EQ(random.Next(), 5540u);
}

TEST(CutRandomTest, BelowUsesTheMagnitudeOfTheBound) {
    const int bounds[] = {1, 3, 7, -7, 1000, -1, 0x7FFFFFFF, -0x7FFFFFFF - 1};
    for (int bound : bounds) {
        CutRandom random;
        CutRandom reference;
        for (int i = 0; i < 50; ++i) {
            const int value = random.Below(bound);
            // Negated as unsigned, because the lowest int has no positive counterpart: 0 -
            // 0x80000000 is again 0x80000000. Numbers stay below that, so the remainder always
            // fits a non-negative int.
            const std::uint32_t magnitude =
                bound < 0 ? 0u - static_cast<std::uint32_t>(bound) : std::uint32_t(bound);
            EXPECT_EQ(static_cast<std::uint32_t>(value), reference.Next() % magnitude)
                << "bound " << bound;
            EXPECT_GE(value, 0);
        }
    }
}

// A flip uses up eight numbers and looks only at the last, true when its remainder by 1000 is
// below 500. Comparing the states after each flip checks the count of draws even when the answers
// happen to agree.
TEST(CutRandomTest, CoinDecidesOnTheEighthNumber) {
    CutRandom random;
    random.Seed(42);
    CutRandom reference;
    reference.Seed(42);
    for (int flip = 0; flip < 20; ++flip) {
        for (int i = 0; i < 7; ++i)
            reference.Next();
        const bool expected = reference.Next() % 1000 < 500;
        EXPECT_EQ(random.Coin(), expected);
        EXPECT_EQ(random.State(), reference.State());
    }
}

TEST(CutRandomTest, FreeFunctionsShareTheProcessGenerator) {
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 5540u);
    // The second number of the same sequence, so the result is 220; the third is then left for
    // TheCutRandom.
    EXPECT_EQ(RandomBelow(1000), 221838220 % 1000);
    EXPECT_EQ(TheCutRandom().Next(), 695693412u);
}

}  // namespace
