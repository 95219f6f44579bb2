/*
 * Turns the UTF-8 text of a dictionary into entries holding Windows-1252 bytes, and such entries
 * back into text. Parsing goes line by line: a line that is neither blank nor a ';' comment gets a
 * parser of its own, which for an entry splits at the '=', reads the numbers, converts the text to
 * the code page and resolves the escapes last. A failing step leaves its message in that parser,
 * and false travels back up to end the parse. Writing goes the other way, escaping control bytes,
 * backslashes and bytes whose character does not convert back.
 */
#include "ui/dix_source.h"

#include <charconv>
#include <cstdio>

#include "foundation/text_words.h"
#include "platform/kernel/cp1252.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

// The whole word must be one decimal number: "12a" stops before the end and fails, and so does
// "+5", since from_chars takes no plus sign. value may already be written when the range check
// fails, so use it only after true.
bool ParseInteger(std::string_view word, long minimum, long maximum, long& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && value >= minimum && value <= maximum;
}

// A message quoting a word, built by appending: GCC 12 warns wrongly about a chain of
// string + operators here.
std::string Quoted(std::string_view before, std::string_view word, std::string_view rest = {}) {
    std::string message(before);
    message.append("'");
    message.append(word);
    message.append("'");
    message.append(rest);
    return message;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a source line one piece at a time, remembering the first problem.
class LineParser {
  public:
    LineParser(std::string_view fileName, int lineNumber)
        : fileName_(fileName), lineNumber_(lineNumber) {}

    // Answers false so that a failing step can record its message and leave in one return
    // statement.
    bool Fail(const std::string& message) {
        error_ = std::string(fileName_) + ":" + std::to_string(lineNumber_) + ": error: " + message;
        return false;
    }
    const std::string& Error() const { return error_; }

    bool ParseEntry(std::string_view line, DixEntry& entry);
    bool ParseVersion(std::string_view line, uint16_t& version);

  private:
    bool ParseNumbers(std::string_view head, DixEntry& entry);
    bool ConvertText(std::string_view utf8, std::string& bytes);
    bool Unescape(std::string_view text, std::string& bytes);

    // A view, not a copy: the name must outlive the parser.
    std::string_view fileName_;
    int lineNumber_;
    std::string error_;
};

bool LineParser::ParseEntry(std::string_view line, DixEntry& entry) {
    // The first '=' ends the numbers, so a later one belongs to the text and needs no escape.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Fail("expected 'TIP ID [ATM [CTX]] = TEXT'");
    if (!ParseNumbers(line.substr(0, equals), entry)) return false;
    std::string_view text = line.substr(equals + 1);
    // Only one blank is dropped, the one FormatDixEntry writes after '='. Further blanks are part
    // of the text.
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return ConvertText(text, entry.text);
}

bool LineParser::ParseNumbers(std::string_view head, DixEntry& entry) {
    const std::vector<std::string_view> words = SplitWords(head);
    if (words.size() < 2) return Fail("expected TIP and ID before '='");
    if (words.size() > 4) return Fail("more than four numbers before '='");
    // Words fill the fields in this order: "1 30000 2" sets tip 1, id 30000 and atm 2, while ctx
    // keeps the 0 of a fresh entry.
    int16_t* const fields[] = {&entry.tip, &entry.id, &entry.atm, &entry.ctx};
    for (std::size_t i = 0; i < words.size(); ++i) {
        long value = 0;
        if (!ParseInteger(words[i], INT16_MIN, INT16_MAX, value)) {
            return Fail(Quoted("", words[i], " is not a 16-bit decimal number"));
        }
        *fields[i] = static_cast<int16_t>(value);
    }
    return true;
}

bool LineParser::ConvertText(std::string_view utf8, std::string& bytes) {
    // Escapes are plain ASCII, so converting first keeps every \x byte exactly as written.
    std::string converted;
    std::size_t offset = 0;
    std::string problem;
    if (!win::cp1252::FromUtf8(utf8, converted, offset, problem)) return Fail(problem);
    return Unescape(converted, bytes);
}

bool LineParser::Unescape(std::string_view text, std::string& bytes) {
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            if (i + 1 >= text.size()) return Fail("'\\' at the end of the line");
            // Steps onto the letter after the backslash; the loop's own increment then moves past
            // it.
            const char kind = text[++i];
            if (kind == 'n') {
                c = '\n';
            } else if (kind == 'r') {
                c = '\r';
            } else if (kind == 't') {
                c = '\t';
            } else if (kind == '\\') {
                c = '\\';
            } else if (kind == 'x') {
                // A digit beyond the end of the line counts as -1, like a wrong one, so both cases
                // share one message. For "\x41" the digits 4 and 1 give 4 * 16 + 1 = 65, the
                // letter A.
                const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0) return Fail("'\\x' needs two hexadecimal digits");
                c = static_cast<char>(high * 16 + low);
                i += 2;
            } else {
                // The text is in the code page by now, so the letter goes back to UTF-8 for the
                // message.
                std::string escape = "\\";
                escape.append(win::cp1252::ToUtf8(std::string_view(&kind, 1)));
                return Fail(Quoted("unknown escape ", escape));
            }
        }
        // Checked after the escapes are resolved, so "\x00" is refused as well. The binary file
        // ends each text with a NUL, and one inside would cut the text short.
        if (c == '\0') return Fail("a text cannot hold a NUL byte");
        bytes.push_back(c);
    }
    return true;
}

bool LineParser::ParseVersion(std::string_view line, uint16_t& version) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0] != "@version") {
        return Fail(Quoted("unknown directive ", words.empty() ? line : words[0]));
    }
    long value = 0;
    if (words.size() != 2 || !ParseInteger(words[1], 0, UINT16_MAX, value)) {
        return Fail("expected '@version N' with N from 0 to 65535");
    }
    version = static_cast<uint16_t>(value);
    return true;
}

// Returns the line at pos without its line end and moves pos to the next one. After a last line
// without a line feed pos is the text size, which ends the caller's loop; a final line feed adds
// no empty line.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    const std::size_t end = text.find('\n', pos);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(pos, stop - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

void AppendEscaped(unsigned char byte, std::string& out) {
    static const char kHex[] = "0123456789ABCDEF";
    switch (byte) {
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\\':
            out += "\\\\";
            return;
        default:
            break;
    }
    unsigned char unused = 0;
    const char32_t code = win::cp1252::ToUnicode(byte);
    // A byte goes out as a character only if that character converts back to the code page;
    // otherwise, as for control bytes, the hexadecimal form keeps its value. Byte 0x1F becomes
    // "\x1F".
    if (byte < 0x20 || byte == 0x7F || !win::cp1252::FromUnicode(code, unused)) {
        out += "\\x";
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0x0F]);
        return;
    }
    win::cp1252::AppendUtf8(code, out);
}

}  // namespace

bool ParseDixSource(std::string_view utf8, std::string_view fileName, DixSource& out,
                    std::string& error) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        utf8.remove_prefix(kByteOrderMark.size());
    }
    // Clears what the caller passed in. After a failure out still holds the entries read before
    // the bad line.
    out = DixSource();
    std::size_t pos = 0;
    // Blank and comment lines are counted too, so the number in an error matches the source.
    for (int lineNumber = 1; pos < utf8.size(); ++lineNumber) {
        const std::string_view line = NextLine(utf8, pos);
        // The trimmed form only decides the kind of line and serves directives. An entry is parsed
        // from the untrimmed line, because blanks at its end belong to the text.
        const std::string_view content = TrimBlanks(line);
        if (content.empty() || content.front() == ';') continue;
        LineParser parser(fileName, lineNumber);
        bool ok = true;
        if (content.front() == '@') {
            // Once an entry is stored, a line starting with '@' is refused whatever its name.
            // Before that the directive may be repeated, and the last version wins.
            ok = out.entries.empty() ? parser.ParseVersion(content, out.version)
                                     : parser.Fail("'@version' must come before every entry");
        } else {
            DixEntry entry;
            ok = parser.ParseEntry(line, entry);
            if (ok) out.entries.push_back(std::move(entry));
        }
        if (!ok) {
            error = parser.Error();
            return false;
        }
    }
    return true;
}

std::string FormatDixEntry(const DixEntry& entry) {
    char head[64];
    // Four 16-bit numbers of at most six characters, three blanks and " =" make 29 characters, so
    // the buffer is not exceeded.
    std::snprintf(head, sizeof head, "%d %d %d %d =", entry.tip, entry.id, entry.atm, entry.ctx);
    std::string line = head;
    if (entry.text.empty()) return line;
    // ParseEntry drops exactly this blank, so a text that itself begins with a blank keeps it when
    // read again.
    line.push_back(' ');
    for (char c : entry.text)
        AppendEscaped(static_cast<unsigned char>(c), line);
    return line;
}

std::string FormatDixSource(const DixSource& source) {
    // The directive has to come first: ParseDixSource refuses it after an entry.
    std::string text = "@version " + std::to_string(source.version) + "\n";
    for (const DixEntry& entry : source.entries) {
        text += FormatDixEntry(entry);
        text.push_back('\n');
    }
    return text;
}

}  // namespace pw::ui
