// The SDL backend takes a driver that shows nothing (offscreen, dummy,
// evdev) only when SDL_VIDEODRIVER names it.
#include "platform/backend/sdl/sdl_video_driver.h"

#include <gtest/gtest.h>

namespace win {
namespace {

TEST(SdlVideoDriver, RefusesInvisibleDriversUnlessAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;  // SDL_VIDEODRIVER, null: not set
        bool accepted;
    };
    const Case cases[] = {
        {"x11", nullptr, true},
        {"wayland", nullptr, true},
        {"kmsdrm", "", true},
        {"x11", "offscreen", true},  // a real display is always welcome
        {"offscreen", nullptr, false},
        {"dummy", nullptr, false},
        {"evdev", nullptr, false},
        {"offscreen", "", false},
        {"offscreen", "dummy", false},
        {"dummy", "offscreenx", false},
        {"offscreen", "offscreen", true},
        {"offscreen", "OFFSCREEN", true},
        {"dummy", "x11,dummy", true},
        {"dummy", "wayland, dummy ", true},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AcceptVideoDriver(c.driver, c.requested), c.accepted)
            << c.driver << " with SDL_VIDEODRIVER=" << (c.requested ? c.requested : "(unset)");
    }
}

}  // namespace
}  // namespace win
