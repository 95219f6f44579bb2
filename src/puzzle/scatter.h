// Scatter: lays the loose pieces (not pinned, without a joined side) out over the table
// window in a shuffled order, so that they avoid each other, the pieces that stay where
// they are, the window's reserved areas and any extra rectangles. The same generator
// state always gives the same layout.
#pragma once

#include <vector>

#include "foundation/rect.h"
#include "puzzle/cut_random.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class PieceMoves;
class Puzzle;
struct SPuz;

// The largest side of a cell of the scatter's occupancy grid.
constexpr int kScatterCellMax = 8;

struct ScatterRequest {
    bool animate = false;  // draw every piece at once as it lands
    // Also over the preview area (for a picture that fills most of the window).
    bool full = false;
    std::vector<Rect> extra;  // further rectangles to avoid
};

// A piece that lies on the main table and is neither pinned nor joined.
bool IsLoose(const SPuz& piece);

// Exchanges the stacking position of every loose piece with that of a random loose
// partner.
void ShuffleLoosePieces(Puzzle& puzzle, CutRandom& random);

// Places every loose piece; false (after repainting the window) when some piece found
// no place even after the grid was cleared twice for it.
bool Scatter(PieceMoves& moves, const ScatterRequest& request, CutRandom& random = TheCutRandom());

}  // namespace pw::puzzle
