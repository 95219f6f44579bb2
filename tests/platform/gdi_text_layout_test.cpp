/*
 * Checks how LayOutText breaks, measures and places text without any device context. The fixture
 * supplies the measuring function, so each expected position is plain arithmetic on character
 * counts. The tests pass text and DT_ flags through Lay, then read the returned lines, pieces and
 * sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/text_layout.h"

namespace win {
namespace {

// Every character is 5 pixels wide, lines are 10 pixels high.
class TextLayoutTest : public testing::Test {
  protected:
    TextLayoutTest() {
        // Width depends on length alone, so a line's width is the sum of its characters and the
        // limits below can be hit exactly.
        metrics_.width = [](std::string_view s) { return static_cast<LONG>(s.size()) * 5; };
        metrics_.line_height = 10;
        metrics_.tab_width = 40;
    }

    TextLayout Lay(std::string_view text, UINT format, LONG w = 50, LONG h = 30) {
        return LayOutText(text, format, w, h, metrics_);
    }

    // Piece offsets index l.text, the text after prefixes are removed, not the caller's string.
    // Pieces are joined with '|', so an unexpected split inside a line shows up as a mismatch.
    std::vector<std::string> LineTexts(const TextLayout& l) {
        std::vector<std::string> out;
        for (const TextLine& line : l.lines) {
            std::string s;
            for (const TextPiece& p : line.pieces) {
                // The address comparison still adds the bar when the first piece is empty and s
                // has nothing in it yet.
                if (!s.empty() || &p != &line.pieces.front()) s += '|';
                s += l.text.substr(p.begin, p.end - p.begin);
            }
            out.push_back(s);
        }
        return out;
    }

    TextMetricsForLayout metrics_;
};

TEST_F(TextLayoutTest, WordBreakFillsLinesWithWholeWords) {
    // "one two" is 7 characters, 35 pixels: it fits at 35 and breaks at 34. A word wider than the
    // limit stays whole on its own line, trailing spaces are dropped, and empty text still counts
    // as one line.
    struct Case {
        const char* text;
        LONG width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three four", 50, {"one two", "three four"}},
        {"one two three four", 35, {"one two", "three", "four"}},
        {"one two three four", 34, {"one", "two", "three", "four"}},
        {"unbreakableword x", 20, {"unbreakableword", "x"}},
        {"a\r\nb c\nd", 100, {"a", "b c", "d"}},
        {"trailing   ", 40, {"trailing"}},
        {"", 40, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout l = Lay(c.text, DT_WORDBREAK, c.width);
        EXPECT_EQ(LineTexts(l), c.lines);
        EXPECT_EQ(l.height, static_cast<LONG>(c.lines.size()) * 10);
    }
}

TEST_F(TextLayoutTest, WidthIsTheWidestLine) {
    TextLayout l = Lay("ab abcd abc", DT_WORDBREAK, 40);
    ASSERT_EQ(LineTexts(l), (std::vector<std::string>{"ab abcd", "abc"}));
    EXPECT_EQ(l.width, 35);
}

TEST_F(TextLayoutTest, SingleLineIgnoresNewlinesAndWidth) {
    // The newline is measured like an ordinary character: 13 characters * 5 = 65.
    TextLayout l = Lay("one two\nthree", DT_SINGLELINE | DT_WORDBREAK, 10);
    EXPECT_EQ(l.lines.size(), 1u);
    EXPECT_EQ(l.width, 65);
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLine) {
    // The text is 15 x 10 in a 50 x 30 area, so the right edge gives 50 - 15 = 35, the middle (30
    // - 10) / 2 = 10 and the bottom 30 - 10 = 20.
    struct Case {
        UINT format;
        LONG x, y;
    } cases[] = {
        {DT_SINGLELINE, 0, 0},
        {DT_SINGLELINE | DT_CENTER, 17, 0},  // (50 - 15) / 2
        {DT_SINGLELINE | DT_RIGHT, 35, 0},
        {DT_SINGLELINE | DT_VCENTER, 0, 10},
        {DT_SINGLELINE | DT_BOTTOM, 0, 20},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 17, 10},
        {DT_VCENTER | DT_BOTTOM, 0, 0},  // vertical placement needs a single line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        TextLayout l = Lay("abc", c.format);
        EXPECT_EQ(l.lines[0].x, c.x);
        EXPECT_EQ(l.lines[0].y, c.y);
    }
    // Each line is aligned by its own width: 50 - 20 = 30 and 50 - 10 = 40.
    TextLayout two = Lay("abcd\nab", DT_RIGHT);
    EXPECT_EQ(two.lines[0].x, 30);
    EXPECT_EQ(two.lines[1].x, 40);
    EXPECT_EQ(two.lines[1].y, 10);
}

TEST_F(TextLayoutTest, PrefixesAreRemovedAndUnderlined) {
    TextLayout l = Lay("&File && &Edit", DT_SINGLELINE);
    EXPECT_EQ(l.text, "File & Edit");
    // The index counts in the stripped text, and the last prefix wins: the E of "Edit" is
    // character 7. The doubled && leaves one literal & and marks nothing.
    EXPECT_EQ(l.underline, 7u);
    TextLayout raw = Lay("&File", DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(raw.text, "&File");
    EXPECT_EQ(raw.underline, std::string::npos);
    std::size_t u;
    // A lone & at the end is dropped and has no character to underline.
    EXPECT_EQ(StripPrefixes("end&", &u), "end");
    EXPECT_EQ(u, std::string::npos);
}

TEST_F(TextLayoutTest, TabsExpandToTabStopsOnlyWhenAsked) {
    TextLayout l = Lay("ab\tc\t\td", DT_SINGLELINE | DT_EXPANDTABS);
    // The stops are 40 apart. The third piece is the empty text between the two adjacent tabs; it
    // sits at 80 and pushes "d" to 120, which ends at 125.
    ASSERT_EQ(l.lines[0].pieces.size(), 4u);
    EXPECT_EQ(l.lines[0].pieces[1].x, 40);
    EXPECT_EQ(l.lines[0].pieces[2].x, 80);
    EXPECT_EQ(l.lines[0].pieces[3].x, 120);
    EXPECT_EQ(l.width, 125);
    TextLayout plain = Lay("ab\tc", DT_SINGLELINE);
    EXPECT_EQ(plain.lines[0].pieces.size(), 1u);
    EXPECT_EQ(plain.width, 20);
}

}  // namespace
}  // namespace win
