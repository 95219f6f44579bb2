/*
 * Checks a string class whose buffer handling is part of its contract: text, length and capacity
 * are mostly compared together, so a needless reallocation or a wrong growth step fails just as
 * wrong text does. The expected capacities follow two rules, length + 1 bytes after an assignment
 * and length + 2 after an append that has to grow, while a buffer that is already large enough is
 * kept. The last test also swaps the installed text source and has to put it back.
 */
#include "foundation/vstring.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text_source.h"

using namespace pw::foundation;

namespace {

// The observable state of a VString in one comparable value.
struct Shape {
    // A copy of the characters, so a Shape stays valid after the VString changes or frees its
    // buffer.
    std::string text;
    int length;
    // Counts the byte for the terminator, so "abc" in a fresh buffer gives 4; 0 means that no
    // buffer is owned.
    int capacity;
    bool operator==(const Shape&) const = default;
};

// The text is read up to the first zero byte while the length is the string's own count, so a
// misplaced terminator shows as a mismatch between the two.
Shape ShapeOf(const VString& s) {
    return {s.Data(), s.Length(), s.Capacity()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shape.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << "{\"" << s.text << "\", length " << s.length << ", capacity " << s.capacity << "}";
}

}  // namespace

TEST(VStringTest, EmptyOwnsNothingAndPointsAtTheSharedEmptyText) {
    VString empty;
    VString fromNull(nullptr);
    for (const VString* s : {&empty, &fromNull}) {
        // Compares addresses, not characters: an empty string hands out the shared text and never
        // null.
        EXPECT_EQ(s->Data(), SharedEmptyText());
        EXPECT_STREQ(s->Data(), "");
        EXPECT_EQ(ShapeOf(*s), (Shape{"", 0, 0}));
        EXPECT_TRUE(s->IsBlank());
    }
    VString copy(empty);
    EXPECT_EQ(ShapeOf(copy), (Shape{"", 0, 1})) << "a copy assigns the empty text";
}

// A count of 0 takes everything from start on. Start may equal the length, which gives an empty
// text in an owned byte, but one further clears. For "abcdef" from 4 with count 10 only 2
// characters remain, so the capacity is 2 + 1 = 3.
TEST(VStringTest, AssignRules) {
    struct Case {
        const char* name;
        const char* text;
        int start;
        int count;
        Shape expected;
    };
    const Case cases[] = {
        {"start past the end clears", "ab", 3, 0, {"", 0, 0}},
        {"start at the end keeps one byte", "abc", 3, 0, {"", 0, 1}},
        {"whole text", "abc", 0, 0, {"abc", 3, 4}},
        {"part", "abcdef", 2, 3, {"cde", 3, 4}},
        {"count beyond the rest", "abcdef", 4, 10, {"ef", 2, 3}},
        {"null clears", nullptr, 0, 0, {"", 0, 0}},
    };
    for (const Case& c : cases) {
        // A new string for each row, so the capacity comes from this assignment and not from a
        // buffer kept from the row before.
        VString s;
        s.Assign(c.text, c.start, c.count);
        EXPECT_EQ(ShapeOf(s), c.expected) << c.name;
    }
}

// "abcdefgh" takes 9 bytes, so "xy" goes into the same buffer. Ten characters need 11 bytes and
// get exactly that many; from then on the saved pointer must not be read.
TEST(VStringTest, AssignKeepsALargeEnoughBuffer) {
    VString s("abcdefgh");
    const char* buffer = s.Data();
    s.Assign("xy");
    EXPECT_EQ(s.Data(), buffer);
    EXPECT_EQ(ShapeOf(s), (Shape{"xy", 2, 9}));
    s.Assign("0123456789");
    EXPECT_EQ(ShapeOf(s), (Shape{"0123456789", 10, 11}));
}

// The source lies inside the destination here. Assign must not free or clear the buffer before
// reading it, and the copy has to cope with overlap: "cdef" moves two places to the front and the
// 7 bytes stay.
TEST(VStringTest, AssignFromItsOwnBuffer) {
    VString s("abcdef");
    const char* buffer = s.Data();
    s.Assign(s.Data(), 2);
    EXPECT_EQ(ShapeOf(s), (Shape{"cdef", 4, 7}));
    EXPECT_EQ(s.Data(), buffer);
    s.Assign(s.Data());
    EXPECT_EQ(ShapeOf(s), (Shape{"cdef", 4, 7}));
    s.Assign(s.Data(), 0, 2);
    EXPECT_EQ(ShapeOf(s), (Shape{"cd", 2, 7}));
    s = s;
    EXPECT_EQ(ShapeOf(s), (Shape{"cd", 2, 7}));
}

// Growth happens only when the text and its terminator no longer fit: "abcd" needs 5 bytes and has
// 5, "abcdef" needs 7 and gets 6 + 2 = 8.
TEST(VStringTest, AppendGrowsExactly) {
    VString s;
    s.Append(nullptr);
    s.Append("");
    EXPECT_EQ(ShapeOf(s), (Shape{"", 0, 0})) << "appending nothing changes nothing";
    s.Append("abc");
    EXPECT_EQ(ShapeOf(s), (Shape{"abc", 3, 5})) << "length + 2 bytes";
    s.Append("d");
    EXPECT_EQ(ShapeOf(s), (Shape{"abcd", 4, 5})) << "fits: no new buffer";
    s.Append("ef");
    EXPECT_EQ(ShapeOf(s), (Shape{"abcdef", 6, 8}));
    // Growing replaces the very buffer the argument points into, so the old text has to survive
    // until it has been copied twice.
    s.Append(s);
    EXPECT_EQ(ShapeOf(s), (Shape{"abcdefabcdef", 12, 14})) << "appending itself";
}

TEST(VStringTest, ReserveAndFill) {
    VString s("abc");
    // Reserve makes room for 10 characters and a terminator but drops the text, so it cannot be
    // used to grow a string in place.
    s.Reserve(10);
    EXPECT_EQ(ShapeOf(s), (Shape{"", 0, 11}));
    s.Reserve(4);
    EXPECT_EQ(ShapeOf(s), (Shape{"", 0, 11})) << "big enough: kept";

    VString filled(3, '*');
    EXPECT_EQ(ShapeOf(filled), (Shape{"***", 3, 4}));
    VString reserved(5, 0);
    EXPECT_EQ(ShapeOf(reserved), (Shape{"", 0, 6}));

    VString over("abcd");
    over.Fill('-', 0);
    EXPECT_EQ(ShapeOf(over), (Shape{"----", 4, 5})) << "0 overwrites the current length";
    // A shorter fill shortens the text and keeps the 5 bytes.
    over.Fill('+', 2);
    EXPECT_EQ(ShapeOf(over), (Shape{"++", 2, 5}));
}

TEST(VStringTest, ClearFreesAndCopiesAreIndependent) {
    VString a("text");
    VString b(a);
    EXPECT_NE(a.Data(), b.Data());
    b.Append("!");
    EXPECT_TRUE(a.Equals("text"));
    a.Clear();
    EXPECT_EQ(a.Data(), SharedEmptyText());
    EXPECT_EQ(a.Capacity(), 0);
    // The cast selects the move constructor. The source is read afterwards on purpose: it must be
    // back in the empty state, pointing at the shared text.
    VString moved(static_cast<VString&&>(b));
    EXPECT_TRUE(moved.Equals("text!"));
    EXPECT_EQ(b.Data(), SharedEmptyText());
}

TEST(VStringTest, ConcatAndMidLeaveTheSourceAlone) {
    const VString s("abc");
    EXPECT_TRUE(s.Concat("def").Equals("abcdef"));
    EXPECT_TRUE(s.Mid(1).Equals("bc"));
    EXPECT_TRUE(s.Mid(1, 1).Equals("b"));
    EXPECT_TRUE(s.Mid(4).Equals(""));
    EXPECT_TRUE(s.Equals("abc"));
}

// In the "aaa" row the text goes "aaa", "baa", "bba", as the second match appears only after the
// first replacement. Replacing "same" by itself must still end although the match never goes away,
// and an empty search text changes nothing.
TEST(VStringTest, ReplaceAll) {
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"a//b//c", "//", "/", "a/b/c"},
        {"abc", "//", "/", "abc"},
        {"x.y.z", ".", "::", "x::y::z"},
        {"..", ".", "", ""},
        {"aXbXc", "X", "Y", "aYbYc"},
        // Equal lengths rescan from the start, so a replacement can form a new match.
        {"aaa", "aa", "ba", "bba"},
        {"same", "same", "same", "same"},
        {"abc", "", "z", "abc"},
    };
    for (const Case& c : cases) {
        VString s(c.text);
        s.ReplaceAll(c.find, c.replacement);
        EXPECT_TRUE(s.Equals(c.expected))
            << c.text << ": '" << c.find << "' -> '" << c.replacement << "' gave " << s.Data();
    }
}

// Both trims remove blanks and tabs, but a text of blanks alone stays as it is, and LastChar gives
// 0 for it as for the empty text. Two tabs do trim to nothing.
TEST(VStringTest, TrimmingAndTheLastCharacter) {
    struct Case {
        const char* text;
        const char* left;
        const char* right;
        char last;
    };
    const Case cases[] = {
        {"   ", "   ", "   ", 0},
        {"ab \t", "ab \t", "ab", '\t'},
        {" \tab", "ab", " \tab", 'b'},
        {"\t\t", "", "", '\t'},
        {"", "", "", 0},
    };
    for (const Case& c : cases) {
        VString left(c.text);
        left.TrimLeft();
        VString right(c.text);
        right.TrimRight();
        EXPECT_TRUE(left.Equals(c.left)) << "TrimLeft of '" << c.text << "'";
        EXPECT_TRUE(right.Equals(c.right)) << "TrimRight of '" << c.text << "'";
        EXPECT_EQ(VString(c.text).LastChar(), c.last) << "'" << c.text << "'";
    }
}

// Exactly one separator ends up between the parts, whether the base, the piece, both or neither
// brings it.
TEST(VStringTest, EnsureEndsWithAndJoinWith) {
    VString dir("dir");
    dir.EnsureEndsWith('\\');
    dir.EnsureEndsWith('\\');
    EXPECT_TRUE(dir.Equals("dir\\"));

    struct Case {
        const char* base;
        const char* piece;
        const char* expected;
    };
    const Case cases[] = {
        {"dir\\", "x", "dir\\x"},
        {"dir\\", "\\x", "dir\\x"},
        {"dir", "x", "dir\\x"},
        {"dir", "\\x", "dir\\x"},
    };
    for (const Case& c : cases) {
        VString s(c.base);
        s.JoinWith(c.piece, '\\');
        EXPECT_TRUE(s.Equals(c.expected)) << c.base << " + " << c.piece << " gave " << s.Data();
    }
}

TEST(VStringTest, QueriesAndComparison) {
    EXPECT_TRUE(VString("").Equals(nullptr));
    EXPECT_FALSE(VString("a").Equals(nullptr));
    EXPECT_FALSE(VString("abc").Equals("ABC"));
    EXPECT_TRUE(VString("abc") == "abc");
    EXPECT_TRUE(VString("abc") == VString("abc"));
    EXPECT_TRUE(VString("  ").IsBlank());
    EXPECT_FALSE(VString(" \t").IsBlank()) << "tabs are not blanks";
}

TEST(VStringTest, LengthIsCappedAt16Bits) {
    VString s;
    s.Fill('a', 60000);
    // 70000 characters are wanted, so the appended part is cut. The capacity is then the cap + 1
    // rather than the usual length + 2.
    s.Append(VString(10000, 'b'));
    EXPECT_EQ(s.Length(), VString::kMaxLength);
    EXPECT_EQ(s.Capacity(), VString::kMaxLength + 1);
    EXPECT_EQ(s.Data()[VString::kMaxLength - 1], 'b');
    EXPECT_EQ(s.Data()[VString::kMaxLength], 0);
    std::string huge(70000, 'c');
    VString assigned(huge.c_str());
    EXPECT_EQ(assigned.Length(), VString::kMaxLength);
}

TEST(VStringTest, DictionaryTexts) {
    // The source is shared state, so the previous one is kept and set again at the end; otherwise
    // later tests would get these texts.
    TextSource previous = SetTextSource(
        {nullptr, [](int id) { return id == 7 ? VString("seven") : VString("other"); }});
    VString s;
    s.AssignText(7);
    s.AppendText(8);
    EXPECT_TRUE(s.Equals("sevenother"));
    EXPECT_TRUE(VString("x").ConcatText(7).Equals("xseven"));
    SetTextSource(previous);
}
