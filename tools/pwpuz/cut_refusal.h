// Why a cut is refused, in words a puzzle author can act on: which grid
// option, and which limit it breaks.
#pragma once

#include <string>

#include "puzzle/puzzle.h"

// The reason the puzzle's chosen grid option cannot be cut ("grid option 0:
// 200 x 200 is 40000 pieces, more than the 32767 a puzzle can have"), or the
// empty text when it can.
std::string CutRefusalText(const pw::puzzle::Puzzle& puzzle);

// After a cut whose geometry was made: why its atlas cannot be laid out ("its
// atlas would be 36000x640 pixels, ..."), or the empty text when it can.
std::string AtlasRefusalText(pw::puzzle::Puzzle& puzzle);

// The grid options the puzzle has, for a message: "option 0 is 3x4, option 2
// is 6x8", or "none".
std::string GridOptionsText(const pw::puzzle::Puzzle& puzzle);
