// ProgramFolder: the folder of the running program, where it finds the files
// that lie beside it (dictionary, puzzle, textures, sounds, help).
#pragma once

#include "foundation/vstring.h"

namespace pw::foundation {

// The drive and folder of the program's own file; empty when the system
// cannot name that file.
VString ProgramFolder();

}  // namespace pw::foundation
