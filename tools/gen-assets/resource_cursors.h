// The framework's cursors, drawn as character pictures: '#' black, '.'
// white, ' ' transparent. Every cursor is 32 x 32 pixels.
#pragma once

#include <string>
#include <vector>

inline constexpr int kCursorSize = 32;

struct CursorPicture {
    int id;  // the cursor resource
    int hotX;
    int hotY;
    std::vector<std::string> rows;  // top row first; missing pixels are transparent
};

// 100 the pointing hand (links and buttons), 101 the closed hand (carrying
// something), 103 the left-right arrow and 104 the up-down arrow (moving a
// split or a border).
std::vector<CursorPicture> FrameworkCursors();
// Cursor 101 alone.
CursorPicture ClosedHandPicture();
