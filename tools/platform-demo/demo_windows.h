// The demo's windows: a main window covering the screen, on which an
// XOR-drawn rectangle follows the mouse, and a captioned pop-up holding a
// button, an edit field and a clock label driven by a timer. Everything the
// windows receive that a test may check is printed on standard output, one
// event a line.
#pragma once

#include <string>

#include "platform/user/user.h"

namespace demo {

struct DemoWindows {
    win::HWND main = nullptr;
    win::HWND popup = nullptr;
    win::HWND button = nullptr;
    win::HWND edit = nullptr;
    win::HWND clock = nullptr;
};

inline constexpr int kButtonId = 101;
inline constexpr int kEditId = 102;
inline constexpr int kClockId = 103;

// Registers the classes and makes the windows; false when that fails.
bool CreateDemoWindows(DemoWindows& windows);
// The windows made by CreateDemoWindows.
const DemoWindows& Windows();

// Prints one event line and flushes it.
void Report(const std::string& line);
// The part of the main window that the smoke test watches for the XOR mark.
inline constexpr win::RECT kWatchedArea{440, 300, 600, 420};

// Prints the screen position of the button and the edit field and the
// fingerprints of both and of the watched area, after the given label.
void ReportState(const std::string& label);

}  // namespace demo
