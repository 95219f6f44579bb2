// One observer hears of every message or dialog box the person is shown, scripted or
// the platform's own, with the box's text as it reads on the screen (the script's
// texts, without its markup). The program's state notes them this way.
#pragma once

#include <functional>
#include <string_view>

#include "platform/user/message_box.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// The text is in the boxes' own code page (Windows-1252).
using ShownBoxObserver = std::function<void(std::string_view text)>;

// Installs the observer (an empty one hears nothing) and answers the one it replaces.
ShownBoxObserver SetShownBoxObserver(ShownBoxObserver observer);

// Tells the observer of a box being shown.
void NoteShownBox(std::string_view text);

// The platform's message box, noted as shown.
int ShowPlatformBox(win::HWND owner, const char* text, const char* caption, win::UINT type);

}  // namespace pw::ui
