/*
 * Lays out the loose pieces by searching an occupancy grid for a free place for one piece after
 * another. Scatter holds the table while a Scatterer runs: it shuffles the stacking order, marks
 * the areas to avoid, then places pieces from the bottom of the stack to the top. When no place is
 * left, the grid is cleared down to the fixed areas, so later pieces may cover earlier ones. The
 * run ends at the first piece that still can't be placed.
 */
#include "puzzle/scatter.h"

#include <algorithm>

#include "platform/kernel/thread_id.h"
#include "puzzle/join_geometry.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/occupancy_grid.h"
#include "puzzle/piece_moves.h"
#include "puzzle/play_table.h"
#include "puzzle/puzzle.h"
#include "puzzle/stacking_order.h"

namespace pw::puzzle {

namespace {

// A piece gets this many tries: the first and one after each clearing of the grid.
constexpr int kFailuresAllowed = 2;
// After this many clearings pieces are placed by their bodies, tabs left out.
constexpr int kClearsBeforeBodies = 2;
constexpr int kRandomPartnerTries = 4;

// Four less than the shorter nominal side, kept within 1 and kScatterCellMax: a 30 by 10 piece
// gives 6, a 40 by 40 piece gives 8. The lower bound keeps tiny pieces from producing a zero
// divisor in CeilDiv.
int ScatterCellSize(const Puzzle& puzzle) {
    const int side = std::min(puzzle.nominalPieceWidth - 4, puzzle.nominalPieceHeight - 4);
    return std::clamp(side, 1, kScatterCellMax);
}

// Rounds up for a >= 0 and b > 0: 90 over 8 gives 12.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Moves the loose piece that lies lowest to the top of the stacking order.
void LiftLowestLoose(PieceMoves& moves, Puzzle& puzzle) {
    for (int position = puzzle.PieceCount() - 1; position >= 0; --position) {
        SPuz& piece = puzzle.pieces[puzzle.stackingOrder[position]];
        if (!IsLoose(piece)) continue;
        moves.SetGroupDepth(piece, 0, nullptr, kDepthNoUpdate);
        return;
    }
}

// Collects what must stay uncovered: main-table pieces that aren't loose, the table's own excluded
// areas and the request's extra rectangles. The result is kept for the whole run, because it has
// to be marked again after every clearing.
std::vector<Rect> FixedAreas(PieceMoves& moves, const ScatterRequest& request) {
    const Puzzle& puzzle = moves.GetPuzzle();
    std::vector<Rect> areas;
    for (const SPuz& piece : puzzle.pieces) {
        if (piece.tableIndex != kMainTable || IsLoose(piece)) continue;
        areas.push_back(piece.cellTableRect);
        if (request.animate) moves.Table().InvalidatePiece(piece);
    }
    moves.Table().ExcludedAreas(areas, request.full ? 1 : 0);
    areas.insert(areas.end(), request.extra.begin(), request.extra.end());
    return areas;
}

void MarkAll(OccupancyGrid& grid, const std::vector<Rect>& areas) {
    for (const Rect& area : areas)
        grid.Mark(area);
}

class Scatterer {
  public:
    Scatterer(PieceMoves& moves, const ScatterRequest& request, CutRandom& random)
        : moves_(moves),
          puzzle_(moves.GetPuzzle()),
          table_(moves.Table()),
          request_(request),
          random_(random),
          grid_(table_.ClientWidth(), table_.ClientHeight(), ScatterCellSize(puzzle_)) {}

    bool Run() {
        LiftLowestLoose(moves_, puzzle_);
        ShuffleLoosePieces(puzzle_, random_);
        if (request_.animate) table_.BeginScatterDrawing();
        fixed_ = FixedAreas(moves_, request_);
        MarkAll(grid_, fixed_);
        // Two nominal piece heights in grid cells, rounded up: height 45 with cells of 8 gives 12.
        rowStep_ = CeilDiv(2 * puzzle_.nominalPieceHeight, grid_.CellSize());
        bool placed = true;
        // The last stacking position is the lowest, so pieces land from the bottom up and an
        // animated piece is drawn over those already placed.
        for (int position = puzzle_.PieceCount() - 1; position >= 0 && placed; --position) {
            SPuz& piece = puzzle_.pieces[puzzle_.stackingOrder[position]];
            if (IsLoose(piece)) placed = Place(piece);
        }
        if (request_.animate) table_.EndScatterDrawing();
        // Pieces placed before the failure keep their new positions; nothing is moved back.
        if (!placed) table_.RepaintAll();
        return placed;
    }

  private:
    // Makes up to three searches, with a clearing after the first and second failure. The changes
    // made here outlast the piece: rowStep_ stays 0, and clears_ counts over the whole run, so
    // once two clearings have happened, by whichever pieces, the rest are placed by body.
    bool Place(SPuz& piece) {
        for (int failures = 0;; ++failures) {
            const int w = byCells_ ? piece.cell.width : piece.body.width;
            const int h = byCells_ ? piece.cell.height : piece.body.height;
            if (const std::optional<Point> place = grid_.FindPlace(w, h, rowStep_, random_)) {
                Land(piece, *place);
                return true;
            }
            if (failures == kFailuresAllowed) return false;
            grid_.Clear();
            MarkAll(grid_, fixed_);
            rowStep_ = 0;
            if (++clears_ >= kClearsBeforeBodies) byCells_ = false;
        }
    }

    void Land(SPuz& piece, Point place) {
        int x = place.x;
        int y = place.y;
        // The place found is the corner of the searched rectangle, but a piece is positioned by
        // its body. With cell.x 100, body.x 106 and a place at 40, the body goes to 46.
        if (byCells_) {
            x += piece.body.x - piece.cell.x;
            y += piece.body.y - piece.cell.y;
        }
        if (request_.animate) {
            ClearCoverBits(piece);
            piece.SetBodyTablePosition(x, y);
            table_.DrawPieceNow(piece);
            if ((piece.flags & kPieceOverBoard) != 0) table_.RecountBoard(piece);
        } else {
            moves_.MovePiece(piece, x, y, kMoveInvalidate);
        }
        // Marked after the move, since the rectangle has to be the one at the new position, and
        // with the same shape that was searched for.
        grid_.Mark(byCells_ ? piece.cellTableRect : BodyTableRect(piece));
    }

    PieceMoves& moves_;
    Puzzle& puzzle_;
    PlayTable& table_;
    const ScatterRequest& request_;
    CutRandom& random_;
    // Built from table_ and puzzle_, so it must stay declared after them: members are initialised
    // in declaration order.
    OccupancyGrid grid_;
    std::vector<Rect> fixed_;
    int rowStep_ = 0;
    int clears_ = 0;
    bool byCells_ = true;
};

}  // namespace

bool IsLoose(const SPuz& piece) {
    return piece.tableIndex == kMainTable && (piece.flags & kPiecePinned) == 0 &&
           !piece.HasJoinedSide();
}

// Tries four random partners, then walks on from next, which carries over between pieces so that
// successive walks don't start at the same piece. With 10 pieces the first walk starts at 5. A
// piece that draws itself, or finds no loose partner, isn't exchanged. Partners are loose too, so
// the other pieces keep their stacking positions.
void ShuffleLoosePieces(Puzzle& puzzle, CutRandom& random) {
    const int count = puzzle.PieceCount();
    int next = count / 2;
    for (int index = 0; index < count; ++index) {
        if (!IsLoose(puzzle.pieces[index])) continue;
        int partner = index;
        for (int tries = 0; tries < count; ++tries) {
            int candidate = next;
            if (tries < kRandomPartnerTries) {
                candidate = random.Below(count);
            } else {
                next = (next + 1) % count;
            }
            if (!IsLoose(puzzle.pieces[candidate])) continue;
            partner = candidate;
            break;
        }
        if (partner != index) ExchangeStacking(puzzle, index, partner);
    }
}

bool Scatter(PieceMoves& moves, const ScatterRequest& request, CutRandom& random) {
    PlayTable& table = moves.Table();
    // Waits without a time limit. The table is taken before the Scatterer is built, as its
    // constructor already reads the window size, and is released whether or not the run succeeded.
    table.Take(win::INFINITE);
    Scatterer scatterer(moves, request, random);
    const bool placed = scatterer.Run();
    table.Release();
    return placed;
}

}  // namespace pw::puzzle
