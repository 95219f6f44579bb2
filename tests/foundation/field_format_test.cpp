/*
 * Checks the short format texts that describe a field, and the work done with them. ParseFormat
 * turns a text such as "#6.2" into a FieldFormat, which FormatValue, FormatSample, FormatField and
 * ParseValue then use to write or read field contents. Two things are shared by the whole process:
 * the number separators, which the fixture resets, and the token scanner, which ParseFormat must
 * leave as it found it. Mistakes in a format show up as boxes, caught by the fixture.
 */
#include "foundation/field_format.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/date_format.h"
#include "foundation/error_capture.h"
#include "foundation/number_format.h"
#include "foundation/token_scanner.h"

using namespace pw::foundation;

namespace {

// Captures the format boxes and restores the default separators.
class FieldFormatTest : public testing::Test {
  protected:
    // Some tests swap the separators, which would otherwise change the expected texts of the tests
    // that run later.
    void TearDown() override { SetNumberSeparators('.', ','); }
    ErrorCapture boxes_;
};

struct ParseCase {
    const char* text;
    std::uint32_t kind;
    int length, decimals, scale, editLength, valueType;
};

}  // namespace

TEST_F(FieldFormatTest, ParsesKindLengthAndNumberOptions) {
    // In "#6.2*3" the parts are length 6, 2 decimals and scale 3. Decimals make the value a
    // double, while "#6.0" stays a long. Lengths stop at 65535, but the edit length keeps only the
    // low byte unless LnEd sets it: 300 gives 44 and 65535 gives 255.
    const ParseCase kCases[] = {
        {"#8,", 0x11, 8, 0, 1, 8, kValueLong},
        {"#6.2*3", 0x01, 6, 2, 3, 6, kValueDouble},
        {"#6.0", 0x01, 6, 0, 1, 6, kValueLong},
        {"$20/May LnEd:5", 0x82, 20, 0, 1, 5, kValueText},
        {"$300", 0x02, 300, 0, 1, 300 & 0xFF, kValueText},
        {"F", 0x04, 8, 0, 1, 8, kValueDate},
        {"O", 0x08, 1, 0, 1, 1, kValueChar},
        {"X30 Upp", 0x80, 30, 0, 1, 30, kValuePlainText},
        {"!", 0x8000, 0, 0, 1, 0, 0},
        {"#4 Tv:s", 0x01, 4, 0, 1, 4, kValueShort},
        {"#4 Tv:B/Tv:C", 0x01, 4, 0, 1, 4, kValueChar},
        {"#99999999999", 0x01, 65535, 0, 1, 255, kValueLong},
    };
    for (const ParseCase& c : kCases) {
        const FieldFormat f = ParseFormat(c.text);
        EXPECT_EQ(f.kind, c.kind) << c.text;
        EXPECT_EQ(f.length, c.length) << c.text;
        EXPECT_EQ(f.decimals, c.decimals) << c.text;
        EXPECT_EQ(f.scale, c.scale) << c.text;
        EXPECT_EQ(f.editLength, c.editLength) << c.text;
        EXPECT_EQ(f.valueType, c.valueType) << c.text;
    }
    EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(FieldFormatTest, ParsesRangeFlagsAndDisplayOptions) {
    // Keywords are matched without regard to letter case, blanks and slashes both separate
    // options, and blanks at the end are ignored.
    const FieldFormat f = ParseFormat("#5 Min:-2 max:7.5 0=B !0 sCLLINT Out/BlueRed  ");
    EXPECT_EQ(f.kind, kFieldNumber | kFieldZeroBlank | kFieldNotZero);
    EXPECT_DOUBLE_EQ(f.minimum, -2);
    EXPECT_DOUBLE_EQ(f.maximum, 7.5);
    EXPECT_EQ(f.display, kDisplayScllint | kDisplayOut | kDisplayBlueRed);
    EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(FieldFormatTest, BadTextsShowOneBoxEach) {
    const struct {
        const char* text;
        const char* box;
    } kCases[] = {
        {"Q12", "Format Q12"},          {"", "Format "},
        {"#8x", "Format:#8x"},          {"#3 Tv:Z", "Format:Tv:Z"},
        {"#3 lned:4", "Format:lned:4"}, {"$5 Wide", "Format:Wide"},
    };
    // An unknown kind puts the whole text in the box, a bad option only that option. Clearing
    // first keeps the rows apart, since OnlyText is about a single box.
    for (const auto& c : kCases) {
        boxes_.Clear();
        ParseFormat(c.text);
        EXPECT_EQ(boxes_.OnlyText(), c.box) << c.text;
    }
}

TEST_F(FieldFormatTest, BadKindLeavesTheFormatCleared) {
    // Parsing ends at the unknown kind, so Max:5 is not taken over and the maximum stays 0.
    const FieldFormat f = ParseFormat("Q12, Max:5");
    EXPECT_EQ(f.kind, 0u);
    EXPECT_EQ(f.length, 0);
    EXPECT_EQ(f.scale, 1);
    EXPECT_DOUBLE_EQ(f.maximum, 0);
    EXPECT_EQ(boxes_.Count(), 1);
}

TEST_F(FieldFormatTest, ParsingKeepsAnOuterScanGoing) {
    EXPECT_STREQ(NextToken("a,b", ","), "a");
    // The parser scans with the same process-wide scanner as the caller. It has to save the scan
    // of "a,b" and bring it back, or the next call would not find "b".
    ParseFormat("#8 Max:3 Min:1");
    EXPECT_STREQ(NextToken(nullptr, ","), "b");
    EXPECT_EQ(ProcessTokenScanner().Depth(), 0);
}

TEST_F(FieldFormatTest, FullStackDoesNotPopAnOuterMark) {
    EXPECT_STREQ(NextToken("a,b", ","), "a");
    for (int i = 0; i < TokenScanner::kStackDepth; ++i)
        PushScan();
    // With the stack full, the parser's own push fails and shows the box. It must then leave out
    // its pop as well, because that would remove a mark belonging to the caller and break the pops
    // below.
    ParseFormat("#8 Max:3");
    EXPECT_EQ(ProcessTokenScanner().Depth(), TokenScanner::kStackDepth);
    EXPECT_EQ(boxes_.OnlyText(), "Token Stack Ovflw");
    for (int i = 0; i < TokenScanner::kStackDepth; ++i)
        PopScan();
    EXPECT_STREQ(NextToken(nullptr, ","), "b");
}

TEST_F(FieldFormatTest, FormatsValues) {
    const struct {
        const char* format;
        double value;
        bool plain;
        const char* text;
    } kCases[] = {
        {"#8,", 1234567, false, "1.234.567"},
        {"#8,", 1234567, true, "1234567"},
        {"#8", 1234567, false, "1234567"},
        {"#6.2", 1.125, false, "1,13"},
        {"#6.2", -0.5, false, "-0,50"},
        {"#6", 2.5, false, "3"},
        {"#6", 0, false, "0"},
        {"#6 0=b", 0, false, ""},
        {"#6 0=b", 1, false, "1"},
        {"!", 5, false, "FmtErr"},
        {"F", DayNumber(24, 12, 1999) + 0.7, false, "24-12-99"},
        {"F", 0, false, "00-00-00"},
        {"F", 1e12, false, "99-99-99"},
    };
    for (const auto& c : kCases) {
        EXPECT_STREQ(FormatValue(ParseFormat(c.format), c.value, c.plain), c.text)
            << c.format << " " << c.value;
    }
    SetNumberSeparators(',', '.');
    EXPECT_STREQ(FormatValue(ParseFormat("#8,"), 1234567, false), "1,234,567");
}

TEST_F(FieldFormatTest, SamplesTheWidestContent) {
    const struct {
        const char* format;
        bool useEditLength;
        const char* sample;
    } kCases[] = {
        {"#8,", false, "99.999.999"},
        {"#5.2", false, "99999,99"},
        {"$4", false, "MMM_"},
        {"$20", false, "AeiouAeiouAeiouAeiou"},
        {"$20 May", false, "MMM__MMM__MMM__MMM__"},
        {"$20 LnEd:3", true, "MMM"},
        {"$20 LnEd:3", false, "AeiouAeiouAeiouAeiou"},
        {"F", false, "23/12/99"},
        {"O", false, "O"},
        {"!", false, "FmtErr"},
    };
    for (const auto& c : kCases) {
        EXPECT_STREQ(FormatSample(ParseFormat(c.format), c.useEditLength), c.sample) << c.format;
    }
    // The format allows 65535 characters, but the sample ends at the longest text a VString holds.
    EXPECT_EQ(std::strlen(FormatSample(ParseFormat("$65535"), false)),
              static_cast<std::size_t>(VString::kMaxLength));
}

TEST_F(FieldFormatTest, FieldsReformatNumbersAndPassOtherTexts) {
    // The text is read as 1234.5 with the current separators, rounded to 1235 and written with a
    // new separator.
    EXPECT_STREQ(FormatField(ParseFormat("#8,"), "1.234,5", false), "1.235");
    EXPECT_STREQ(FormatField(ParseFormat("#8.2"), "7", true), "7,00");
    EXPECT_STREQ(FormatField(ParseFormat("!"), "7", false), "FmtErr");
    const char* text = "24-12-99";
    // EXPECT_EQ compares the pointers here: dates and texts come back as the very same text, not
    // as a copy.
    EXPECT_EQ(FormatField(ParseFormat("F"), text, false), text);
    EXPECT_EQ(FormatField(ParseFormat("$8"), text, false), text);
    EXPECT_STREQ(FormatField(ParseFormat("$8"), nullptr, false), "");
}

TEST_F(FieldFormatTest, ParsesValuesByKind) {
    // The dot is dropped as the thousands separator and the comma starts the decimals.
    EXPECT_DOUBLE_EQ(ParseValue(ParseFormat("#8.2"), "1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(ParseValue(ParseFormat("#8"), "0x1F"), 0) << "no hexadecimal here";
    EXPECT_EQ(ParseValue(ParseFormat("F"), "24-12-99"), DayNumber(24, 12, 1999));
    // For dates 0 means no date and -1 an impossible one, so callers have to tell the two apart.
    EXPECT_EQ(ParseValue(ParseFormat("F"), "00-00-00"), 0);
    EXPECT_EQ(ParseValue(ParseFormat("F"), "31-02-99"), -1);
    SetNumberSeparators(',', '.');
    EXPECT_DOUBLE_EQ(ParseValue(ParseFormat("#8.2"), "1,234.56"), 1234.56);
}
