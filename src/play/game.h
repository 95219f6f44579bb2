// The game on the table: what the program shell calls to make the main frame with
// its table background and puzzle controller and to open the puzzle found beside
// the program.
//
//     Application app(...);
//     WPuz* table = CreateGame(app, GameFiles{puzzlePath, programFolder});
//     app.Run();   // the application destroys the table, and with it the game
#pragma once

#include "foundation/vstring.h"
#include "play/layer_namespace.h"

namespace pw::ui {
class Application;
}

namespace pw::play {

class WPuz;

struct GameFiles {
    VString puzzle;          // the puzzle file; empty when none lies beside the program
    VString folder;          // the program's folder: textures and sounds
    VString packageVersion;  // the gift package's version ("/sfxv:"), empty when none
};

// Makes the table window (the application's main window, still hidden) with its
// table background (black, until a puzzle names its colours) and puzzle
// controller, and installs the table's pause lock and idle tick. Null (after an
// error box) when the window cannot be made.
WPuz* CreateTable(Application& app, const GameFiles& files);

// Opens the puzzle on the table. An opening that fails shows one error box and
// leaves an empty table that still works.
void OpenFirstPuzzle(WPuz& table, const char* path);

// CreateTable, the table shown without activating it, then OpenFirstPuzzle with
// files.puzzle.
WPuz* CreateGame(Application& app, const GameFiles& files);

}  // namespace pw::play
