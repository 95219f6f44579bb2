/*
 * Moves a group of pieces within the stacking order, or swaps two pieces, while keeping the index
 * array and the pieces' own positions in agreement. A group that already fills the target block
 * needs at most one swap; otherwise the whole order is rebuilt and renumbered. The rebuild
 * compares old and new positions to report which outside pieces changed sides with the group.
 * Position 0 is the topmost.
 */
#include "puzzle/stacking_order.h"

#include <algorithm>

#include "puzzle/group_list.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::puzzle {

namespace {

constexpr std::uint32_t kCoverBits = kPieceCoversOthers | kPieceCoversNothing;

// Yes when the members hold exactly the positions depth ... depth + size - 1.
bool FillsBlockAt(const Puzzle& puzzle, const BitSet& members, int size, int depth) {
    // A depth outside the table is refused here, so the caller goes on to the rebuild, where
    // NewOrder clamps it.
    if (depth < 0 || depth + size > puzzle.PieceCount()) return false;
    for (int position = depth; position < depth + size; ++position) {
        if (!members.Test(puzzle.stackingOrder[position])) return false;
    }
    return true;
}

// Derives the positions from the array, so it must run after the array is replaced. It clears the
// cover bits of all pieces, moved or not.
void Renumber(Puzzle& puzzle) {
    for (int position = 0; position < puzzle.PieceCount(); ++position) {
        SPuz& piece = puzzle.pieces[puzzle.stackingOrder[position]];
        piece.stackingPosition = static_cast<std::int16_t>(position);
        ClearCoverBits(piece);
    }
}

// Depth counts positions in the old order, members included, so the group can land higher than
// depth. With order A B C D E, members listed as D, B and depth 2, only A stays above and the
// result is A D B C E.
std::vector<std::int16_t> NewOrder(const Puzzle& puzzle, const GroupList& group,
                                   const BitSet& members, int depth) {
    const int count = puzzle.PieceCount();
    const int above = std::clamp(depth, 0, count);
    std::vector<std::int16_t> order;
    order.reserve(count);
    for (int position = 0; position < above; ++position) {
        const int index = puzzle.stackingOrder[position];
        if (!members.Test(index)) order.push_back(static_cast<std::int16_t>(index));
    }
    for (int index : group.members)
        order.push_back(static_cast<std::int16_t>(index));
    for (int position = above; position < count; ++position) {
        const int index = puzzle.stackingOrder[position];
        if (!members.Test(index)) order.push_back(static_cast<std::int16_t>(index));
    }
    return order;
}

}  // namespace

void ClearCoverBits(SPuz& piece) {
    piece.flags &= ~kCoverBits;
}

void ExchangeStacking(Puzzle& puzzle, int a, int b) {
    SPuz& first = puzzle.pieces[a];
    SPuz& second = puzzle.pieces[b];
    // The swapped positions then serve as the slots to write in the array, so the swap has to come
    // first.
    std::swap(first.stackingPosition, second.stackingPosition);
    puzzle.stackingOrder[first.stackingPosition] = first.index;
    puzzle.stackingOrder[second.stackingPosition] = second.index;
    ClearCoverBits(first);
    ClearCoverBits(second);
}

Restack MoveGroupInStacking(Puzzle& puzzle, GroupList& group, int piece, int depth) {
    Restack restack;
    group.UpdateStackingRange(puzzle);
    const BitSet members = group.MemberSet(puzzle);
    // The block holds nothing but members here, so no outside piece changes sides and both lists
    // stay empty.
    if (FillsBlockAt(puzzle, members, group.Size(), depth)) {
        const int atDepth = puzzle.stackingOrder[depth];
        if (atDepth != piece && members.Test(piece)) {
            ExchangeStacking(puzzle, piece, atDepth);
            restack.changed = true;
        }
        group.UpdateStackingRange(puzzle);
        return restack;
    }

    const int oldLowest = group.lowest;
    const int oldHighest = group.highest;
    // Renumber overwrites the positions, so the old ones are kept for the comparison below.
    std::vector<int> oldPosition(puzzle.PieceCount());
    for (const SPuz& p : puzzle.pieces)
        oldPosition[p.index] = p.stackingPosition;

    puzzle.stackingOrder = NewOrder(puzzle, group, members, depth);
    Renumber(puzzle);
    group.UpdateStackingRange(puzzle);
    restack.changed = true;

    for (const SPuz& p : puzzle.pieces) {
        if (members.Test(p.index)) continue;
        const int before = oldPosition[p.index];
        // With order A B C D E, members B and D moved to depth 0 give B D A C E. A and C had
        // positions below oldHighest, 3, and now lie under the group, so they are reported; E lay
        // under it already and is not.
        if (p.stackingPosition > group.highest && before < oldHighest) {
            restack.movedBelow.push_back(p.index);
        } else if (p.stackingPosition < group.lowest && before > oldLowest) {
            restack.movedAbove.push_back(p.index);
        }
    }
    return restack;
}

}  // namespace pw::puzzle
