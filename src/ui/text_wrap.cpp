/*
 * Splits a text into lines given as offsets into the caller's text, each with its measured width.
 * BreakLines cuts the text at line breaks and passes each piece to LineBreaker::Paragraph, which
 * wraps it at word gaps and collects the lines. Each paragraph adds at least one line, so the
 * result is not empty even for an empty text.
 */
#include "ui/text_wrap.h"

#include <algorithm>
#include <cstring>

namespace pw::ui {

namespace {

bool IsWordGap(char c) {
    return c == ' ' || c == '\t';
}

class LineBreaker {
  public:
    LineBreaker(const char* text, const DialogMetrics& metrics, TextFont font, int wrapWidth)
        : text_(text), metrics_(metrics), font_(font), wrapWidth_(wrapWidth) {}

    void Paragraph(int start, int end);
    // Moves the lines out, so it is the last call on a breaker.
    std::vector<TextLine> Lines() && { return std::move(lines_); }

  private:
    int Width(int start, int count) const {
        return count > 0 ? metrics_.TextExtent(text_ + start, count, font_).width : 0;
    }
    void Add(int start, int end) {
        lines_.push_back({start, end - start, Width(start, end - start)});
    }

    const char* text_;
    const DialogMetrics& metrics_;
    TextFont font_;
    int wrapWidth_;
    std::vector<TextLine> lines_;
};

// Words are added while the line stays within the width; the width of a line is summed
// from its pieces while breaking and measured whole once the line is complete.
void LineBreaker::Paragraph(int start, int end) {
    // Without a wrap width the paragraph stays whole, with its trailing blanks.
    if (wrapWidth_ <= 0) {
        Add(start, end);
        return;
    }
    int lineStart = start;
    int lineEnd = start;
    int lineWidth = 0;
    int at = start;
    while (at < end) {
        int wordStart = at;
        while (wordStart < end && IsWordGap(text_[wordStart]))
            ++wordStart;
        // Only blanks are left, and they join no line. A paragraph of blanks alone thus ends as
        // one empty line.
        if (wordStart >= end) break;
        int wordEnd = wordStart;
        while (wordEnd < end && !IsWordGap(text_[wordEnd]))
            ++wordEnd;
        // The first word is taken whatever its width, so an overlong word cannot stall the loop.
        // Blanks before it at the start of the paragraph stay in the line.
        if (lineEnd == lineStart) {
            lineEnd = wordEnd;
            lineWidth = Width(lineStart, wordEnd - lineStart);
        } else {
            // The piece measured includes the gap before the word. With a width of 100, a line of
            // 60 and a piece of 50 make 110 and break; a piece of 40 makes exactly 100 and stays.
            const int added = Width(lineEnd, wordEnd - lineEnd);
            if (lineWidth + added > wrapWidth_) {
                Add(lineStart, lineEnd);
                lineStart = wordStart;
                lineEnd = wordEnd;
                lineWidth = Width(wordStart, wordEnd - wordStart);
            } else {
                lineEnd = wordEnd;
                lineWidth += added;
            }
        }
        at = wordEnd;
    }
    Add(lineStart, lineEnd);
}

}  // namespace

std::vector<TextLine> BreakLines(const char* text, const DialogMetrics& metrics, TextFont font,
                                 int wrapWidth) {
    if (!text) text = "";
    const int length = static_cast<int>(std::strlen(text));
    LineBreaker breaker(text, metrics, font, wrapWidth);
    int at = 0;
    while (true) {
        int end = at;
        while (end < length && text[end] != '\n')
            ++end;
        // Testing end > at keeps the look back inside this paragraph, so an empty one does not
        // read the character before it.
        const int paragraphEnd = end > at && text[end - 1] == '\r' ? end - 1 : end;
        breaker.Paragraph(at, paragraphEnd);
        // The check comes after the paragraph is added, so a text ending in a line break gets a
        // last empty line: "a\n" gives two lines.
        if (end >= length) break;
        at = end + 1;
    }
    return std::move(breaker).Lines();
}

// An empty list answers 0.
int WidestLine(const std::vector<TextLine>& lines) {
    int widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

}  // namespace pw::ui
