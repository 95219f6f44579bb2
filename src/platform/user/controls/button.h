// The "Button" class: push, default push, check boxes (two- and
// three-state, manual and automatic), radio buttons (manual and automatic),
// group boxes and owner-drawn buttons.
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_structs.h"

namespace win {

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace win
