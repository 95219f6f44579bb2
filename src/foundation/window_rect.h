// Rectangles of the screen and of windows, as Rect values.
#pragma once

#include "foundation/rect.h"
#include "platform/kernel/win_types.h"

namespace pw::foundation {

// The whole screen: (0, 0, screen width, screen height).
Rect ScreenRect();

// The window's outer rectangle in screen coordinates, or, with inParent, in
// the client coordinates of its parent (screen coordinates when it has none).
Rect WindowRect(win::HWND window, bool inParent = false);

// The client area: at (0, 0) in its own coordinates, or, with inScreen, in
// screen coordinates.
Rect ClientRect(win::HWND window, bool inScreen = false);

}  // namespace pw::foundation
