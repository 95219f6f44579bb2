// Which of SDL's video drivers count as a screen. When no display can be
// reached, SDL falls back to drivers that draw into memory and show nothing
// (offscreen, dummy, evdev). The program takes such a driver only when the
// user names it in SDL_VIDEODRIVER; otherwise it has no screen.
#pragma once

#include <string_view>

namespace win {

// True for a driver that shows nothing on a display.
bool IsInvisibleVideoDriver(std::string_view driver);

// Whether the program may run on `driver`. `requested` is the value of
// SDL_VIDEODRIVER (null when it is not set): a comma-separated list of
// driver names.
bool AcceptVideoDriver(std::string_view driver, const char* requested);

}  // namespace win
