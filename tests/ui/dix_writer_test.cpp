/*
 * Checks how a dictionary entry's address is packed into a 32-bit key and how BuildDixImage lays
 * entries out as bytes. The key tests need no image; the image tests read the bytes back through
 * U32At at positions computed by DixImageTest. An image holds a header, an index of sorted keys
 * with their offsets, then a block of short texts and an area of long ones.
 */
#include "ui/dix_writer.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace pw::ui;

namespace {

// Reads four bytes, lowest first. The top byte is widened to unsigned before the shift, since 24
// places could push it into the sign bit of an int. Nothing checks the range, so pos + 3 must lie
// inside the image.
uint32_t U32At(const std::vector<uint8_t>& image, std::size_t pos) {
    return image[pos] | image[pos + 1] << 8 | image[pos + 2] << 16 |
           static_cast<uint32_t>(image[pos + 3]) << 24;
}

// The upper half is atm * 256 + ctx + tip, and id is then added with its sign. For 2, 5, 3, 64
// that is 768 + 64 + 2 = 834, or 0x0342, followed by 0005. A negative id borrows from the upper
// half, which is why 1, -1 gives 0x0000FFFF.
TEST(DixKey, CombinesTheAddressWithSignExtension) {
    struct Case {
        int16_t tip, id, atm, ctx;
        uint32_t key;
    } const cases[] = {
        {1, 10, 0, 0, 0x0001000A},    {4, 120, 0, 48, 0x00340078},
        {2, 5, 3, 64, 0x03420005},    {1, -1, 0, 0, 0x0000FFFF},  // (1 << 16) - 1
        {1, 0, -1, 0, 0xFF010000},                                // (-256 + 1) << 16
        {3, 30000, 0, 0, 0x00037530},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<uint32_t>(DixKey(c.tip, c.id, c.atm, c.ctx)), c.key)
            << c.tip << " " << c.id << " " << c.atm << " " << c.ctx;
    }
}

// Different addresses can share a key, so the way back cannot always restore tip, atm and ctx.
// What must hold is that the address found yields the same key again and that id comes back
// exactly. The extreme values make the upper half overflow and wrap.
TEST(DixKey, AddressOfKeyGivesTheSameKeyAndPrefersTheUsualTypes) {
    const int16_t values[] = {-32768, -300, -129, -1, 0,   1,     2,    5,
                              16,     48,   64,   80, 255, 30000, 32767};
    for (int16_t tip : values) {
        for (int16_t id : values) {
            for (int16_t atm : {int16_t{-1}, int16_t{0}, int16_t{3}, int16_t{200}}) {
                for (int16_t ctx : values) {
                    const int32_t key = DixKey(tip, id, atm, ctx);
                    const DixEntry a = DixAddressOfKey(key);
                    // ASSERT ends the test at the first mismatch; the loops cover 13,500
                    // combinations and could otherwise flood the output.
                    ASSERT_EQ(DixKey(a.tip, a.id, a.atm, a.ctx), key);
                    ASSERT_EQ(a.id, id);
                }
            }
        }
    }
    // Here the upper half is 2 * 256 + 48 + 4 = 564, and of the possible splits the one with tip 4
    // and ctx 48 must be chosen.
    const DixEntry usual = DixAddressOfKey(DixKey(4, 77, 2, 48));
    EXPECT_EQ(usual.tip, 4);
    EXPECT_EQ(usual.atm, 2);
    EXPECT_EQ(usual.ctx, 48);
}

class DixImageTest : public ::testing::Test {
  protected:
    // Positions in the image of a dictionary with n keys.
    static constexpr std::size_t kIndex = 6;
    // Both the key list and the offset list start with their own 4-byte count, hence the 4 + 4 * n
    // in each step. With four keys the offsets start at 26, the block size at 46 and the block at
    // 50.
    static std::size_t OffsetsAt(std::size_t n) { return kIndex + 4 + 4 * n; }
    static std::size_t BlockSizeAt(std::size_t n) { return OffsetsAt(n) + 4 + 4 * n; }
    static std::size_t BlockAt(std::size_t n) { return BlockSizeAt(n) + 4; }
};

TEST_F(DixImageTest, LaysOutHeaderIndexShortBlockAndLongArea) {
    DixSource source;
    source.version = 200;
    // Given out of order, so the image must sort them by key. The texts of ids 30000 and 30001 go
    // to the long area, the other two to the short block.
    source.entries = {{1, 30001, 0, 0, "long two"},
                      {1, 20, 0, 0, "b"},
                      {1, 30000, 0, 0, "long one"},
                      {1, 10, 0, 0, "a"}};
    const std::vector<uint8_t> image = BuildDixImage(source);

    EXPECT_EQ(U32At(image, 0), kIndex);
    EXPECT_EQ(image[4] | image[5] << 8, 200);
    ASSERT_EQ(U32At(image, kIndex), 4u);
    const uint32_t keys[] = {0x0001000A, 0x00010014, 0x00017530, 0x00017531};
    // Offsets restart at 0 in the long area, where "long two" follows the 9 bytes of "long one"
    // and its NUL.
    const uint32_t offsets[] = {0, 2, 0, 9};  // "a\0b\0" then "long one\0long two\0"
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(U32At(image, kIndex + 4 + 4 * i), keys[i]);
        EXPECT_EQ(U32At(image, OffsetsAt(4) + 4 + 4 * i), offsets[i]);
    }
    EXPECT_EQ(U32At(image, OffsetsAt(4)), 4u);
    ASSERT_EQ(U32At(image, BlockSizeAt(4)), 4u);
    const std::string rest(image.begin() + BlockAt(4), image.end());
    // The explicit length is needed because the literal contains NUL bytes; without it the string
    // would end after "a".
    EXPECT_EQ(rest, std::string("a\0b\0long one\0long two\0", 22));
}

// The atm of -1 makes a negative key, which sorts first as a signed number but would come last as
// an unsigned one. The two equal keys must keep their source order, "first" before "second".
TEST_F(DixImageTest, KeepsSourceOrderOfEqualKeysAndSortsSigned) {
    DixSource source;
    source.entries = {{1, 5, 0, 0, "first"},
                      {1, 5, -1, 0, "negative variant"},
                      {1, 5, 0, 0, "second"},
                      {2, 5, 0, 0, "label"}};
    const std::vector<uint8_t> image = BuildDixImage(source);
    ASSERT_EQ(U32At(image, kIndex), 4u);
    EXPECT_EQ(static_cast<int32_t>(U32At(image, kIndex + 4)), DixKey(1, 5, -1, 0));
    const std::string block(image.begin() + BlockAt(4), image.end());
    EXPECT_EQ(block, std::string("negative variant\0first\0second\0label\0", 36));
}

TEST_F(DixImageTest, EmptySourceGivesAnEmptyIndex) {
    const std::vector<uint8_t> image = BuildDixImage(DixSource());
    // Header, two zero counts and a zero block size still take up 18 bytes.
    ASSERT_EQ(image.size(), BlockAt(0));
    EXPECT_EQ(U32At(image, kIndex), 0u);
    EXPECT_EQ(U32At(image, BlockSizeAt(0)), 0u);
}

}  // namespace
