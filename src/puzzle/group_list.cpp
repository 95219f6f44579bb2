/*
 * Gathers the pieces joined to a given one and answers questions about them as a body: which they
 * are, what area they cover and which stacking positions they hold. CollectGroup fills the member
 * list and finishes by setting the stacking range; the other methods read that list against the
 * puzzle as it is when they are called.
 */
#include "puzzle/group_list.h"

#include <algorithm>

#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::puzzle {

BitSet GroupList::MemberSet(const Puzzle& puzzle) const {
    BitSet set(puzzle.PieceCount());
    for (int index : members)
        set.Set(index);
    return set;
}

Rect GroupList::Bounds(const Puzzle& puzzle, GroupBounds kind) const {
    Rect bounds{};
    if (members.empty()) return bounds;
    const bool cells = kind == GroupBounds::kCells || kind == GroupBounds::kCellsRelative;
    for (int index : members) {
        const SPuz& piece = puzzle.pieces[index];
        const Rect r = cells ? piece.cellTableRect
                             : MakeRect(piece.bodyTablePosition.x, piece.bodyTablePosition.y,
                                        piece.body.width, piece.body.height);
        bounds.Union(r);
    }
    // The first member need not be the top left one, so relative bounds can start below zero: a
    // body at (100, 50) in bounds starting at (70, 50) gives (-30, 0).
    if (kind == GroupBounds::kBodiesRelative || kind == GroupBounds::kCellsRelative) {
        const Point origin = puzzle.pieces[members.front()].bodyTablePosition;
        bounds.Offset(-origin.x, -origin.y);
    }
    return bounds;
}

void GroupList::UpdateStackingRange(const Puzzle& puzzle) {
    // Each limit starts at the opposite end, so the first member replaces both; without members
    // lowest stays at the piece count and highest at 0.
    lowest = puzzle.PieceCount();
    highest = 0;
    for (int index : members) {
        const int position = puzzle.pieces[index].stackingPosition;
        lowest = std::min(lowest, position);
        highest = std::max(highest, position);
    }
}

void CollectGroup(const Puzzle& puzzle, int index, GroupList& list) {
    list.members.clear();
    list.members.push_back(index);
    BitSet listed(puzzle.PieceCount());
    listed.Set(index);
    // The list serves as its own queue and grows during the loop, hence the index: an iterator
    // would not survive push_back.
    for (std::size_t next = 0; next < list.members.size(); ++next) {
        const SPuz& member = puzzle.pieces[list.members[next]];
        for (int direction = 0; direction < kSideCount; ++direction) {
            const int side = member.SideFacing(direction);
            const int neighbour = member.sides[side].neighbour;
            // The bit set stops pieces joined in a ring from being listed twice, which would keep
            // the loop from ending.
            if (!member.IsJoined(side) || neighbour == kNoPiece || listed.Test(neighbour)) continue;
            listed.Set(neighbour);
            list.members.push_back(neighbour);
        }
    }
    list.UpdateStackingRange(puzzle);
}

GroupList CollectGroup(const Puzzle& puzzle, int index) {
    GroupList list;
    CollectGroup(puzzle, index, list);
    return list;
}

}  // namespace pw::puzzle
