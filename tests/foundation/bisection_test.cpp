#include "foundation/bisection.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pw::foundation;

namespace {

TEST(Bisection, AlwaysPositiveComparisonsEndAtTheHigh) {
    Bisection b(0, 10);
    EXPECT_EQ(b.Middle(), 5);
    while (b.Next(1)) {
    }
    EXPECT_EQ(b.Middle(), 10);
    EXPECT_EQ(b.Low(), 10);
}

// The cursor answers the high end once two indexes are left, so a search
// keeps the low end below the key: starting one before the table, it finds
// the first entry not below the key.
int LowerBound(const std::vector<int>& table, int key) {
    Bisection b(-1, static_cast<int>(table.size()) - 1);
    while (b.Next(key <= table[static_cast<std::size_t>(b.Middle())] ? -1 : 1)) {
    }
    return b.Middle();
}

TEST(Bisection, FindsTheFirstOccurrenceInASortedTable) {
    const std::vector<int> table = {2, 3, 5, 5, 5, 7, 11, 13, 17, 19, 23};
    for (std::size_t i = 0; i < table.size(); ++i) {
        int found = LowerBound(table, table[i]);
        EXPECT_EQ(table[static_cast<std::size_t>(found)], table[i]) << table[i];
        EXPECT_TRUE(found == 0 || table[static_cast<std::size_t>(found) - 1] < table[i])
            << table[i];
    }
    EXPECT_EQ(LowerBound(table, 4), 2);
    EXPECT_EQ(LowerBound(table, 99), 10);
}

TEST(Bisection, StopsWhenTheMiddleCannotMove) {
    Bisection b(0, 1);
    EXPECT_EQ(b.Middle(), 0);
    EXPECT_FALSE(b.Next(-1));
    Bisection same(4, 4);
    EXPECT_FALSE(same.Next(1));
    EXPECT_EQ(same.Middle(), 4);
}

}  // namespace
