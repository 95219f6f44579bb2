// OccupancyGrid: a grid of small square cells over the table window, one bit each,
// that tells the scatter where pieces and the areas to avoid already lie, and finds
// the places where a piece fits.
#pragma once

#include <optional>

#include "foundation/bit_set.h"
#include "foundation/rect.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class CutRandom;

class OccupancyGrid {
  public:
    // A grid of cellSize-pixel cells over a width x height pixel area, all free.
    OccupancyGrid(int width, int height, int cellSize);

    int CellSize() const { return cellSize_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // Every cell free again (the last place found is kept).
    void Clear() { taken_.ClearAll(); }
    // Marks every cell the rectangle (pixels) touches, within the grid.
    void Mark(const Rect& r);
    bool IsTaken(int column, int row) const;

    // A free place (top-left pixel) for a w x h piece that keeps it inside the area.
    // With rowStep > 0 the search starts rowStep rows above the last place found, at
    // the first column, and ends at the last row; otherwise it starts at a random cell
    // and wraps around. Both start numbers are drawn from random either way.
    std::optional<Point> FindPlace(int w, int h, int rowStep, CutRandom& random);

  private:
    bool BlockFree(int column, int row, int across, int down) const;
    // The first and last cell a pixel span touches, cut to count cells; false when none.
    bool CellSpan(int start, int length, int count, int& first, int& last) const;

    int width_;
    int height_;
    int cellSize_;
    int columns_;
    int rows_;
    BitSet taken_;
    int lastRow_ = -1;
};

}  // namespace pw::puzzle
