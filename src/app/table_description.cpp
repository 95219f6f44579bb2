/*
 * Copies the table's current state into the dump's structure, reading the controller for the
 * score, clock and puzzle and the interaction for a piece being dragged. Each piece is described
 * from its own fields plus its group, which the puzzle works out.
 */
#include "app/table_description.h"

#include <algorithm>

#include "play/puz.h"
#include "play/wpuz.h"

namespace pw::app {

namespace {

// A group is named by its smallest piece index.
int GroupOf(const Puzzle& puzzle, const SPuz& piece) {
    // The list must not be empty, because the result of min_element is dereferenced. Pieces 7, 3
    // and 9 joined together all report group 3.
    const std::vector<int> group = puzzle.GroupOf(piece.index);
    return *std::min_element(group.begin(), group.end());
}

PieceState DescribePiece(const Puzzle& puzzle, const SPuz& piece) {
    PieceState state;
    state.index = piece.index;
    state.body = MakeRect(piece.bodyTablePosition.x, piece.bodyTablePosition.y, piece.body.width,
                          piece.body.height);
    state.rotation = piece.rotation;
    state.group = GroupOf(puzzle, piece);
    state.depth = piece.stackingPosition;
    for (int side = 0; side < kSideCount; ++side)
        state.neighbours[static_cast<std::size_t>(side)] = piece.sides[side].neighbour;
    state.joined = piece.joinedSides;
    state.pinned = (piece.flags & kPiecePinned) != 0;
    return state;
}

// Where the pointer holds the dragged piece: the grab point, moved as the piece moved.
Point HeldAt(const PieceInteraction& interaction, const SPuz& piece) {
    // With a grab point of (110, 60), taken when the piece lay at (100, 50), a piece now at (130,
    // 45) is held at (140, 55).
    const Point grab = interaction.GrabPoint();
    const Point from = interaction.GrabPosition();
    return Point{static_cast<std::int16_t>(grab.x + piece.bodyTablePosition.x - from.x),
                 static_cast<std::int16_t>(grab.y + piece.bodyTablePosition.y - from.y)};
}

}  // namespace

void DescribeTable(const WPuz& table, GameState& state) {
    const Puz* controller = table.Controller();
    // Without a controller the state keeps whatever the caller put in it.
    if (controller == nullptr) return;
    const Puzzle& puzzle = controller->GetPuzzle();
    state.solved = puzzle.IsSolved();
    state.score = controller->Score().Score();
    state.clockMs = controller->Score().Elapsed();
    state.rows = puzzle.gridRows[puzzle.chosenOption];
    state.cols = puzzle.gridColumns[puzzle.chosenOption];
    // Otherwise the board keeps the caller's value.
    if (controller->HasPieces() && table.BoardShown()) state.board = table.BoardRect();
    state.decodeUs = controller->DecodeMicroseconds();
    const PieceInteraction& interaction = table.Interaction();
    // Pieces are appended without clearing the list, so the caller passes a state that has none.
    // The loop must go by reference: the dragged piece is recognised by its address, which a copy
    // would not share.
    for (const SPuz& piece : puzzle.pieces) {
        PieceState described = DescribePiece(puzzle, piece);
        if (interaction.Dragged() == &piece) described.grab = HeldAt(interaction, piece);
        state.pieces.push_back(described);
    }
}

}  // namespace pw::app
