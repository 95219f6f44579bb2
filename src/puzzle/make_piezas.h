// MakePiezas: cuts the puzzle's picture into its grid of pieces, turns them at
// random, gives every inner edge a tab and lays the pieces out in the two atlases.
// The geometry is computed here; the atlases themselves and each piece's picture and
// shape in them are made by a CutPainter, so the geometry also works without one.
#pragma once

#include <vector>

#include "foundation/status.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class Puzzle;
struct SPuz;

// Where the atlas cells go: slot c of a row starts at columnStart[c], slot r of a
// column at rowStart[r].
struct AtlasLayout {
    std::vector<int> columnStart;
    std::vector<int> rowStart;
    int width = 0;
    int height = 0;
};

// The drawing side of a cut.
class CutPainter {
  public:
    virtual ~CutPainter() = default;
    // Makes the image and mask atlases of this size (mask white, image black).
    virtual Status CreateAtlases(Puzzle& puzzle, int width, int height) = 0;
    // Before the first cell: the bevel mode is chosen and the busy indicator shown.
    virtual void BeginCells(Puzzle& puzzle) = 0;
    // Moves the piece's cell to (x, y) in the atlases and draws it there.
    virtual Status PrepareCell(Puzzle& puzzle, SPuz& piece, int x, int y) = 0;
    // Percent of the cells prepared, passed whenever it changes.
    virtual void Progress(int percent) = 0;
    // After the last cell (the full-size picture may be released when memory is low).
    virtual void EndCells(Puzzle& puzzle) = 0;
};

// The most pieces a cut may have: piece indexes are 16-bit and -1 means none.
constexpr int kMaxPieces = 32767;
// The largest atlas side a cell position can reach (rectangles are 16-bit).
constexpr int kMaxAtlasSide = 32767;

// Why the chosen grid option cannot be cut (kCuttable when it can).
enum class GridRefusal {
    kCuttable,
    kNoSuchOption,    // the chosen option is past the last one
    kEmptyGrid,       // no rows or no columns
    kTooManyPieces,   // more than kMaxPieces
    kTooManyRows,     // more rows than the picture has pixel rows
    kTooManyColumns,  // more columns than the picture has pixel columns
};
GridRefusal RefusalOf(const Puzzle& puzzle);

// The grid, the rotations and the tabs of the chosen grid option, seeded already
// (SeedRandom). Cells and bodies are left in picture coordinates. kStatusBadGridOption
// when the grid has no pieces, more than kMaxPieces, or pieces without a pixel (more rows
// or columns than the picture has pixels); kStatusNoMemory when memory for the pieces is
// lacking.
Status CutGeometry(Puzzle& puzzle);

// The atlas slots of the cut pieces; also sets the puzzle's largest cell side.
AtlasLayout LayoutAtlas(Puzzle& puzzle);

// The whole cut: CutGeometry, LayoutAtlas and, with a painter, the atlases and every
// cell, row by row. Without a painter the cells stay in picture coordinates.
// kStatusNoMemory also for an atlas larger than kMaxAtlasSide; a painter's failure ends the cut
// with its Status.
Status MakePiezas(Puzzle& puzzle, CutPainter* painter);

}  // namespace pw::puzzle
