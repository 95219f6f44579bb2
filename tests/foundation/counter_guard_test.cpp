/*
 * Checks that a CounterGuard undoes its own net change to a counter when it goes out of scope,
 * whatever Raise and Lower calls came between.
 */
#include "foundation/counter_guard.h"

#include <gtest/gtest.h>

using namespace pw::foundation;

namespace {

TEST(CounterGuard, TakesBackEveryIncrementItStillHolds) {
    std::int32_t counter = 5;
    {
        CounterGuard counting(&counter);
        EXPECT_EQ(counter, 6);
        counting.Raise();
        counting.Raise();
        counting.Lower();
        // 5 + 1 from the constructor + 2 - 1 = 7, so 2 are still held.
        EXPECT_EQ(counter, 7);
        EXPECT_EQ(counting.Held(), 2);
        CounterGuard idle(&counter, false);
        EXPECT_EQ(counter, 7);
    }
    EXPECT_EQ(counter, 5);
}

TEST(CounterGuard, LoweringBelowItsOwnCountIsGivenBackToo) {
    std::int32_t counter = 3;
    {
        CounterGuard guard(&counter, false);
        // The guard now holds -1, so its destructor adds one.
        guard.Lower();
        EXPECT_EQ(counter, 2);
    }
    EXPECT_EQ(counter, 3);
    CounterGuard none(nullptr);
    none.Raise();
    EXPECT_EQ(none.Held(), 0);
}

}  // namespace
