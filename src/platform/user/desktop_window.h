// The desktop window: the whole screen behind every top-level window,
// painted in the desktop colour.
#pragma once

#include "platform/user/window_object.h"

namespace win {

WindowClass* DesktopClass();

}  // namespace win
