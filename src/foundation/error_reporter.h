// The one place where the program's error boxes are shown. The foundation
// knows no window system: until a sink is installed from above (the window
// framework installs the message box), a box's caption and text are written
// to standard error and the box answers its default button. Tests capture
// the boxes (see error_capture.h).
#pragma once

#include "platform/kernel/message_box_style.h"
#include "platform/kernel/win_types.h"

namespace pw::foundation {

struct ErrorBox {
    win::HWND owner;
    const char* text;
    const char* caption;
    win::UINT type;
};

using ErrorSink = int (*)(const ErrorBox& box);
using OwnerSource = win::HWND (*)();

// Installs a sink (null restores the default, standard error) and answers
// the one it replaces.
ErrorSink SetErrorSink(ErrorSink sink);

// Installs the source of the owner used when a box is shown without one (the
// application's current main window); null means "no owner".
OwnerSource SetDefaultOwnerSource(OwnerSource source);

// Shows one box through the current sink and answers the button chosen.
int ShowErrorBox(win::HWND owner, const char* text, const char* caption, win::UINT type);

// The owner a box without an explicit one gets.
win::HWND DefaultOwner();

// Shows "Memory allocation failed" and ends the program with exit code -1.
[[noreturn]] void OutOfMemory();

// Makes OutOfMemory the handler of failed allocations by operator new.
void InstallOutOfMemoryHandler();

}  // namespace pw::foundation
