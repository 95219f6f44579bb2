// The minimal system menu: the standard commands and their enabled state.
#pragma once

#include "platform/user/window_object.h"

namespace win {

// False when the window's system menu greys the command out.
bool SystemCommandEnabled(HWND hwnd, WPARAM command);
void ForgetSystemMenu(HWND hwnd);

}  // namespace win
