// What the demo reports about the screen: a fingerprint of a window's pixels
// (so that a test can tell that something changed there) and screenshots.
#pragma once

#include <cstdint>
#include <string>

#include "platform/user/user.h"

namespace demo {

// FNV-1a over the screen pixels of a rectangle (screen coordinates).
std::uint32_t ScreenFingerprint(const win::RECT& area);
// The same over the window's client area.
std::uint32_t ClientFingerprint(win::HWND hwnd);
// Writes the whole screen as a PNG file.
bool SaveScreen(const std::string& path);

}  // namespace demo
