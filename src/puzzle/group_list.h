// GroupList: the pieces of one group, that is a piece and every piece reachable from it
// through joined sides, with the range of stacking positions they hold. A working
// object: it is collected when needed and thrown away.
#pragma once

#include <vector>

#include "foundation/bit_set.h"
#include "foundation/rect.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class Puzzle;
struct SPuz;

// The rectangles a group's bounds are taken over, absolute or relative to the body
// table position of the first member.
enum class GroupBounds { kBodies, kCells, kBodiesRelative, kCellsRelative };

struct GroupList {
    std::vector<int> members;  // piece indexes, the collected piece first
    int lowest = 0;            // smallest stacking position (the topmost member)
    int highest = 0;           // largest stacking position (the bottom member)

    int Size() const { return static_cast<int>(members.size()); }
    bool Empty() const { return members.empty(); }
    int First() const { return members.front(); }
    // One bit per piece of the puzzle, set for the members.
    BitSet MemberSet(const Puzzle& puzzle) const;

    // The union of the members' body or cell table rectangles.
    Rect Bounds(const Puzzle& puzzle, GroupBounds kind) const;
    // Stacking range from the members' positions as they are now.
    void UpdateStackingRange(const Puzzle& puzzle);
};

// Breadth-first from the piece: the piece is listed first; then, for each listed member
// in turn, its joined neighbours not yet listed are appended, examined in the table
// directions left, up, right, down.
void CollectGroup(const Puzzle& puzzle, int index, GroupList& list);
GroupList CollectGroup(const Puzzle& puzzle, int index);

}  // namespace pw::puzzle
