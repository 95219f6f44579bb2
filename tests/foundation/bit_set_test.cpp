/*
 * Checks that a BitSet keeps its bits in bytes, lowest bit first, and that indexes outside its
 * size read as clear and change nothing.
 */
#include "foundation/bit_set.h"

#include <gtest/gtest.h>

using namespace pw::foundation;

namespace {

TEST(BitSet, HoldsNBitsInCeilNOverEightBytes) {
    BitSet bits(17);
    EXPECT_EQ(bits.Size(), 17);
    bits.Set(0);
    bits.Set(8);
    bits.Set(16);
    EXPECT_TRUE(bits.Test(8));
    EXPECT_FALSE(bits.Test(9));
    EXPECT_EQ(bits.Count(), 3);
    // Bit 16 is bit 0 of byte 16 / 8 = 2.
    EXPECT_EQ(bits.Bytes()[2], 0x01);
    bits.Reset(8);
    EXPECT_FALSE(bits.Test(8));
    bits.ClearAll();
    EXPECT_EQ(bits.Count(), 0);
}

TEST(BitSet, IndexesOutsideTheSetAreClearAndIgnored) {
    BitSet bits(9);
    // Nine bits take two bytes, so bit 9 has room in the second byte but still lies outside the
    // set.
    bits.Set(9);
    bits.Set(-1);
    bits.Set(1000);
    EXPECT_EQ(bits.Count(), 0);
    EXPECT_FALSE(bits.Test(9));
    EXPECT_FALSE(bits.Test(-1));
    bits.Resize(0);
    EXPECT_FALSE(bits.Test(0));
}

}  // namespace
