// The real screen through SDL2: a full-screen window (or a window of the
// given size), the screen surface converted to 32 bits when presented, and
// the real keyboard, mouse, focus, audio and clipboard.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace win {

// False in a build without a screen (SDL2 left out).
bool SdlBackendBuiltIn();
// Null when SDL2 is not built in or no display can be opened (a driver that
// shows nothing counts as none unless asked for, see sdl_video_driver.h).
// width 0: the whole display in full-screen mode.
std::unique_ptr<Backend> MakeSdlBackend(int width, int height);

}  // namespace win
