// The English dictionary the tools take the texts of errors from, so that a
// tool shows an error in the words the game would use.
#pragma once

#include <string>

// Loads pweng.dix from beside the tool, else the one the build staged, and
// makes it the process's dictionary. Answers the file loaded, or the empty
// text when there is none (errors then read "Error #N").
std::string LoadToolDictionary();
