/*
 * Turns a string into placed lines. Prefixes are stripped first, because the pieces and the
 * underline are offsets into the stripped text. The text is then broken into lines, whose widths
 * and number give the size, and placement comes last since alignment needs the finished widths.
 */
#include "platform/gdi/text_layout.h"

#include <algorithm>

namespace win {

std::string StripPrefixes(std::string_view text, std::size_t* underline) {
    std::string out;
    *underline = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "A&&B &C" becomes "A&B C" with underline 4: out.size() is read before the character is
        // appended, so it is the index that character will get.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&') *underline = out.size();
        } else if (text[i] == '&') {
            continue;  // a lone trailing prefix shows nothing
        }
        out += text[i];
    }
    return out;
}

namespace {

// Works on half-open ranges of the text. It keeps references to the text and the metrics, so both
// must stay alive and unchanged while it runs.
class LineBreaker {
  public:
    LineBreaker(const std::string& text, UINT format, LONG box_width,
                const TextMetricsForLayout& metrics)
        : text_(text), format_(format), box_width_(box_width), metrics_(metrics) {}

    std::vector<TextLine> Lines() {
        std::vector<TextLine> lines;
        // Line ends and DT_WORDBREAK have no effect here; CR and LF stay in the line as
        // characters.
        if (format_ & DT_SINGLELINE) {
            lines.push_back(MakeLine(0, text_.size()));
            return lines;
        }
        std::size_t pos = 0;
        while (true) {
            std::size_t end = ParagraphEnd(pos);
            BreakParagraph(pos, end, lines);
            // Tested after the paragraph is added, so empty text gives one empty line and "a\n"
            // gives two lines, the second empty.
            if (end >= text_.size()) break;
            pos = SkipNewline(end);
        }
        return lines;
    }

  private:
    std::size_t ParagraphEnd(std::size_t pos) const {
        std::size_t end = text_.find_first_of("\r\n", pos);
        return end == std::string::npos ? text_.size() : end;
    }

    std::size_t SkipNewline(std::size_t pos) const {
        if (text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') return pos + 2;
        return pos + 1;
    }

    void BreakParagraph(std::size_t begin, std::size_t end, std::vector<TextLine>& lines) const {
        if (!(format_ & DT_WORDBREAK)) {
            lines.push_back(MakeLine(begin, end));
            return;
        }
        // Runs at least once so that an empty paragraph still takes up a line. Each further round
        // moves on, since WordEnd passes at least one character when begin < end.
        do {
            std::size_t stop = FittingEnd(begin, end);
            lines.push_back(MakeLine(begin, TrimTrailingSpaces(begin, stop)));
            begin = stop;
            // Spaces at the break belong to neither line; leading spaces of the paragraph itself
            // are kept.
            while (begin < end && text_[begin] == ' ')
                ++begin;
        } while (begin < end);
    }

    // The end of the longest run of whole words from begin that fits; at
    // least one word, even when that word alone is too wide.
    std::size_t FittingEnd(std::size_t begin, std::size_t end) const {
        std::size_t fit = WordEnd(begin, end);
        while (fit < end) {
            std::size_t next = WordEnd(fit, end);
            // Measured from begin each time, because the width of a tab depends on where it
            // starts. With 10 per character and a box of 55, "ab cd ef" stops at 5: "ab cd" takes
            // 50, the whole 80.
            if (Width(begin, TrimTrailingSpaces(begin, next)) > box_width_) break;
            fit = next;
        }
        return fit;
    }

    // End of the word that starts at or after pos (leading spaces included).
    std::size_t WordEnd(std::size_t pos, std::size_t end) const {
        while (pos < end && text_[pos] == ' ')
            ++pos;
        while (pos < end && text_[pos] != ' ' && text_[pos] != '\t')
            ++pos;
        // A tab ends the word before it, so a line can break after a tab.
        if (pos < end && text_[pos] == '\t') ++pos;
        return pos;
    }

    std::size_t TrimTrailingSpaces(std::size_t begin, std::size_t end) const {
        while (end > begin && text_[end - 1] == ' ')
            --end;
        return end;
    }

    bool ExpandsTabs() const { return (format_ & DT_EXPANDTABS) && metrics_.tab_width > 0; }

    // Cuts [begin, end) at tabs and places each piece on the next tab stop.
    TextLine MakeLine(std::size_t begin, std::size_t end) const {
        TextLine line;
        LONG x = 0;
        std::size_t pos = begin;
        while (true) {
            std::size_t tab = ExpandsTabs() ? text_.find('\t', pos) : std::string::npos;
            // The search runs to the end of the whole text and may find a tab of a later line.
            std::size_t piece_end = (tab == std::string::npos || tab > end) ? end : tab;
            line.pieces.push_back(TextPiece{pos, piece_end, x});
            x += metrics_.width(std::string_view(text_).substr(pos, piece_end - pos));
            if (piece_end == end) break;
            // Goes to the next stop even from a stop: with a tab width of 56, both 56 and 60 lead
            // to 112. The width cannot be 0 here, as ExpandsTabs would have been false and the
            // loop left above. A tab at the line's end leaves an empty last piece.
            x = (x / metrics_.tab_width + 1) * metrics_.tab_width;
            pos = piece_end + 1;
        }
        line.width = x;
        return line;
    }

    LONG Width(std::size_t begin, std::size_t end) const { return MakeLine(begin, end).width; }

    const std::string& text_;
    UINT format_;
    LONG box_width_;
    const TextMetricsForLayout& metrics_;
};

void PlaceLines(TextLayout& layout, UINT format, LONG box_width, LONG box_height,
                LONG line_height) {
    LONG top = 0;
    if (format & DT_SINGLELINE) {
        if (format & DT_BOTTOM) {
            // Negative when the line is higher than the box, so the text then starts above it.
            top = box_height - line_height;
        } else if (format & DT_VCENTER) {
            top = (box_height - line_height) / 2;
        }
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.y = top + static_cast<LONG>(i) * line_height;
        if (format & DT_CENTER) {
            line.x = (box_width - line.width) / 2;
        } else if (format & DT_RIGHT) {
            line.x = box_width - line.width;
        }
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, UINT format, LONG box_width, LONG box_height,
                      const TextMetricsForLayout& metrics) {
    TextLayout layout;
    if (format & DT_NOPREFIX) {
        layout.text = std::string(text);
    } else {
        layout.text = StripPrefixes(text, &layout.underline);
    }
    layout.lines = LineBreaker(layout.text, format, box_width, metrics).Lines();
    for (const TextLine& line : layout.lines)
        layout.width = std::max(layout.width, line.width);
    layout.height = static_cast<LONG>(layout.lines.size()) * metrics.line_height;
    PlaceLines(layout, format, box_width, box_height, metrics.line_height);
    return layout;
}

}  // namespace win
