// The game's own resources: its icon (a jigsaw piece cut from a landscape),
// its button strip and its two cursors.
#pragma once

#include <vector>

#include "resource_canvas.h"
#include "resource_cursors.h"
#include "resource_glyphs.h"

inline constexpr int kProgramIconId = 200;
// The sizes the icon resource holds, and those of the desktop's icon theme.
inline const std::vector<int> kProgramIconSizes = {16, 24, 32, 48, 64};
inline const std::vector<int> kThemeIconSizes = {16, 32, 48, 64, 128, 256};

// Bitmap 200: 20 x 18 cells. 0 the game, 1 turn clockwise, 2 turn
// counter-clockwise, 3 hint, 4 score and clock, 5 scatter again, 6 pin,
// 7 unpin, 8 copy, 9 open a puzzle, 10 the board, 11 solved, 12 sound,
// 13 bring covered pieces up, 14 messages.
const GlyphStrip& ProgramStrip();
// 300 the hand that holds a piece (dragging), 301 the pointer over pieces
// stacked on others.
std::vector<CursorPicture> ProgramCursors();

// The icon at its size with hard edges: a covered pixel is part of it.
ResourceCanvas ProgramIcon(int size);
// The icon at its size as 0xAARRGGBB pixels, top row first, with smooth
// edges (each pixel from samples x samples points of a finer drawing).
std::vector<std::uint32_t> ProgramIconArgb(int size, int samples);
