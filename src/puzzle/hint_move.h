// HintMove: the help command that joins one more pair of pieces for the player. The
// first hint of a game lays the corner piece unturned on the board; every later one
// moves the smaller of two neighbouring groups against the other and joins them.
#pragma once

#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class PieceMoves;
struct MoveOutcome;

// Where the board puts a piece's picture: 2 pixels inside the board's corner.
constexpr int kBoardInset = 2;

// Answers whether anything was done; outcome (optional) tells what the turns on the
// way showed.
bool HintMove(PieceMoves& moves, MoveOutcome* outcome = nullptr);

}  // namespace pw::puzzle
