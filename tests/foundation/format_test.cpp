/*
 * Checks printf-style formatting into strings, with a fixed format, a format looked up by number,
 * and a plain number with a chosen count of decimals. Text beyond the limit is cut and reported in
 * an error box, which a capture collects so that it can be counted.
 */
#include "foundation/format.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/error_capture.h"
#include "foundation/text_source.h"

using namespace pw::foundation;

TEST(FormatTest, FormatsIntoANewVString) {
    ErrorCapture boxes;
    EXPECT_TRUE(Format("%s-%03d", "a", 7).Equals("a-007"));
    EXPECT_TRUE(Format("plain").Equals("plain"));
    EXPECT_TRUE(Format("%s", "").Equals(""));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST(FormatTest, OverflowIsReportedAndCutAt2047Characters) {
    struct Case {
        int length;
        int kept;
        int boxes;
    };
    // 2047 characters still fit without a box; 2048 lose one character and raise one.
    const Case cases[] = {{2046, 2046, 0}, {2047, 2047, 0}, {2048, 2047, 1}, {5000, 2047, 1}};
    for (const Case& c : cases) {
        ErrorCapture boxes;
        const std::string text(c.length, 'x');
        const VString result = Format("%s", text.c_str());
        EXPECT_EQ(result.Length(), c.kept) << c.length;
        ASSERT_EQ(boxes.Count(), c.boxes) << c.length;
        if (c.boxes) {
            EXPECT_EQ(boxes.Boxes()[0].text, "VString owflw");
            EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
        }
    }
}

TEST(FormatTest, FormatTextUsesTheGeneralText) {
    // This source knows 990 alone, so 991 formats an empty text. The former source is put back at
    // the end for the tests that follow.
    TextSource previous =
        SetTextSource({nullptr, [](int id) { return id == 990 ? VString("%s.%s") : VString(); }});
    EXPECT_TRUE(FormatText(990, "a", "puz").Equals("a.puz"));
    EXPECT_TRUE(FormatText(991).Equals(""));
    SetTextSource(previous);
}

TEST(FormatTest, NumberText) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // A negative precision counts as omitted in printf, hence six decimals for 2.5. Both -1.25 and
    // 0.125 are exact halves in binary and go to the even digit.
    const Case cases[] = {
        {3.0, 0, "3"},      {2.5, -1, "2.500000"}, {1234.0, 0, "1234"},
        {-1.25, 1, "-1.2"}, {0.125, 2, "0.12"},    {4294967295.0, 0, "4294967295"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(NumberText(c.value, c.decimals).Equals(c.expected))
            << c.value << " with " << c.decimals << " gave "
            << NumberText(c.value, c.decimals).Data();
    }
}
