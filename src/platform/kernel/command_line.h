// Command lines as Windows programs read them: one text, split into
// arguments by the C runtime's rules.
//
// - Arguments are separated by spaces and tabs outside double quotes.
// - The program name (the first argument) ends at the next blank, or, when it
//   starts with a quote, at the next quote; backslashes in it are plain.
// - Elsewhere a quote toggles quoting and is dropped; inside quotes, two
//   quotes in a row give one literal quote.
// - 2n backslashes before a quote give n backslashes (the quote then
//   toggles); 2n + 1 give n backslashes and a literal quote. Backslashes not
//   followed by a quote are plain.
#pragma once

#include <string>
#include <vector>

namespace win {

std::vector<std::string> SplitCommandLine(const char* command_line);

// The argument quoted so that SplitCommandLine gives it back unchanged (as a
// later argument, not the program name).
std::string QuoteArgument(const std::string& argument);

// The arguments joined into one command line that splits back into them.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

}  // namespace win
