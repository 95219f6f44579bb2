// The command ids of the play interface that the table, the controller and the
// pieces answer.
#pragma once

#include "play/layer_namespace.h"

namespace pw::play {

inline constexpr int kCommandHint = 1102;            // join one more pair of pieces
inline constexpr int kCommandScatter = 1103;         // scatter the loose pieces again
inline constexpr int kCommandPreview = 1104;         // show or hide the preview
inline constexpr int kCommandBoard = 1125;           // hide or show the board
inline constexpr int kCommandPin = 1126;             // pin the piece's group
inline constexpr int kCommandUnpin = 1127;           // unpin it
inline constexpr int kCommandFreshMouseMove = 1136;  // the system sends a fresh mouse move
inline constexpr int kCommandShowNeighbour = 1203;
inline constexpr int kCommandTurnLeft = 2000;   // three quarter turns
inline constexpr int kCommandTurnRight = 2001;  // one quarter turn
inline constexpr int kCommandReveal = 2002;     // bring the covered pieces up

}  // namespace pw::play
