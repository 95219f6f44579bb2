/*
 * Keeps one bit per cell, row by row, for the parts of a pixel area that are covered, and searches
 * them for a free spot. Mark turns a rectangle into inclusive cell ranges and sets their bits;
 * FindPlace walks over the possible start cells and tests the block of cells under each. A place
 * that is found is not marked, so the caller has to Mark it before searching for the next. The row
 * of the last hit survives between searches and steers the stepped scan.
 */
#include "puzzle/occupancy_grid.h"

#include <algorithm>

#include "puzzle/cut_random.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

int FloorDiv(int a, int b) {
    // Rounds down below zero too, where plain division rounds towards zero and would put pixel -1
    // in cell 0. With b = 10, -1 and -10 both give -1, and -11 gives -2.
    return a >= 0 ? a / b : -CeilDiv(-a, b);
}

// The start positions at which a piece of this length fits into total pixels.
int FittingStarts(int total, int length, int cellSize) {
    // With 100 pixels, a length of 30 and cells of 8 this is 70 / 8 + 1 = 9 starts; the last, at
    // pixel 64, ends within the area.
    return total >= length ? (total - length) / cellSize + 1 : 0;
}

}  // namespace

OccupancyGrid::OccupancyGrid(int width, int height, int cellSize)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cellSize_(std::max(cellSize, 1)),
      columns_(CeilDiv(width_, cellSize_)),
      rows_(CeilDiv(height_, cellSize_)),
      taken_(columns_ * rows_) {}

bool OccupancyGrid::CellSpan(int start, int length, int count, int& first, int& last) const {
    if (length <= 0) return false;
    first = std::max(FloorDiv(start, cellSize_), 0);
    last = std::min(FloorDiv(start + length - 1, cellSize_), count - 1);
    return first <= last;
}

void OccupancyGrid::Mark(const Rect& r) {
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!CellSpan(r.x, r.width, columns_, left, right)) return;
    if (!CellSpan(r.y, r.height, rows_, top, bottom)) return;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            taken_.Set(row * columns_ + column);
    }
}

bool OccupancyGrid::IsTaken(int column, int row) const {
    // Cells outside count as taken, so BlockFree needs no bounds test of its own.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return true;
    return taken_.Test(row * columns_ + column);
}

bool OccupancyGrid::BlockFree(int column, int row, int across, int down) const {
    for (int r = row; r < row + down; ++r) {
        for (int c = column; c < column + across; ++c) {
            if (IsTaken(c, r)) return false;
        }
    }
    return true;
}

std::optional<Point> OccupancyGrid::FindPlace(int w, int h, int rowStep, CutRandom& random) {
    const int spanColumns = FittingStarts(width_, w, cellSize_);
    const int spanRows = FittingStarts(height_, h, cellSize_);
    // Has to come before the draws and the remainders below, which need at least one start in each
    // direction.
    if (w <= 0 || h <= 0 || spanColumns <= 0 || spanRows <= 0) return std::nullopt;
    const int across = CeilDiv(w, cellSize_);
    const int down = CeilDiv(h, cellSize_);
    int x = random.Below(spanColumns);
    int y = random.Below(spanRows);
    int rowsToScan = spanRows;
    if (rowStep > 0) {
        // lastRow_ is -1 until a place has been found. After a hit in row 9, a rowStep of 3 starts
        // the scan at row 6.
        y = lastRow_ < 0 ? 0 : std::clamp(lastRow_ - rowStep, 0, spanRows - 1);
        x = 0;
        rowsToScan = spanRows - y;
    }
    for (int i = 0; i < rowsToScan; ++i) {
        const int row = (y + i) % spanRows;
        for (int j = 0; j < spanColumns; ++j) {
            const int column = (x + j) % spanColumns;
            if (IsTaken(column, row) || !BlockFree(column, row, across, down)) continue;
            lastRow_ = row;
            return Point{static_cast<std::int16_t>(column * cellSize_),
                         static_cast<std::int16_t>(row * cellSize_)};
        }
    }
    return std::nullopt;
}

}  // namespace pw::puzzle
