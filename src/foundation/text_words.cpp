/*
 * Trims and splits text as views into the caller's characters, so nothing is copied and those
 * characters must outlive the results.
 */
#include "foundation/text_words.h"

namespace pw::foundation {

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankChar(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankChar(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsBlankChar(text[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !IsBlankChar(text[pos]))
            ++pos;
        // Trailing blanks leave an empty run at the end, which is skipped: "  a b " gives "a" and
        // "b".
        if (pos > start) words.push_back(text.substr(start, pos - start));
    }
    return words;
}

}  // namespace pw::foundation
