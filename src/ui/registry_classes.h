// What the registry says about document classes: the program that opens a file class
// and the current version of a registered class. Each class is looked up under the
// classes root, else under "SOFTWARE\Classes\" of the current user; failures answer
// empty texts and 0.
#pragma once

#include "foundation/vstring.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// The command of the class's "shell\open\command", without its "%1" placeholders and
// trimmed; with fullCommand false only the drive and folder of the program it names.
VString AssociatedProgram(const char* fileClass, bool fullCommand);

// The number in the class's "CurVersion"; 0 when there is none.
int ClassCurrentVersion(const char* progId);

}  // namespace pw::ui
