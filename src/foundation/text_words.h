// The words of a line of text, separated by runs of blanks (spaces and tabs):
// the readers of line-based sources (dictionary sources, test scripts) split
// their lines with these.
#pragma once

#include <string_view>
#include <vector>

namespace pw::foundation {

bool IsBlankChar(char c);
// The text without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace pw::foundation
