// The text, selection and limit of an edit control, without any drawing.
//
// Positions are character offsets. The selection runs between the anchor
// (where it started) and the caret (where it ends, moved by the keys); line
// breaks of multi-line text are "\r\n" and count as two characters that the
// caret never splits.
#pragma once

#include <cstddef>
#include <string>

namespace win {

class EditBuffer {
  public:
    static constexpr size_t kDefaultLimit = 30000;

    const std::string& Text() const { return text_; }
    size_t Anchor() const { return anchor_; }
    size_t Caret() const { return caret_; }
    size_t SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }
    std::string Selected() const;

    size_t Limit() const { return limit_; }
    // 0 means the largest limit.
    void SetLimit(size_t limit);

    // Replaces the whole text (not limited); the caret goes to the start.
    void SetText(const std::string& text);
    // EM_SETSEL rules: start -1 drops the selection (the caret stays), an end
    // of -1 or past the text means the end; anchor = start, caret = end.
    void SetSelection(long start, long end);
    void SelectAll();

    // Replaces the selection with the text, cut to what the limit allows;
    // false when something had to be cut (the limit was reached).
    bool Replace(const std::string& text);
    // Backspace and Delete: the selection, else the character before / after
    // the caret (a whole line break). False when nothing changed.
    bool DeleteBackward();
    bool DeleteForward();

    void MoveCaret(size_t position, bool extend);
    void Left(bool extend);
    void Right(bool extend);
    // Start and end of the caret's line (of the whole text when single-line).
    void Home(bool extend);
    void End(bool extend);
    // The caret one line up or down, keeping its column where the line allows.
    void LineUp(bool extend);
    void LineDown(bool extend);
    void SelectWordAt(size_t position);

    size_t LineStart(size_t position) const;
    size_t LineEnd(size_t position) const;
    size_t LineCount() const;
    size_t LineOf(size_t position) const;
    // Start of line `line` (0-based), or the text length past the last line.
    size_t StartOfLine(size_t line) const;

  private:
    size_t Clamp(long position) const;
    // A position that does not fall between "\r" and "\n".
    size_t Whole(size_t position) const;

    std::string text_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    size_t limit_ = kDefaultLimit;
};

}  // namespace win
