// The folders that earlier gift packages left in the temporary folder: a
// package unpacks the program, its puzzle, a texture, the sounds and the
// dictionaries into a folder named "sfx..." and starts the program there.
//
// Only folders that hold nothing but such files are emptied and removed; a
// folder or file that is a symbolic link is never followed, and the
// program's own folder is never touched.
#pragma once

#include "app/layer_namespace.h"

namespace pw::app {

// Whether the file name (name and extension, any letter case) is one that a
// gift package unpacks.
bool IsGiftPackageFile(const char* name);

// Cleans the folders below tempFolder whose names begin with "sfx" and have no
// extension, except programFolder (nothing at all without one). Deletions and
// removals the system refuses are skipped. Answers how many folders were removed.
int RemoveGiftLeftovers(const char* tempFolder, const char* programFolder);
// The same for the system's temporary folder and the running program.
int RemoveGiftLeftovers();

}  // namespace pw::app
