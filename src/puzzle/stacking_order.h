// The stacking order of the pieces on the table: the puzzle's array of piece indexes,
// topmost first, and every piece's own position in it, always kept consistent. These
// operations change the order; whatever they change, both cover bits of the pieces
// whose position changed are cleared (the bits cache what lies under a group).
#pragma once

#include <vector>

#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class Puzzle;
struct GroupList;
struct SPuz;

// What a restack did to the pieces outside the moved group.
struct Restack {
    std::vector<int> movedBelow;  // lay above some member before, lie under the group now
    std::vector<int> movedAbove;  // lay under some member before, lie above the group now
    bool changed = false;
};

void ClearCoverBits(SPuz& piece);

// The two pieces exchange their stacking positions.
void ExchangeStacking(Puzzle& puzzle, int a, int b);

// Moves the group to stacking position depth, piece (a member) first. When the group
// already fills the positions from depth on, the piece only exchanges its position with
// the member at depth. Otherwise the new order is: the pieces outside the group that
// lay above depth, in their order; then the members in list order; then the rest in
// their order. The list's stacking range is brought up to date.
Restack MoveGroupInStacking(Puzzle& puzzle, GroupList& group, int piece, int depth);

}  // namespace pw::puzzle
