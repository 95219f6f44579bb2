// The last steps of a window's life, shared with failed creations.
#pragma once

#include "platform/user/window_object.h"

namespace win {

// Sends WM_NCDESTROY to the window's descendants and then the window,
// and forgets them (timers, posted messages, records).
void FinishDestruction(HWND hwnd);
// Destroys every window (the platform is shutting down or a test ends).
void DestroyAllWindows();

}  // namespace win
