// DescribeTable: the game on the table as the state dump shows it: the pieces,
// the score and the clock, the grid, the board and the time the picture took.
#pragma once

#include "app/game_state.h"
#include "app/layer_namespace.h"

namespace pw::play {
class WPuz;
}

namespace pw::app {

// Fills the game's part of state (the table rectangle, the sounds, the messages
// and the start-up time are the program's).
void DescribeTable(const WPuz& table, GameState& state);

}  // namespace pw::app
