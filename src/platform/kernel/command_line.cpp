/*
 * Splits a command line into arguments and builds one from them. SplitCommandLine reads the
 * program name by its own simpler rule and the rest through ReadArgument; each reader appends to a
 * string and answers the position where it stopped. JoinCommandLine mirrors this by treating the
 * first argument apart from those it sends to QuoteArgument.
 */
#include "platform/kernel/command_line.h"

namespace win {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p))
        ++p;
    return p;
}

const char* ReadProgramName(const char* p, std::string& name) {
    if (*p == '"') {
        for (++p; *p != '\0' && *p != '"'; ++p)
            name += *p;
        // Steps over the closing quote; an unclosed name ends at the terminator, which must not be
        // passed.
        return *p == '"' ? p + 1 : p;
    }
    for (; *p != '\0' && !IsBlank(*p); ++p)
        name += *p;
    return p;
}

// Reads a run of backslashes at p into the argument by the quote rules;
// answers where the run ends and whether a literal quote was consumed.
const char* ReadBackslashes(const char* p, std::string& argument) {
    size_t count = 0;
    while (*p == '\\') {
        ++count;
        ++p;
    }
    if (*p != '"') {
        argument.append(count, '\\');
        return p;
    }
    // Before a quote each pair gives one backslash: three backslashes and a quote give one
    // backslash and a literal quote, while two leave the quote to toggle quoting.
    argument.append(count / 2, '\\');
    if (count % 2 == 1) {
        argument += '"';
        return p + 1;
    }
    return p;  // the quote itself is handled by the caller
}

const char* ReadArgument(const char* p, std::string& argument) {
    bool quoted = false;
    while (*p != '\0' && (quoted || !IsBlank(*p))) {
        if (*p == '\\') {
            p = ReadBackslashes(p, argument);
        } else if (*p == '"') {
            // Looking at p[1] stays in bounds, since at worst it is the terminator.
            if (quoted && p[1] == '"') {
                argument += '"';
                p += 2;
            } else {
                quoted = !quoted;
                ++p;
            }
        } else {
            argument += *p++;
        }
    }
    return p;
}

bool NeedsQuotes(const std::string& argument) {
    // An empty argument needs quotes too, or it would vanish between the blanks.
    return argument.empty() || argument.find_first_of(" \t\"") != std::string::npos;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const char* command_line) {
    std::vector<std::string> arguments;
    if (command_line == nullptr) return arguments;
    const char* p = SkipBlanks(command_line);
    if (*p == '\0') return arguments;
    arguments.emplace_back();
    p = SkipBlanks(ReadProgramName(p, arguments.back()));
    while (*p != '\0') {
        arguments.emplace_back();
        p = SkipBlanks(ReadArgument(p, arguments.back()));
    }
    return arguments;
}

std::string QuoteArgument(const std::string& argument) {
    if (!NeedsQuotes(argument)) return argument;
    std::string quoted = "\"";
    // Backslashes are held back until the next character shows whether they must be doubled.
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        size_t repeat = c == '"' ? backslashes * 2 + 1 : backslashes;
        quoted.append(repeat, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');  // they precede the closing quote
    quoted += '"';
    return quoted;
}

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ' ';
        if (i == 0 && NeedsQuotes(arguments[0]) && arguments[0].find('"') == std::string::npos)
            line += '"' + arguments[0] + '"';
        else
            line += QuoteArgument(arguments[i]);
    }
    return line;
}

}  // namespace win
