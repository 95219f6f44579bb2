/*
 * Keeps the text of an edit control together with an anchor and a caret, and turns editing and
 * movement commands into changes of those three. Insertions and deletions meet in Replace, which
 * alone applies the limit. Caret movements go through MoveCaret, which caps the position, steps
 * off the middle of a line break and drags the anchor along unless the selection is being
 * extended. Lines are not stored: the line methods search the text for line feeds on each call.
 */
#include "platform/user/controls/edit_buffer.h"

#include <algorithm>
#include <cctype>

namespace win {
namespace {

constexpr size_t kLargestLimit = 0x7FFFFFFE;

// Bytes from 0x80 up count as letters whatever the locale. The cast matters because isalnum is
// undefined for a negative char.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 ||
           c == '_';
}

}  // namespace

std::string EditBuffer::Selected() const {
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditBuffer::SetLimit(size_t limit) {
    limit_ = limit == 0 ? kLargestLimit : limit;
}

void EditBuffer::SetText(const std::string& text) {
    text_ = text;
    anchor_ = caret_ = 0;
}

// A negative position means the end, so SetSelection(0, -1) selects the whole text.
size_t EditBuffer::Clamp(long position) const {
    if (position < 0 || static_cast<size_t>(position) > text_.size()) return text_.size();
    return static_cast<size_t>(position);
}

size_t EditBuffer::Whole(size_t position) const {
    if (position > 0 && position < text_.size() && text_[position - 1] == '\r' &&
        text_[position] == '\n')
        return position - 1;
    return position;
}

void EditBuffer::SetSelection(long start, long end) {
    if (start == -1) {
        anchor_ = caret_;
        return;
    }
    anchor_ = Whole(Clamp(start));
    caret_ = Whole(Clamp(end));
}

void EditBuffer::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

// Room is counted after the selection is gone: with limit 10, 8 characters and 3 of them selected,
// 10 - (8 - 3) = 5 characters fit. With room for 3, "ab\r\ncd" is first cut to "ab\r" and then to
// "ab". Text already over the limit leaves no room, but the selection is still removed.
bool EditBuffer::Replace(const std::string& text) {
    size_t start = SelectionStart();
    size_t removed = SelectionEnd() - start;
    size_t room = limit_ > text_.size() - removed ? limit_ - (text_.size() - removed) : 0;
    std::string inserted = text.substr(0, std::min(room, text.size()));
    // Never keep half a line break.
    if (!inserted.empty() && inserted.back() == '\r' && inserted.size() < text.size() &&
        text[inserted.size()] == '\n')
        inserted.pop_back();
    text_.replace(start, removed, inserted);
    anchor_ = caret_ = start + inserted.size();
    return inserted.size() == text.size();
}

bool EditBuffer::DeleteBackward() {
    if (!HasSelection()) {
        if (caret_ == 0) return false;
        size_t back = caret_ >= 2 && text_.compare(caret_ - 2, 2, "\r\n") == 0 ? 2 : 1;
        // Selecting the doomed characters first lets Replace do the removal and place the caret.
        anchor_ = caret_ - back;
    }
    Replace("");
    return true;
}

bool EditBuffer::DeleteForward() {
    if (!HasSelection()) {
        if (caret_ >= text_.size()) return false;
        size_t ahead = text_.compare(caret_, 2, "\r\n") == 0 ? 2 : 1;
        anchor_ = caret_ + ahead;
    }
    Replace("");
    return true;
}

void EditBuffer::MoveCaret(size_t position, bool extend) {
    caret_ = Whole(std::min(position, text_.size()));
    if (!extend) anchor_ = caret_;
}

void EditBuffer::Left(bool extend) {
    // With a selection, a plain arrow key only collapses it to the near edge; the caret takes no
    // further step.
    if (HasSelection() && !extend) {
        MoveCaret(SelectionStart(), false);
        return;
    }
    if (caret_ == 0) return MoveCaret(0, extend);
    size_t back = caret_ >= 2 && text_.compare(caret_ - 2, 2, "\r\n") == 0 ? 2 : 1;
    MoveCaret(caret_ - back, extend);
}

void EditBuffer::Right(bool extend) {
    if (HasSelection() && !extend) {
        MoveCaret(SelectionEnd(), false);
        return;
    }
    size_t ahead = text_.compare(caret_, 2, "\r\n") == 0 ? 2 : 1;
    MoveCaret(std::min(caret_ + ahead, text_.size()), extend);
}

// The search begins one before the position, so a position on a line feed still belongs to the
// line which that line feed ends.
size_t EditBuffer::LineStart(size_t position) const {
    size_t newline = position == 0 ? std::string::npos : text_.rfind('\n', position - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}

// The end lies before the "\r": for "ab\r\ncd", position 0 gives 2, not 3.
size_t EditBuffer::LineEnd(size_t position) const {
    size_t newline = text_.find('\n', position);
    if (newline == std::string::npos) return text_.size();
    return newline > 0 && text_[newline - 1] == '\r' ? newline - 1 : newline;
}

void EditBuffer::Home(bool extend) {
    MoveCaret(LineStart(caret_), extend);
}

void EditBuffer::End(bool extend) {
    MoveCaret(LineEnd(caret_), extend);
}

size_t EditBuffer::LineCount() const {
    return static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1;
}

size_t EditBuffer::LineOf(size_t position) const {
    size_t end = std::min(position, text_.size());
    return static_cast<size_t>(
        std::count(text_.begin(), text_.begin() + static_cast<long>(end), '\n'));
}

size_t EditBuffer::StartOfLine(size_t line) const {
    size_t position = 0;
    for (size_t i = 0; i < line; ++i) {
        size_t newline = text_.find('\n', position);
        if (newline == std::string::npos) return text_.size();
        position = newline + 1;
    }
    return position;
}

// The column is taken afresh from the caret each time. In "ab\r\nwxyz" with the caret at 8, the
// column is 4, but the line above ends at 2, so the caret lands there; moving down again keeps
// column 2.
void EditBuffer::LineUp(bool extend) {
    size_t line = LineOf(caret_);
    if (line == 0) return MoveCaret(0, extend);
    size_t column = caret_ - LineStart(caret_);
    size_t start = StartOfLine(line - 1);
    MoveCaret(std::min(start + column, LineEnd(start)), extend);
}

void EditBuffer::LineDown(bool extend) {
    size_t line = LineOf(caret_);
    if (line + 1 >= LineCount()) return MoveCaret(text_.size(), extend);
    size_t column = caret_ - LineStart(caret_);
    size_t start = StartOfLine(line + 1);
    MoveCaret(std::min(start + column, LineEnd(start)), extend);
}

// A position just behind a word selects that word: 3 in "foo bar" gives 0 to 3. With no word
// character on either side the selection is empty.
void EditBuffer::SelectWordAt(size_t position) {
    position = std::min(position, text_.size());
    size_t start = position, end = position;
    while (start > 0 && IsWordChar(text_[start - 1]))
        --start;
    while (end < text_.size() && IsWordChar(text_[end]))
        ++end;
    anchor_ = start;
    caret_ = end;
}

}  // namespace win
