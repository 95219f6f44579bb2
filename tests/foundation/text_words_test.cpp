/*
 * Checks trimming and word splitting, where only spaces and tabs separate and runs of them yield
 * no empty words.
 */
#include "foundation/text_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pw::foundation;

TEST(TextWordsTest, TrimsAndSplitsAtRunsOfSpacesAndTabs) {
    struct Case {
        const char* text;
        const char* trimmed;
        std::vector<std::string> words;
    };
    // A carriage return is an ordinary character, so it stays attached to "a".
    const Case cases[] = {
        {"", "", {}},
        {" \t ", "", {}},
        {"one", "one", {"one"}},
        {"  move\t10   20 ", "move\t10   20", {"move", "10", "20"}},
        {"a\r b", "a\r b", {"a\r", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << "[" << c.text << "]";
        const std::vector<std::string_view> words = SplitWords(c.text);
        // The words are views, so they are copied into strings for comparing with the expected
        // list.
        EXPECT_EQ(std::vector<std::string>(words.begin(), words.end()), c.words)
            << "[" << c.text << "]";
    }
}
