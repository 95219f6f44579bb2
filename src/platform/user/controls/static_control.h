// The "Static" class: text labels (left, centred, right, simple), icons,
// filled rectangles, frames and etched lines. Clicks fall through to the
// parent unless SS_NOTIFY asks for STN_CLICKED.
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_structs.h"

namespace win {

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace win
