/*
 * Divides the picture into a grid of pieces and packs their cells into an atlas. CutGeometry
 * checks the chosen option, builds the grid, turns the pieces and places the tabs; LayoutAtlas
 * then measures the finished cells, and MakePiezas hands each one to the painter with its slot.
 * The generator must be seeded beforehand, and the order of the random draws is part of what a
 * seed reproduces. Pieces are stored in row order, so a piece's index is also its place in the
 * vector and yields its row and column.
 */
#include "puzzle/make_piezas.h"

#include <algorithm>
#include <new>

#include "puzzle/cut_math.h"
#include "puzzle/cut_random.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/place_tabs.h"
#include "puzzle/puzzle.h"

namespace pw::puzzle {

namespace {

// From this many pieces on only about 7 pieces in 10 are turned.
constexpr int kRotationThreshold = 180;

struct GridSpan {
    int rows;
    int columns;
};

// The size of row or column i of n when step is the nominal size; the last one takes
// what is left, so that the pieces cover the whole picture.
int SpanLength(int i, int n, float step, int start, int total) {
    // The last span absorbs whatever truncation left over.
    if (i == n - 1) return total - start;
    // The end is computed from the grid rather than by adding up lengths, so fractions do not pile
    // up: 10 pixels in 4 columns have a step of 2.5 and give 2, 3, 2 and 3.
    const float end = static_cast<float>(i + 1) * step;
    const int length = Trunc(end - static_cast<float>(start));
    return std::min(length, total - start);
}

SPuz MakePiece(int index, const Rect& rect, GridSpan grid) {
    SPuz piece;
    piece.index = static_cast<std::int16_t>(index);
    // Matches the order in which MakeGrid fills stackingOrder, so the two views of the stack agree
    // from the start.
    piece.stackingPosition = piece.index;
    piece.body = rect;
    piece.cell = rect;
    piece.pictureOrigin = Point{rect.x, rect.y};
    // In a grid 4 columns wide, piece 6 is in row 1, column 2: its neighbours are 5 and 7, 2 above
    // and, if another row follows, 10 below. Sides on the picture's edge keep the neighbour value
    // a new SPuz has.
    const int row = index / grid.columns;
    const int column = index % grid.columns;
    if (column > 0) piece.sides[kSideLeft].neighbour = static_cast<std::int16_t>(index - 1);
    if (column < grid.columns - 1) {
        piece.sides[kSideRight].neighbour = static_cast<std::int16_t>(index + 1);
    }
    if (row > 0) piece.sides[kSideTop].neighbour = static_cast<std::int16_t>(index - grid.columns);
    if (row < grid.rows - 1) {
        piece.sides[kSideBottom].neighbour = static_cast<std::int16_t>(index + grid.columns);
    }
    piece.UpdateCellTableRect();
    return piece;
}

void MakeGrid(Puzzle& puzzle, GridSpan grid, float pieceWidth, float pieceHeight) {
    int y = 0;
    for (int r = 0; r < grid.rows; ++r) {
        const int rowHeight = SpanLength(r, grid.rows, pieceHeight, y, puzzle.pictureHeight);
        int x = 0;
        for (int c = 0; c < grid.columns; ++c) {
            const int colWidth = SpanLength(c, grid.columns, pieceWidth, x, puzzle.pictureWidth);
            const int index = r * grid.columns + c;
            puzzle.pieces.push_back(MakePiece(index, MakeRect(x, y, colWidth, rowHeight), grid));
            puzzle.stackingOrder.push_back(static_cast<std::int16_t>(index));
            x += colWidth;
        }
        y += rowHeight;
    }
}

void TurnAtRandom(Puzzle& puzzle) {
    if (!puzzle.CanTurn()) return;
    const bool many = puzzle.PieceCount() >= kRotationThreshold;
    for (SPuz& piece : puzzle.pieces) {
        // A skipped piece draws one number and a turned one two, so changing this test changes
        // every later draw for the same seed.
        if (many && RandomBelow(10) >= 7) continue;
        // The draw can be 0, so of the 7 in 10 pieces that get here about a quarter stay upright,
        // and roughly half of all pieces end up turned.
        piece.rotation = static_cast<std::uint8_t>(RandomBelow(4));
    }
}

// Reserving everything up front turns a lack of memory into a plain false and spares MakeGrid any
// reallocation while it adds pieces.
bool ReservePieces(Puzzle& puzzle, int count) {
    try {
        puzzle.pieces.reserve(count);
        puzzle.stackingOrder.reserve(count);
        puzzle.shapes.reserve(2 * static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int SlotSize(const SPuz& piece, bool square, bool wide) {
    // A square slot holds the cell in any rotation: a 60 by 40 cell takes 60 by 60.
    if (square) return std::max(piece.cell.width, piece.cell.height);
    return wide ? piece.cell.width : piece.cell.height;
}

Status PrepareCells(Puzzle& puzzle, const AtlasLayout& layout, CutPainter& painter) {
    const int columns = static_cast<int>(layout.columnStart.size());
    const int total = puzzle.PieceCount();
    int shownPercent = 0;
    for (int index = 0; index < total; ++index) {
        const int x = layout.columnStart[index % columns];
        const int y = layout.rowStart[index / columns];
        Status status = painter.PrepareCell(puzzle, puzzle.pieces[index], x, y);
        if (status.Failed()) return status;
        // The 64-bit product cannot overflow. With 300 pieces the percentage changes at every
        // third piece, and only then is the painter told.
        const int percent = static_cast<int>((index + 1) * 100LL / total);
        if (percent != shownPercent) {
            shownPercent = percent;
            painter.Progress(percent);
        }
    }
    return StatusOk;
}

}  // namespace

GridRefusal RefusalOf(const Puzzle& puzzle) {
    // Must come first, since the option indexes the grid arrays in the next statement.
    if (puzzle.chosenOption >= kGridOptionCount) return GridRefusal::kNoSuchOption;
    const GridSpan grid{puzzle.gridRows[puzzle.chosenOption],
                        puzzle.gridColumns[puzzle.chosenOption]};
    if (grid.rows < 1 || grid.columns < 1) return GridRefusal::kEmptyGrid;
    // Multiplied in 64 bits, so a huge grid cannot wrap round to an acceptable count. Later code
    // can then use plain int products and 16-bit indexes.
    if (static_cast<long long>(grid.rows) * grid.columns > kMaxPieces) {
        return GridRefusal::kTooManyPieces;
    }
    // With this check and the next, the nominal piece measures at least one pixel each way.
    if (grid.rows > puzzle.pictureHeight) return GridRefusal::kTooManyRows;
    if (grid.columns > puzzle.pictureWidth) return GridRefusal::kTooManyColumns;
    return GridRefusal::kCuttable;
}

Status CutGeometry(Puzzle& puzzle) {
    if (RefusalOf(puzzle) != GridRefusal::kCuttable) return Status(kStatusBadGridOption);
    const GridSpan grid{puzzle.gridRows[puzzle.chosenOption],
                        puzzle.gridColumns[puzzle.chosenOption]};

    const float pieceWidth = static_cast<float>(puzzle.pictureWidth) / grid.columns;
    const float pieceHeight = static_cast<float>(puzzle.pictureHeight) / grid.rows;
    puzzle.nominalPieceWidth = Trunc(RoundTo(pieceWidth, 1));
    puzzle.nominalPieceHeight = Trunc(RoundTo(pieceHeight, 1));

    // Comes after the check, so a refused option leaves the existing pieces alone; when memory
    // runs out they are already gone.
    puzzle.ClearPieces();
    if (!ReservePieces(puzzle, grid.rows * grid.columns)) return Status(kStatusNoMemory);
    MakeGrid(puzzle, grid, pieceWidth, pieceHeight);
    TurnAtRandom(puzzle);
    puzzle.pieceMakerVersion = kPieceMakerVersion;
    // Tabs come after the rotations; swapping the two steps could give an old seed a different
    // puzzle.
    if (puzzle.Deforms()) PlaceTabs(puzzle);
    return StatusOk;
}

AtlasLayout LayoutAtlas(Puzzle& puzzle) {
    AtlasLayout layout;
    // The empty layout has no starts and a size of 0 by 0.
    if (puzzle.pieces.empty() || puzzle.chosenOption >= kGridOptionCount) return layout;
    const GridSpan grid{puzzle.gridRows[puzzle.chosenOption],
                        puzzle.gridColumns[puzzle.chosenOption]};
    std::vector<int> slotWidth(grid.columns, 0);
    std::vector<int> slotHeight(grid.rows, 0);
    const bool square = puzzle.CanTurn();
    int largest = 0;
    for (const SPuz& piece : puzzle.pieces) {
        const int row = piece.index / grid.columns;
        const int column = piece.index % grid.columns;
        // A column is as wide as its widest slot and a row as high as its highest, so cells of
        // uneven size never overlap in the atlas.
        slotWidth[column] = std::max(slotWidth[column], SlotSize(piece, square, true));
        slotHeight[row] = std::max(slotHeight[row], SlotSize(piece, square, false));
        largest = std::max(
            {largest, static_cast<int>(piece.cell.width), static_cast<int>(piece.cell.height)});
    }
    for (int width : slotWidth) {
        // Each start is the sum of the widths before it: slots of 60 and 70 start at 0 and 60 and
        // make a width of 130.
        layout.columnStart.push_back(layout.width);
        layout.width += width;
    }
    for (int height : slotHeight) {
        layout.rowStart.push_back(layout.height);
        layout.height += height;
    }
    puzzle.largestCellSide = largest;
    return layout;
}

Status MakePiezas(Puzzle& puzzle, CutPainter* painter) {
    Status status = CutGeometry(puzzle);
    if (status.Failed()) return status;
    const AtlasLayout layout = LayoutAtlas(puzzle);
    // Checked before the painter is looked at, so an oversized layout is refused even when only
    // the geometry is wanted.
    if (layout.width > kMaxAtlasSide || layout.height > kMaxAtlasSide)
        return Status(kStatusNoMemory);
    if (painter == nullptr) return StatusOk;

    status = painter->CreateAtlases(puzzle, layout.width, layout.height);
    if (status.Failed()) return status;
    painter->BeginCells(puzzle);
    status = PrepareCells(puzzle, layout, *painter);
    if (status.Failed()) return status;
    painter->EndCells(puzzle);
    return StatusOk;
}

}  // namespace pw::puzzle
