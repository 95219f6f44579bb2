/*
 * Turns a help source into an HTML page in a single pass. HelpToHtml feeds numbered lines to an
 * HtmlWriter, whose Line picks a handler by the first characters; handlers append markup to the
 * body, with at most one block open at a time. Closing a block also adds its line to the outline.
 * A fault is recorded with its line number and returned as false, which stops the run. Finish
 * closes the last block and wraps the body in the page.
 */
#include "help_markup.h"

#include <sstream>
#include <vector>

namespace {

enum class Block { kNone, kParagraph, kList, kTable };

// Looks at each source character once, so the ampersands it adds are not escaped again; the bytes
// of UTF-8 letters pass unchanged.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Removing \r as well lets sources with CRLF line ends pass, since getline stops at \n alone.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

class HtmlWriter {
  public:
    bool Line(int number, const std::string& raw) {
        line_ = number;
        const std::string text = Trimmed(raw);
        if (text.empty()) return EndBlock();
        // A comment leaves the open block open, so it may stand between two lines of one
        // paragraph.
        if (text[0] == ';') return true;
        if (text[0] == '@') return Directive(text);
        // Comes after the directive test, so @lang may precede @title, but content may not.
        if (title_.empty()) return Fail("the page needs its @title first");
        if (text[0] == '#') return Heading(Trimmed(text.substr(1)));
        // The blank after the dash is needed: "-5" is a paragraph, and so is a lone "-", since
        // trimming took its blank.
        if (text.rfind("- ", 0) == 0) return Item(Trimmed(text.substr(2)));
        if (text[0] == '|') return Row(text);
        return Paragraph(text);
    }

    bool Finish(std::string& html) {
        // Must run before the body is read, or the last block would lack its closing tag and its
        // outline line.
        if (!EndBlock()) return false;
        if (title_.empty()) return Fail("the page has no @title");
        if (language_.empty()) return Fail("the page has no @lang");
        html = "<!DOCTYPE html>\n<html lang=\"" + Escaped(language_) +
               "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(title_) +
               "</title>\n<style>\n"
               "body { font-family: sans-serif; max-width: 44em; margin: 2em auto; "
               "padding: 0 1em; line-height: 1.45; }\n"
               "table { border-collapse: collapse; margin: 0.5em 0 1em; }\n"
               "th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; text-align: left; "
               "vertical-align: top; }\n"
               "kbd { border: 1px solid #999; border-radius: 3px; padding: 0 0.3em; "
               "background: #f3f3f3; font-family: inherit; }\n"
               "</style>\n</head>\n<body>\n<h1>" +
               Escaped(title_) + "</h1>\n" + body_.str() + "</body>\n</html>\n";
        return true;
    }

    const HelpError& Error() const { return error_; }
    std::string Outline() const { return outline_.str(); }

  private:
    bool Fail(const std::string& message) {
        error_ = HelpError{line_, message};
        return false;
    }

    bool Directive(const std::string& text) {
        const size_t blank = text.find(' ');
        const std::string name = text.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : Trimmed(text.substr(blank));
        if (value.empty()) return Fail(name + " needs a value");
        std::string* target = name == "@title" ? &title_ : name == "@lang" ? &language_ : nullptr;
        if (target == nullptr) return Fail("unknown directive " + name);
        // Empty values were refused above, so a filled target means that the directive came
        // before.
        if (!target->empty()) return Fail(name + " is given twice");
        *target = value;
        return true;
    }

    // Escapes the text and shows `keys` as keys.
    bool Inline(const std::string& text, std::string& out) {
        out.clear();
        size_t at = 0;
        while (at < text.size()) {
            const size_t open = text.find('`', at);
            if (open == std::string::npos) {
                out += Escaped(text.substr(at));
                break;
            }
            // The pair must close within this text, which comes from a single source line or table
            // cell. "Press `F1` now" gives "Press ", then F1 as a key, then " now".
            const size_t close = text.find('`', open + 1);
            if (close == std::string::npos) return Fail("a ` without its closing `");
            out += Escaped(text.substr(at, open - at));
            out += "<kbd>" + Escaped(text.substr(open + 1, close - open - 1)) + "</kbd>";
            at = close + 1;
        }
        return true;
    }

    bool Enter(Block block) {
        // Lines of the same kind continue the open block; a new kind closes the old one first.
        if (block_ == block) return true;
        if (!EndBlock()) return false;
        block_ = block;
        if (block == Block::kParagraph) body_ << "<p>";
        if (block == Block::kList) body_ << "<ul>\n";
        if (block == Block::kTable) body_ << "<table>\n";
        return true;
    }

    // Resets the counters too, so handlers call Enter before they count or set the width. It
    // returns true in every case, which lets callers chain it with calls that can fail.
    bool EndBlock() {
        if (block_ == Block::kParagraph) {
            body_ << "</p>\n";
            outline_ << "paragraph\n";
        }
        if (block_ == Block::kList) {
            body_ << "</ul>\n";
            outline_ << "list " << count_ << "\n";
        }
        if (block_ == Block::kTable) {
            body_ << "</table>\n";
            outline_ << "table " << count_ << "x" << cells_ << "\n";
        }
        block_ = Block::kNone;
        cells_ = 0;
        count_ = 0;
        return true;
    }

    bool Heading(const std::string& text) {
        std::string html;
        if (text.empty()) return Fail("a heading without text");
        if (!EndBlock() || !Inline(text, html)) return false;
        body_ << "<h2>" << html << "</h2>\n";
        outline_ << "heading\n";
        return true;
    }

    bool Item(const std::string& text) {
        std::string html;
        if (!Enter(Block::kList) || !Inline(text, html)) return false;
        body_ << "<li>" << html << "</li>\n";
        ++count_;
        return true;
    }

    bool Row(const std::string& text) {
        if (text.size() < 2 || text.back() != '|') return Fail("a table row ends with |");
        std::vector<std::string> cells;
        // The outer bars are cut off before splitting: "| A | B |" yields the cells A and B.
        // Splitting precedes Inline, so the text of a key cannot contain a bar.
        std::stringstream parts(text.substr(1, text.size() - 2));
        for (std::string cell; std::getline(parts, cell, '|');)
            cells.push_back(Trimmed(cell));
        // Must be read before Enter, which marks the table as open. The first row sets the width
        // and uses heading cells.
        const bool first = block_ != Block::kTable;
        if (!Enter(Block::kTable)) return false;
        if (first) cells_ = cells.size();
        if (cells.size() != cells_) return Fail("every row of a table has as many cells");
        const char* tag = first ? "th" : "td";
        body_ << "<tr>";
        for (const std::string& cell : cells) {
            std::string html;
            if (!Inline(cell, html)) return false;
            body_ << "<" << tag << ">" << html << "</" << tag << ">";
        }
        body_ << "</tr>\n";
        ++count_;
        return true;
    }

    bool Paragraph(const std::string& text) {
        std::string html;
        // Also read before Enter. Joined lines are parted by a line break, which HTML shows as a
        // blank.
        const bool continued = block_ == Block::kParagraph;
        if (!Enter(Block::kParagraph) || !Inline(text, html)) return false;
        body_ << (continued ? "\n" : "") << html;
        return true;
    }

    std::ostringstream body_;
    std::ostringstream outline_;
    std::string title_;
    std::string language_;
    Block block_ = Block::kNone;
    size_t cells_ = 0;
    int count_ = 0;  // items or rows of the open block
    // The line handled last; faults found by Finish are reported there.
    int line_ = 0;
    HelpError error_;
};

}  // namespace

bool HelpToHtml(const std::string& source, std::string& html, HelpError& error,
                std::string* outline) {
    HtmlWriter writer;
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!writer.Line(++number, line)) {
            error = writer.Error();
            return false;
        }
    }
    if (!writer.Finish(html)) {
        error = writer.Error();
        return false;
    }
    // Read after Finish, which adds the last block; on a fault the caller's outline stays
    // untouched.
    if (outline != nullptr) *outline = writer.Outline();
    return true;
}
