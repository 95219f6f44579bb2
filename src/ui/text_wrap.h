// Breaking a text into the lines a box draws: at every line break ("\n", "\r\n"), and,
// when a width is given, at the blanks before words that would pass it.
#pragma once

#include <vector>

#include "ui/dialog_metrics.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// count characters from start of the text, width their drawn width.
struct TextLine {
    int start = 0;
    int count = 0;
    int width = 0;

    bool operator==(const TextLine&) const = default;
};

// The lines of text in the font. wrapWidth 0 breaks only at line breaks; otherwise a line
// ends before the word that would make it wider than wrapWidth (a word wider on its own
// keeps a line to itself), and the blanks at such a break belong to no line.
std::vector<TextLine> BreakLines(const char* text, const DialogMetrics& metrics, TextFont font,
                                 int wrapWidth);

// The widest of the lines.
int WidestLine(const std::vector<TextLine>& lines);

}  // namespace pw::ui
