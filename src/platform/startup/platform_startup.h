// Starting and stopping the platform: the backend chosen from the command
// line, the display format, and the window system's state.
//
// Options (taken out of argv): --headless (no real screen; tests and CI),
// --window WxH (a window instead of the full screen), --depth 32|16|8|4
// (the simulated display depth), --screen WxH (headless screen size).
#pragma once

#include <memory>

#include "platform/backend/backend.h"
#include "platform/kernel/win_types.h"

namespace win {

struct PlatformOptions {
    bool headless = false;
    int window_width = 0;  // 0: full screen
    int window_height = 0;
    int depth = 32;
    int headless_width = 1024;
    int headless_height = 768;
};

// Parses and removes the platform's options; false (with a message on
// stderr) for a malformed one.
bool ParsePlatformOptions(int& argc, char** argv, PlatformOptions& options);
// Parses the options and starts the chosen backend: the headless one when
// asked for, else the first real screen of the backend list. FALSE (with a
// message on stderr: a bad option, or "No screen available") when it cannot
// start; the program then ends with a non-zero exit code.
BOOL PlatformStartup(int& argc, char** argv);
BOOL PlatformStartupWith(const PlatformOptions& options);
// Starts with a given backend (tests).
BOOL PlatformStartupOn(std::unique_ptr<Backend> backend, int depth);
// Destroys every window and forgets all window-system state; the backend
// goes and the real clock comes back.
void PlatformShutdown();

}  // namespace win
