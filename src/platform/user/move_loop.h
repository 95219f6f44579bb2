// The interactive move of a window with the mouse (SC_MOVE).
#pragma once

#include "platform/user/window_object.h"

namespace win {

// Follows the pointer until the left button is released (Escape puts the
// window back). Returns at once when the button is not down.
void RunMoveLoop(HWND hwnd, POINT start_screen);

}  // namespace win
