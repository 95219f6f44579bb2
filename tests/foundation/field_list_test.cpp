/*
 * Exercises a list of prefixed text fields in which a successful search takes the field out, so
 * the remaining text shrinks with each hit. A table drives the basic search through a
 * parameterised suite that compares the answer, the value and the text left over; the plain tests
 * after it cover defaults, flags and numbers. Order matters inside a test, because a later search
 * on the same list sees just what the earlier ones left.
 */
#include "foundation/field_list.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

using namespace pw::foundation;

namespace {

struct FindCase {
    const char* name;
    const char* text;
    const char* separators;
    const char* key;
    bool found;
    const char* value;
    const char* rest;
};

// A field needs a separator in front of it, so "Tit:x/A:1" has no match for "Tit:" although it
// begins with it. Doubling depends on the character: "//" gives one slash in the value, "--" stays
// as two. In "/T:a//B:1" the second slash still opens a field, so "B:" yields 1 and "/T:a/" is
// left.
const FindCase kFindCases[] = {
    {"key ignores case, doubled slash kept once", "/Tit:Hello//World/NoHelp", "/", "tit:", true,
     "Hello/World", "/NoHelp"},
    {"leading separator of the key is skipped", "/Tit:Hello/NoHelp", "/", "/Tit:", true, "Hello",
     "/NoHelp"},
    {"field at the very start is never found", "Tit:x/A:1", "/", "Tit:", false, "", "Tit:x/A:1"},
    {"trailing blanks and tabs go, leading stay", "/A:  x \t/B", "/", "A:", true, "  x", "/B"},
    {"empty value", "/A:/B:2", "/", "A:", true, "", "/B:2"},
    {"last field runs to the end", "/X/A:9", "/", "a:", true, "9", "/X"},
    {"single dash ends a value", "/A:x-y/B:z", "/-", "A:", true, "x", "-y/B:z"},
    {"double dash neither ends nor changes", "/A:x--y/B", "/-", "A:", true, "x--y", "/B"},
    {"dash starts a field too", "/A:1-B:2", "/-", "B:", true, "2", "/A:1"},
    {"each character of a doubled separator is looked at", "/T:a//B:1", "/", "B:", true, "1",
     "/T:a/"},
    {"missing key", "/A:1", "/", "Z:", false, "", "/A:1"},
    {"no separators at all", "/A:1", "", "A:", false, "", "/A:1"},
};

class FieldListFind : public testing::TestWithParam<FindCase> {};

TEST_P(FieldListFind, AnswersValueAndRemovesTheField) {
    const FindCase& c = GetParam();
    FieldList list(c.text, c.separators);
    // Starts empty, so the rows that find nothing pass when Find leaves the value alone.
    VString value;
    EXPECT_EQ(list.Find(c.key, &value), c.found);
    EXPECT_STREQ(value.Data(), c.value);
    EXPECT_STREQ(list.Text().Data(), c.rest);
}

// GoogleTest accepts just letters, digits and underscores here and needs unique names: "empty
// value" becomes "emptyvalue". Two rows differing in blanks or punctuation alone would collide.
std::string CaseName(const testing::TestParamInfo<FindCase>& param) {
    std::string name;
    for (const char* p = param.param.name; *p; ++p) {
        // isalnum is undefined for negative values, which a plain char can hold.
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldListFind, testing::ValuesIn(kFindCases), CaseName);

}  // namespace

TEST(FieldListTest, EachKeyIsFoundOnceAndTheRestStaysForOthers) {
    FieldList list("/Tit:Hello//World/NoHelp/Pos:3", "/");
    EXPECT_TRUE(list.Find("Tit:"));
    EXPECT_FALSE(list.Find("Tit:"));
    EXPECT_STREQ(list.Text().Data(), "/NoHelp/Pos:3");
}

TEST(FieldListTest, DefaultIsTheValueUnlessTheFieldIsFound) {
    FieldList list("/A:given", "/");
    VString value("old");
    EXPECT_FALSE(list.Find("Z:", &value, "fallback"));
    EXPECT_STREQ(value.Data(), "fallback");
    EXPECT_TRUE(list.Find("A:", &value, "fallback"));
    EXPECT_STREQ(value.Data(), "given");
    value = "kept";
    EXPECT_FALSE(list.Find("Z:", &value));
    EXPECT_STREQ(value.Data(), "kept") << "without a default the value is left alone";
}

TEST(FieldListTest, FlagMatchesAsPrefixAndEmptyWordIsNeverFound) {
    FieldList list("/NoHelpMore/X", "/");
    EXPECT_FALSE(list.FindFlag(""));
    EXPECT_FALSE(list.FindFlag(nullptr));
    // The word need not cover the whole field: "NoHelp" matches "NoHelpMore", and the field goes
    // with its tail.
    EXPECT_TRUE(list.FindFlag("NoHelp"));
    EXPECT_STREQ(list.Text().Data(), "/X");
}

TEST(FieldListTest, NumbersAreTruncatedAndLimitedToTheirRange) {
    // Fractions are cut toward zero, 0x10 is read as hexadecimal, values out of range stop at the
    // nearest limit and nan becomes 0.
    FieldList list("/N:42.9/M:0x10/Neg:-7.8/Big:-3e12/Nan:nan/S:70000/T:-12.5", "/");
    std::int32_t n = 0;
    EXPECT_TRUE(list.FindNumber("N:", n));
    EXPECT_EQ(n, 42);
    EXPECT_TRUE(list.FindNumber("M:", n));
    EXPECT_EQ(n, 16);
    EXPECT_TRUE(list.FindNumber("Neg:", n));
    EXPECT_EQ(n, -7);
    EXPECT_TRUE(list.FindNumber("Big:", n));
    EXPECT_EQ(n, INT32_MIN);
    EXPECT_TRUE(list.FindNumber("Nan:", n));
    EXPECT_EQ(n, 0);
    std::int16_t s = 0;
    EXPECT_TRUE(list.FindNumber16("S:", s));
    EXPECT_EQ(s, INT16_MAX);
    EXPECT_TRUE(list.FindNumber16("T:", s));
    EXPECT_EQ(s, -12);
    // Each of the seven searches removed its field, so nothing remains.
    EXPECT_STREQ(list.Text().Data(), "");
}

TEST(FieldListTest, MissingNumberTakesTheDefaultOrStaysUnchanged) {
    FieldList list("/A:1", "/");
    std::int32_t n = 99;
    EXPECT_FALSE(list.FindNumber("Z:", n));
    EXPECT_EQ(n, 99);
    EXPECT_FALSE(list.FindNumber("Z:", n, 5));
    EXPECT_EQ(n, 5);
    std::int16_t s = 7;
    EXPECT_FALSE(list.FindNumber16("Z:", s, std::int16_t{-3}));
    EXPECT_EQ(s, -3);
}
