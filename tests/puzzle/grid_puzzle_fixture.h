// A puzzle ready to be cut: a picture of width x height pixels and grid
// option 0 of rows x columns pieces.
#pragma once

#include <cstdint>

#include "puzzle/puzzle.h"

inline pw::puzzle::Puzzle GridPuzzle(int width, int height, int rows, int columns,
                                     std::uint32_t options = pw::puzzle::kOptionPreviewFrame) {
    pw::puzzle::Puzzle puzzle;
    puzzle.pictureWidth = width;
    puzzle.pictureHeight = height;
    puzzle.gridRows[0] = rows;
    puzzle.gridColumns[0] = columns;
    puzzle.options = options;
    return puzzle;
}
