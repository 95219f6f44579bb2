// DataFolder: where the game's data files (puzzle, dictionaries, sounds,
// textures, help) lie. A staged build and a gift package keep them beside
// the program; an installed program (bin/piecewrangler) finds them in
// share/piecewrangler of the same installation, whatever folder it was
// started from.
//
//     VString data = DataFolder(programFolder);   // then look for files there
#pragma once

#include "app/layer_namespace.h"
#include "foundation/vstring.h"

namespace pw::app {

// The installed data folder, relative to the program's folder.
inline constexpr char kInstalledDataFolder[] = "../share/piecewrangler";

// The program's folder when it holds a puzzle or a dictionary; otherwise the
// installed data folder when it exists (as "<parent of the program's
// folder>/share/piecewrangler"); otherwise the program's folder.
VString DataFolder(const char* programFolder);

}  // namespace pw::app
