/*
 * Keeps the links between pieces and answers questions about them. Neighbours are stored as
 * indexes into the piece list, and a tab is stored once in the shape table, with a copy of its
 * rectangle in every side attached to it. Joins are bits set on both facing sides, and the solved
 * check reads completeness from the pieces.
 */
#include "puzzle/puzzle.h"

#include "foundation/date_format.h"
#include "puzzle/group_list.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

void Puzzle::ClearPieces() {
    pieces.clear();
    shapes.clear();
    stackingOrder.clear();
}

SPuz* Puzzle::Neighbour(const SPuz& piece, int side) {
    const int index = piece.sides[side].neighbour;
    // The pointer leads into the piece vector, so it must not be kept across a change that resizes
    // or clears that vector.
    return index == kNoPiece ? nullptr : &pieces[index];
}

const SPuz* Puzzle::Neighbour(const SPuz& piece, int side) const {
    const int index = piece.sides[side].neighbour;
    return index == kNoPiece ? nullptr : &pieces[index];
}

TabInfo Puzzle::TabOf(const SPuz& piece, int side) const {
    const PieceSide& s = piece.sides[side];
    if (s.shape == kNoShape) return TabInfo{};
    return TabInfo{s.tab, s.tabDirection, s.anchor};
}

int Puzzle::RegisterTab(SPuz& piece, const Rect& rect, int side, int direction, Point anchor,
                        int kind) {
    // The size before the append is the new rectangle's index.
    const int shape = static_cast<int>(shapes.size());
    shapes.push_back(rect);
    AttachTab(piece, shape, side, direction, anchor, kind);
    return shape;
}

void Puzzle::AttachTab(SPuz& piece, int shape, int side, int direction, Point anchor, int kind) {
    PieceSide& s = piece.sides[side];
    s.shape = static_cast<std::int16_t>(shape);
    s.tabDirection = static_cast<std::int8_t>(direction);
    s.shapeKind = static_cast<std::uint8_t>(kind);
    s.anchor = anchor;
    s.tab = shapes[shape];
    // Only an outward tab sticks out of the body; an inward one leaves the cell as it is.
    if (direction == kTabOut) piece.cell.Union(s.tab);
}

void Puzzle::SetJoined(SPuz& piece, int side) {
    SPuz* neighbour = Neighbour(piece, side);
    if (neighbour == nullptr) return;
    piece.joinedSides |= static_cast<std::uint8_t>(1u << side);
    neighbour->joinedSides |= static_cast<std::uint8_t>(1u << OppositeSide(side));
}

std::vector<int> Puzzle::GroupOf(int index) const {
    return CollectGroup(*this, index).members;
}

bool Puzzle::CheckSolved(bool restoring, SolvedListener* listener) {
    if (IsSolved()) return true;
    for (const SPuz& piece : pieces) {
        if (!piece.IsComplete()) return false;
    }
    // The solved mark is set before the listener is called, so a further check made from there
    // returns at once and does not notify again.
    state |= kPuzzleSolved;
    if (completionDate == 0) completionDate = TodayNumber();
    if (listener != nullptr) listener->PuzzleSolved(restoring);
    return true;
}

}  // namespace pw::puzzle
