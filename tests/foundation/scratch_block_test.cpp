/*
 * Checks a process-wide memory block that nested users borrow with Scratch and give back with
 * ScratchRelease. The block grows to the largest request and is reused, and a negative size frees
 * it.
 */
#include "foundation/scratch_block.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace pw::foundation;

namespace {

class ScratchBlockTest : public ::testing::Test {
  protected:
    // The block outlives a test, so it is freed here to let the next one start with no size and no
    // users.
    void TearDown() override { Scratch(-1); }
};

TEST_F(ScratchBlockTest, GrowsToTheLargestRequestAndCountsUsers) {
    void* first = Scratch(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ScratchSize(), 100);
    ScratchRelease();
    EXPECT_EQ(Scratch(50), first);  // never shrinks
    EXPECT_EQ(ScratchSize(), 100);
    EXPECT_EQ(ScratchUsers(), 1);
    ScratchRelease();
    EXPECT_EQ(ScratchUsers(), 0);
    ScratchRelease();  // one release too many changes nothing
    EXPECT_EQ(ScratchUsers(), 0);
}

TEST_F(ScratchBlockTest, GrowingUnderAnOuterUserLeavesItsBlockUsable) {
    auto* outer = static_cast<char*>(Scratch(16));
    std::memset(outer, 'o', 16);
    // The larger request must get separate memory, because the outer user still holds a pointer to
    // the 16 bytes.
    auto* inner = static_cast<char*>(Scratch(4096));
    std::memset(inner, 'i', 4096);
    EXPECT_EQ(ScratchSize(), 4096);
    EXPECT_EQ(outer[15], 'o');  // still the outer user's own memory
    ScratchRelease();
    outer[0] = 'x';
    ScratchRelease();
    // Once both users have released, the larger block is the one that remains for reuse.
    EXPECT_EQ(Scratch(10), inner);
    ScratchRelease();
}

TEST_F(ScratchBlockTest, NegativeSizeFreesTheBlock) {
    Scratch(64);
    EXPECT_EQ(Scratch(-1), nullptr);
    EXPECT_EQ(ScratchSize(), 0);
    EXPECT_EQ(ScratchUsers(), 0);
}

}  // namespace
