/*
 * Checks the text form of a dictionary in both directions: ParseDixSource turns lines into
 * entries, FormatDixEntry and FormatDixSource turn entries back into lines. Source text is UTF-8,
 * while the text in an entry is held in Windows-1252, so several cases compare different bytes for
 * the same character. The last test joins the two directions and requires that formatting followed
 * by parsing loses nothing.
 */
#include "ui/dix_source.h"

#include <gtest/gtest.h>

using namespace pw::ui;

namespace {

// Parses text that must be valid; the parser's own message is printed if it is not.
DixSource ParseOk(const std::string& text) {
    DixSource source;
    std::string error;
    EXPECT_TRUE(ParseDixSource(text, "t.txt", source, error)) << error;
    return source;
}

TEST(DixSourceParse, ReadsEveryFormOfEntryLine) {
    // Two to four numbers may stand before the first "="; a missing ATM or CTX becomes 0. One
    // blank after the "=" is dropped and the rest belongs to the text, so "=  two blanks " gives "
    // two blanks ". Later "=" and ";" characters are plain text. The literals with "pe" are split
    // because a C++ hex escape would otherwise swallow the "a" that follows it.
    struct Case {
        const char* line;
        DixEntry expected;
    } const cases[] = {
        {"1 10 = Hello", {1, 10, 0, 0, "Hello"}},
        {"2 7 3 = Piece", {2, 7, 3, 0, "Piece"}},
        {"4 120 0 48 = Turn the piece", {4, 120, 0, 48, "Turn the piece"}},
        {"  3\t-5  -1 64=x", {3, -5, -1, 64, "x"}},
        {"1 32767 -32768 0 = edge", {1, 32767, -32768, 0, "edge"}},
        {"1 1 =", {1, 1, 0, 0, ""}},
        {"1 1 = ", {1, 1, 0, 0, ""}},
        {"1 1 =  two blanks ", {1, 1, 0, 0, " two blanks "}},
        {"1 2 = a = b ; c", {1, 2, 0, 0, "a = b ; c"}},
        {"1 3 = #1,123", {1, 3, 0, 0, "#1,123"}},
        {"1 4 = l1\\nl2\\r\\t\\\\\\x41\\xe9", {1, 4, 0, 0, "l1\nl2\r\t\\A\xE9"}},
        {"2 5 = pe\xC3\xA7"
         "a \xE2\x82\xAC",
         {2, 5, 0, 0,
          "pe\xE7"
          "a \x80"}},
    };
    for (const Case& c : cases) {
        const DixSource source = ParseOk(c.line);
        ASSERT_EQ(source.entries.size(), 1u) << c.line;
        const DixEntry& e = source.entries[0];
        EXPECT_EQ(e.tip, c.expected.tip) << c.line;
        EXPECT_EQ(e.id, c.expected.id) << c.line;
        EXPECT_EQ(e.atm, c.expected.atm) << c.line;
        EXPECT_EQ(e.ctx, c.expected.ctx) << c.line;
        EXPECT_EQ(e.text, c.expected.text) << c.line;
    }
}

TEST(DixSourceParse, SkipsCommentsBlankLinesAndLineEndings) {
    // Mixes a UTF-8 byte order mark, both kinds of line ending, an indented comment, a line
    // holding only a tab and a last line without an ending. The exact comparison with "one" below
    // also proves that no carriage return is left on a text.
    const DixSource source = ParseOk(
        "\xEF\xBB\xBF; heading comment\r\n"
        "\r\n"
        "   ; indented comment\n"
        "@version 150\r\n"
        "1 1 = one\r\n"
        "\t\n"
        "1 2 = two");
    EXPECT_EQ(source.version, 150);
    ASSERT_EQ(source.entries.size(), 2u);
    EXPECT_EQ(source.entries[0].text, "one");
    EXPECT_EQ(source.entries[1].text, "two");
}

TEST(DixSourceParse, VersionDefaultsTo200AndEntriesKeepSourceOrder) {
    // Id 9 appears twice on purpose: the parser neither sorts nor merges, so both entries stay in
    // their places.
    const DixSource source = ParseOk("1 9 = b\n1 2 = a\n1 9 = c\n");
    EXPECT_EQ(source.version, 200);
    ASSERT_EQ(source.entries.size(), 3u);
    EXPECT_EQ(source.entries[0].text, "b");
    EXPECT_EQ(source.entries[2].text, "c");
}

TEST(DixSourceParse, NamesFileAndLineOfTheFirstBadLine) {
    struct Case {
        const char* text;
        const char* error;
    } const cases[] = {
        {"1 1 = ok\nhello\n", "t.txt:2: error: expected 'TIP ID [ATM [CTX]] = TEXT'"},
        {"1 = x", "t.txt:1: error: expected TIP and ID before '='"},
        {"= x", "t.txt:1: error: expected TIP and ID before '='"},
        {"1 2 3 4 5 = x", "t.txt:1: error: more than four numbers before '='"},
        {"1 32768 = x", "t.txt:1: error: '32768' is not a 16-bit decimal number"},
        {"1 0x10 = x", "t.txt:1: error: '0x10' is not a 16-bit decimal number"},
        {"1 +4 = x", "t.txt:1: error: '+4' is not a 16-bit decimal number"},
        {"\n\n1 1 = a\\", "t.txt:3: error: '\\' at the end of the line"},
        {"1 1 = \\q", "t.txt:1: error: unknown escape '\\q'"},
        {"1 1 = \\x4", "t.txt:1: error: '\\x' needs two hexadecimal digits"},
        {"1 1 = \\xg0", "t.txt:1: error: '\\x' needs two hexadecimal digits"},
        {"1 1 = a\\x00b", "t.txt:1: error: a text cannot hold a NUL byte"},
        {"1 1 = \xE4\xB8\x80", "t.txt:1: error: character U+4E00 is not in Windows-1252"},
        {"1 1 = \xFF", "t.txt:1: error: invalid UTF-8"},
        {"1 1 = a\n@version 200", "t.txt:2: error: '@version' must come before every entry"},
        {"@version", "t.txt:1: error: expected '@version N' with N from 0 to 65535"},
        {"@version 70000", "t.txt:1: error: expected '@version N' with N from 0 to 65535"},
        {"@include x", "t.txt:1: error: unknown directive '@include'"},
    };
    for (const Case& c : cases) {
        DixSource source;
        std::string error;
        EXPECT_FALSE(ParseDixSource(c.text, "t.txt", source, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// The formatter writes all four numbers even when they are 0, and leaves no blank after "=" for an
// empty text. A text that begins with a blank is written with two, as the parser takes one away.
// Bytes 0x81 and 0x9D have no character in Windows-1252 and so are written as \x escapes, like the
// control bytes, while 0x80 becomes the euro sign in UTF-8.
TEST(DixSourceFormat, EscapesWhatALineCannotHoldLiterally) {
    struct Case {
        DixEntry entry;
        const char* line;
    } const cases[] = {
        {{1, 10, 0, 0, "Hello"}, "1 10 0 0 = Hello"},
        {{4, -3, 2, 48, ""}, "4 -3 2 48 ="},
        {{1, 1, 0, 0, "a\nb\r\tc\\"}, "1 1 0 0 = a\\nb\\r\\tc\\\\"},
        {{1, 1, 0, 0, "\x01\x7F\x81\x9D"}, "1 1 0 0 = \\x01\\x7F\\x81\\x9D"},
        {{1, 1, 0, 0,
          "pe\xE7"
          "a \x80"},
         "1 1 0 0 = pe\xC3\xA7"
         "a \xE2\x82\xAC"},
        {{1, 1, 0, 0, " lead"}, "1 1 0 0 =  lead"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDixEntry(c.entry), c.line);
}

TEST(DixSourceFormat, FormattedSourceParsesBackToTheSameEntries) {
    DixSource original;
    original.version = 123;
    std::string everyByte;
    // Starts at 1 because a text cannot hold a NUL byte. The counter is an int, since an 8-bit one
    // could never reach 256 and the loop would not end.
    for (int byte = 1; byte < 256; ++byte)
        everyByte.push_back(static_cast<char>(byte));
    // Adds the texts most easily lost on the way, one of blanks only and an empty one, along with
    // negative numbers.
    original.entries = {{1, 10, 0, 0, everyByte}, {2, -7, -1, 64, "  "}, {5, 0, 0, 0, ""}};

    const DixSource back = ParseOk(FormatDixSource(original));
    EXPECT_EQ(back.version, 123);
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(back.entries.size(), original.entries.size());
    for (std::size_t i = 0; i < back.entries.size(); ++i) {
        EXPECT_EQ(back.entries[i].tip, original.entries[i].tip);
        EXPECT_EQ(back.entries[i].id, original.entries[i].id);
        EXPECT_EQ(back.entries[i].atm, original.entries[i].atm);
        EXPECT_EQ(back.entries[i].ctx, original.entries[i].ctx);
        EXPECT_EQ(back.entries[i].text, original.entries[i].text);
    }
}

}  // namespace
