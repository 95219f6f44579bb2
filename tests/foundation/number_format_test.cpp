/*
 * Checks numbers written as text with grouping and decimal separators, the same texts read back,
 * and the truncation of doubles to 32 and 16 bits. The separators are shared by writing and
 * reading and outlast a test, so the fixture resets them after each one.
 */
#include "foundation/number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace pw::foundation;

namespace {

// Restores the default separators whatever a test sets.
class NumberFormatTest : public testing::Test {
  protected:
    void TearDown() override { SetNumberSeparators('.', ','); }
};

}  // namespace

TEST_F(NumberFormatTest, RoundsHalfUpAndGroupsWithTheCurrentSeparators) {
    // The first separator groups and the second marks the decimals. Exact halves move away from
    // zero and not to the even digit: 1.125 gives 1,13 and 2.5 gives 3.
    const struct {
        double value;
        int decimals;
        bool grouped;
        const char* text;
    } kCases[] = {
        {1234567, 0, true, "1.234.567"},
        {1234567, 0, false, "1234567"},
        {123456, 0, true, "123.456"},
        {12, 0, true, "12"},
        {0, 0, true, "0"},
        {1.125, 2, false, "1,13"},
        {-0.5, 2, false, "-0,50"},
        {2.5, 0, false, "3"},
        {0.05, 3, false, "0,050"},
        {-1234.5, 1, true, "-1.234,5"},
        {1e20, 0, true, "100.000.000.000.000.000.000"},
    };
    for (const auto& c : kCases) {
        EXPECT_STREQ(NumberWithDecimals(c.value, c.decimals, c.grouped).Data(), c.text)
            << c.value << " with " << c.decimals;
    }
    SetNumberSeparators(',', '.');
    EXPECT_STREQ(NumberWithDecimals(1234567.25, 2, true).Data(), "1,234,567.25");
}

TEST_F(NumberFormatTest, ExtremeValuesStayWithinTheText) {
    // The largest text in use here: 309 digits, 102 grouping dots, the comma and 255 decimals make
    // 667 characters, within the 1023 checked below.
    const std::string largest = NumberWithDecimals(1.7e308, 255, true).Data();
    EXPECT_EQ(largest.substr(largest.size() - 256), "," + std::string(255, '0'));
    EXPECT_GT(largest.size(), 300u);
    EXPECT_LE(largest.size(), 1023u);
    // For values that are not finite the test asks just for some text, whatever its wording.
    EXPECT_NE(NumberWithDecimals(NAN, 2, true).Length(), 0);
    EXPECT_NE(NumberWithDecimals(-INFINITY, 0, true).Length(), 0);
}

TEST_F(NumberFormatTest, ReadsTextsWrittenWithTheSeparators) {
    // Grouping dots are dropped before reading, so "1.5" is 15. strtod would accept "0x1F" and
    // "inf", but here both must give 0. An exponent without digits is ignored, so "2e" is 2.
    const struct {
        const char* text;
        double value;
    } kCases[] = {
        {"1.234,5", 1234.5}, {"  -12,25", -12.25}, {"7", 7},       {"", 0},       {"abc", 0},
        {"0x1F", 0},         {"inf", 0},           {"3,5e2", 350}, {"12abc", 12}, {"2e", 2},
        {"1.5", 15},
    };
    for (const auto& c : kCases)
        EXPECT_DOUBLE_EQ(ParseLocalNumber(c.text), c.value) << c.text;
    EXPECT_DOUBLE_EQ(ParseLocalNumber(nullptr), 0);
    SetNumberSeparators(',', '.');
    EXPECT_DOUBLE_EQ(ParseLocalNumber("1,234.5"), 1234.5);
}

TEST_F(NumberFormatTest, ReadsAtMostTwentySevenCharacters) {
    const std::string thirty(30, '1');
    const double expected = std::strtod(std::string(27, '1').c_str(), nullptr);
    EXPECT_DOUBLE_EQ(ParseLocalNumber(thirty.c_str()), expected);
    // Dropping the dots first leaves 1 and 26 zeros within the limit, or 1e26. Counting the dots
    // as well would keep 20 digits and give 1e19.
    EXPECT_DOUBLE_EQ(ParseLocalNumber("1.000.000.000.000.000.000.000.000.000.000"),
                     std::strtod(("1" + std::string(26, '0')).c_str(), nullptr))
        << "the limit counts characters after the separators are dropped";
}

TEST_F(NumberFormatTest, TruncationStaysInRange) {
    // Casting a double that does not fit the integer type is undefined in C++, so such values must
    // stop at the limits and NAN must become 0. 40000 fits 32 bits but not 16.
    const struct {
        double value;
        std::int32_t as32;
        std::int16_t as16;
    } kCases[] = {
        {12.9, 12, 12},
        {-12.9, -12, -12},
        {3e9, INT32_MAX, INT16_MAX},
        {-3e9, INT32_MIN, INT16_MIN},
        {40000, 40000, INT16_MAX},
        {NAN, 0, 0},
        {INFINITY, INT32_MAX, INT16_MAX},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(TruncateToInt32(c.value), c.as32) << c.value;
        EXPECT_EQ(TruncateToInt16(c.value), c.as16) << c.value;
    }
}
