// GameState: what a test reads of a running game, in plain values, and its
// JSON form (the --dump-state file and the script's dump command):
//
//   {"solved":B,"score":N,"clock_ms":N,"rows":R,"cols":C,"table":[x,y,w,h],
//    "board":[x,y,w,h]|null,"sounds":["name",...],"messages":["box text",...],
//    "startup":{"decode_us":N,"playable_us":N},
//    "pieces":[{"index":i,"body":[x,y,w,h],"rotation":r,"group":g,"depth":d,
//               "neighbours":[l,t,r,b],"joined":mask,"pinned":B,"grab":[x,y]|null},...]}
//
// Texts are UTF-8. A neighbour of -1 is the picture's border.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/layer_namespace.h"
#include "foundation/rect.h"
#include "foundation/status.h"

namespace pw::app {

struct PieceState {
    int index = 0;
    Rect body{0, 0, 0, 0};  // where the piece lies on the table
    int rotation = 0;       // quarter turns
    int group = 0;
    int depth = 0;  // place in the stacking order, 0 at the top
    std::array<int, 4> neighbours{-1, -1, -1, -1};
    int joined = 0;  // bit s: side s is joined
    bool pinned = false;
    std::optional<Point> grab;  // where the pointer holds it, while it is carried
};

struct GameState {
    bool solved = false;
    std::int64_t score = 0;
    std::int64_t clockMs = 0;
    int rows = 0;
    int cols = 0;
    Rect table{0, 0, 0, 0};
    std::optional<Rect> board;
    std::vector<std::string> sounds;    // names of the sounds played, in order
    std::vector<std::string> messages;  // texts of the boxes shown, in order
    std::int64_t decodeUs = 0;          // decoding the puzzle's picture
    std::int64_t playableUs = 0;        // from the start until the table takes input
    std::vector<PieceState> pieces;
};

std::string GameStateJson(const GameState& state);
// Writes the JSON text (and a line end) to the file, replacing it.
Status SaveGameState(const char* path, const GameState& state);

}  // namespace pw::app
