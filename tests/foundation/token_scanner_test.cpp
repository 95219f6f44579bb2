/*
 * Checks a scanner that cuts text at delimiters, one token per call: the first call passes the
 * text and later ones pass null to go on. Push and Pop save and restore the position so that an
 * inner scan can run within an outer one. Tokens are copied into a small ring shared with other
 * text helpers, so they stay valid only for a limited number of further uses. The last tests go
 * through the process-wide functions.
 */
#include "foundation/token_scanner.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/error_capture.h"
#include "foundation/text_helpers.h"

using namespace pw::foundation;

namespace {

// A found character of 0 means that the token was ended by the end of the text. The offset is the
// index of the delimiter, or the text length at the end.
struct Step {
    const char* token;  // null: the end
    char found;
    int offset;
};

void ExpectSteps(TokenScanner& scanner, const char* text, const char* delimiters,
                 std::initializer_list<Step> steps) {
    const char* start = text;
    for (const Step& step : steps) {
        // Starts with values that no step expects, so an output the scanner fails to write is
        // noticed.
        char found = 'x';
        int offset = -1;
        const char* token = scanner.Next(start, delimiters, &found, &offset);
        // From the second step on, null makes the scanner continue instead of starting again.
        start = nullptr;
        if (step.token) {
            ASSERT_NE(token, nullptr);
            EXPECT_STREQ(token, step.token);
        } else {
            EXPECT_EQ(token, nullptr);
        }
        EXPECT_EQ(found, step.found);
        EXPECT_EQ(offset, step.offset);
    }
}

}  // namespace

TEST(TokenScannerTest, CutsAtEveryDelimiterAndAnswersEmptyTokens) {
    TokenScanner scanner;
    // The comma at 2 and the bracket at 3 are adjacent, so an empty token lies between them. A
    // delimiter at the very end of a text adds no empty token, as "a," shows.
    ExpectSteps(scanner, "12,[5", ",[",
                {{"12", ',', 2}, {"", '[', 3}, {"5", 0, 5}, {nullptr, 0, 5}});
    ExpectSteps(scanner, "a,", ",", {{"a", ',', 1}, {nullptr, 0, 2}});
    ExpectSteps(scanner, "", ",", {{nullptr, 0, 0}});
    ExpectSteps(scanner, "x", nullptr, {{"x", 0, 1}, {nullptr, 0, 1}});
}

TEST(TokenScannerTest, ContinuingBeforeAnyTextAnswersNull) {
    TokenScanner scanner;
    EXPECT_EQ(scanner.Next(nullptr, ","), nullptr);
}

TEST(TokenScannerTest, EmptyDelimitersAnswerTheRestOfTheTextItself) {
    TokenScanner scanner;
    const char text[] = "ab,cd,ef";
    EXPECT_STREQ(scanner.Next(text, ","), "ab");
    int offset = 0;
    const char* rest = scanner.Next(nullptr, "", nullptr, &offset);
    // The result points into the caller's text, so it lives only as long as that text does. The
    // offset is 8 because the whole text is now consumed.
    EXPECT_EQ(rest, text + 3) << "not a copy";
    EXPECT_EQ(offset, 8);
    EXPECT_EQ(scanner.Next(nullptr, ","), nullptr);
}

TEST(TokenScannerTest, NextIntoStoresTheTokenAndEmptiesTheTargetAtTheEnd) {
    TokenScanner scanner;
    VString target("previous");
    char found = 0;
    EXPECT_STREQ(scanner.NextInto(target, "one;two", ";", &found), "one");
    EXPECT_EQ(found, ';');
    EXPECT_STREQ(target.Data(), "one");
    // Returns the target's own buffer rather than a ring slot, so later scans do not overwrite it.
    EXPECT_EQ(scanner.NextInto(target, nullptr, ";"), target.Data());
    EXPECT_STREQ(target.Data(), "two");
    EXPECT_EQ(scanner.NextInto(target, nullptr, ";"), nullptr);
    EXPECT_STREQ(target.Data(), "");
}

TEST(TokenScannerTest, PushAndPopBracketAnInnerScan) {
    TokenScanner scanner;
    int offset = 0;
    EXPECT_STREQ(scanner.Next("a,b,c", ","), "a");
    EXPECT_EQ(scanner.Push(), 0);
    EXPECT_STREQ(scanner.Next("x y", " "), "x");
    // Push returns the index of the saved entry. With no scan before the matching Pop, the inner
    // position is unchanged and "y" follows.
    EXPECT_EQ(scanner.Push(), 1);
    scanner.Pop();
    EXPECT_STREQ(scanner.Next(nullptr, " "), "y");
    scanner.Pop();
    EXPECT_STREQ(scanner.Next(nullptr, ",", nullptr, &offset), "b");
    EXPECT_EQ(offset, 3) << "the consumed offset is restored too";
}

TEST(TokenScannerTest, StackOverflowAndUnderflowShowABoxAndChangeNothing) {
    ErrorCapture boxes;
    TokenScanner scanner;
    scanner.Next("a,b,c", ",");
    // Each entry saves the same position, just after "a,", so popping them all brings the scan
    // back there.
    for (int i = 0; i < TokenScanner::kStackDepth; ++i)
        ASSERT_EQ(scanner.Push(), i);
    EXPECT_EQ(boxes.Count(), 0);
    // A full stack answers -1 and saves nothing, so a caller that got -1 must not call Pop for it.
    EXPECT_EQ(scanner.Push(), -1);
    EXPECT_EQ(boxes.OnlyText(), "Token Stack Ovflw");
    EXPECT_EQ(scanner.Depth(), TokenScanner::kStackDepth);
    for (int i = 0; i < TokenScanner::kStackDepth; ++i)
        scanner.Pop();
    boxes.Clear();
    scanner.Pop();
    EXPECT_EQ(boxes.OnlyText(), "Token Stack UndrFlw");
    EXPECT_EQ(scanner.Depth(), 0);
    EXPECT_STREQ(scanner.Next(nullptr, ","), "b") << "the position survived the failed pop";
}

TEST(TokenScannerTest, TokensLiveUntilSixFurtherUsesOfTheRing) {
    const char* token = NextToken("keep,a,b,c,d,e,f", ",");
    // A separate copy is needed, because the slot behind token is about to be overwritten.
    const std::string kept = token;
    for (int i = 0; i < 4; ++i)
        NextToken(nullptr, ",");
    // Trimming takes a slot from the same ring, so with the four tokens before it this is the
    // fifth use.
    TrimmedCopy("trimmed  ");
    EXPECT_STREQ(token, "keep") << "five further uses leave it alone";
    // The sixth token is shorter, so the slot keeps its buffer and the old
    // pointer still reads valid memory: its characters have changed.
    NextToken(nullptr, ",");
    EXPECT_STRNE(token, kept.c_str()) << "the sixth reuses its slot";
}

TEST(TokenScannerTest, ProcessFunctionsShareOneScanner) {
    EXPECT_STREQ(NextToken("p|q", "|"), "p");
    // The push has to succeed before the inner scan starts, or the position after "p|" would be
    // lost.
    ASSERT_GE(PushScan(), 0);
    EXPECT_STREQ(ProcessTokenScanner().Next("inner", ""), "inner");
    PopScan();
    VString target;
    EXPECT_STREQ(NextTokenInto(target, nullptr, "|"), "q");
}
