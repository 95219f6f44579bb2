/*
 * Checks small text functions: number and point parsing, blank and letter tests, lower-casing,
 * trimming and joining. Some results live in shared storage that later calls overwrite, so the
 * tests also fix how long a returned pointer keeps its text.
 */
#include "foundation/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text_ring.h"
#include "foundation/vstring.h"

using namespace pw::foundation;

TEST(TextHelpersTest, ParseNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Parsing stops at the first character that does not fit, so "7,8" gives 7, and text without
    // usable digits gives 0. A null pointer counts as 0 too.
    const Case cases[] = {
        {nullptr, 0}, {"0x1F", 31}, {"0X1f", 31}, {"12.5", 12.5}, {"  -3.25x", -3.25},
        {"abc", 0},   {"0x", 0},    {"0xZ", 0},   {"7,8", 7},     {"1e3", 1000},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.expected) << (c.text ? c.text : "null");
    }
}

TEST(TextHelpersTest, BlankAndLetterTests) {
    EXPECT_TRUE(IsBlankText(nullptr));
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText("   "));
    // Only spaces count as blank here, although TrimmedCopy also strips tabs.
    EXPECT_FALSE(IsBlankText(" \t "));
    EXPECT_FALSE(IsBlankText(" a"));
    EXPECT_TRUE(HasNoLetters("12 - 3.5"));
    EXPECT_TRUE(HasNoLetters(""));
    EXPECT_FALSE(HasNoLetters("12a"));
}

TEST(TextHelpersTest, LowerCopyAndLower) {
    EXPECT_STREQ(LowerCopy("AbC.PUZ"), "abc.puz");
    const char* first = LowerCopy("ONE");
    LowerCopy("TWO");
    EXPECT_STREQ(first, "two") << "one static buffer";
    EXPECT_STREQ(LowerCopy(nullptr), "");
    char text[] = "MiXeD 1";
    Lower(text);
    EXPECT_STREQ(text, "mixed 1");
}

TEST(TextHelpersTest, TrimmedCopyLivesInTheRing) {
    // Compares pointers: null and empty input give the shared empty text itself.
    EXPECT_EQ(TrimmedCopy(nullptr), SharedEmptyText());
    EXPECT_EQ(TrimmedCopy(""), SharedEmptyText());
    // Only trailing blanks go, the leading one stays.
    EXPECT_STREQ(TrimmedCopy(" ab \t "), " ab");
    EXPECT_STREQ(TrimmedCopy(" \t"), "");

    const char* kept = TrimmedCopy("kept ");
    // One use fewer than there are slots, so the ring has not yet come back to the kept text.
    for (int i = 0; i < TextRing::kSlots - 1; ++i) {
        TrimmedCopy("else\t");
    }
    EXPECT_STREQ(kept, "kept") << "valid for five further uses";
    // Same length, so the slot keeps its buffer and the overwrite is visible.
    TrimmedCopy("else");
    EXPECT_STREQ(kept, "else") << "the sixth use takes its slot";
}

TEST(TextHelpersTest, JoinTexts) {
    EXPECT_STREQ(JoinTexts("a", "b", "c"), "abc");
    EXPECT_STREQ(JoinTexts("a", nullptr, "c"), "a") << "a null ends the list";
    EXPECT_STREQ(JoinTexts("1", "2", "3", "4", "5", "6", "7", "8", "9", nullptr), "123456789");
    // With only two pieces and no null from the caller, the list must still end correctly.
    const std::string piece = "x";
    EXPECT_STREQ(JoinTexts(piece.c_str(), "y"), "xy");
}

TEST(TextHelpersTest, ParsePoint) {
    struct Case {
        const char* text;
        bool found;
        std::int16_t x;
        std::int16_t y;
    };
    // Without a comma the result is false and both outputs keep their 99. An empty first number
    // counts as 0. Values beyond 16 bits are limited, so 40000 becomes 32767 and does not wrap to
    // a negative number.
    const Case cases[] = {
        {"10,20", true, 10, 20},
        {" -5 , 7.9", true, -5, 7},
        {"0x10,0x20", true, 16, 32},
        {",3", true, 0, 3},
        {"12", false, 99, 99},
        {nullptr, false, 99, 99},
        {"40000,-40000", true, 32767, -32768},
    };
    for (const Case& c : cases) {
        std::int16_t x = 99;
        std::int16_t y = 99;
        EXPECT_EQ(ParsePoint(c.text, x, y), c.found) << (c.text ? c.text : "null");
        EXPECT_EQ(x, c.x) << (c.text ? c.text : "null");
        EXPECT_EQ(y, c.y) << (c.text ? c.text : "null");
    }
}
