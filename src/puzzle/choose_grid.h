// ChooseGrid: the rows and columns that cut a picture into about the requested
// number of pieces, as square as the picture allows.
#pragma once
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

struct GridSize {
    int rows = 0;
    int columns = 0;

    long long Count() const { return static_cast<long long>(rows) * columns; }
    bool operator==(const GridSize&) const = default;
};

// The most pieces grid option 0 may have.
constexpr int kPieceCap = 60;

// count: a piece count as text (read as a number and truncated; below 4 counts as 4).
GridSize ChooseGrid(int width, int height, const char* count);
GridSize ChooseGrid(int width, int height, int count);

// Grid option 0 reduced to at most kPieceCap pieces: lower and lower counts, from one
// below the grid's own count, until ChooseGrid answers a small enough grid. A grid of at
// most kPieceCap pieces comes back unchanged.
GridSize LimitToPieceCap(int width, int height, GridSize grid);

}  // namespace pw::puzzle
