// The shell and process services: special folders, opening a document with the
// program the desktop associates with it, starting a program, and the system family.
#pragma once

#include "foundation/status.h"
#include "foundation/vstring.h"
#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class Window;

// The path of a shell special folder (win::CSIDL_...); on failure status gets
// kStatusNoSpecialFolder with the detail "Can't get path for <name>" and the answer is
// empty.
VString SpecialFolder(int folderId, const char* name, Status& status);

// Opens the document (or address) with its associated program and waits two seconds,
// so that the program can come up before the game goes on. On failure dictionary text
// 39, given the path, is shown in a warning box owned by window, with the program's
// name as caption, and the answer is false.
bool OpenDocument(const char* path, Window* window, int showCommand);

// Hands the document or address to the desktop's opener, showing nothing; false when
// the opener did not start.
bool ShellOpen(const char* target, Window* window, int showCommand);

// The warning of dictionary text 39 (the path could not be opened), owned by window.
void WarnCannotOpen(const char* path, Window* window);

// Starts the program of the command line (never through a shell) with the show state;
// its process id, or 0 when it cannot start.
win::DWORD RunProgram(const char* commandLine, int showCommand);

// Whether the system reports the NT platform family.
bool IsNTPlatform();

}  // namespace pw::ui
