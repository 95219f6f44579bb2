// StartupFiles: the dictionary and the puzzle that lie in the program's
// folder, found once at start-up.
//
// The folder's files are taken in name order (the system lists them in no
// particular order) and their extensions compared without regard to case.
// The puzzle ("puz") is the last one. Of several dictionaries ("dix") the one
// of the language wins: its name (without extension) ends in the language
// code, as "pwcas.dix" does for "cas"; when none does, the last one.
#pragma once

#include <string>
#include <vector>

#include "app/layer_namespace.h"
#include "foundation/vstring.h"

namespace pw::app {

struct StartupFiles {
    VString dictionary;  // full names, empty when there is none
    VString puzzle;

    static StartupFiles Find(const char* folder, const char* language);
};

// The choice among file names that Find makes, on names alone: the index of
// the chosen name, or -1 when no name has the extension.
int ChooseLast(const std::vector<std::string>& names, const char* extension);
int ChooseDictionary(const std::vector<std::string>& names, const char* language);

}  // namespace pw::app
