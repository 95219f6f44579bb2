/*
 * Checks how ShadePixel darkens or lightens a colour around the neutral intensity 128, using a
 * table of exact results that covers rounding, the lift of dark colours and the upper limit.
 */
#include "puzzle/shade_pixel.h"

#include <gtest/gtest.h>

using namespace pw::puzzle;

namespace {

struct ShadeCase {
    win::COLORREF colour;
    int intensity;
    win::COLORREF shaded;
};

// The rows fit scaling by intensity / 128 followed by an equal lift. RGB(10, 20, 30) at 160 scales
// to 12, 25 and 37; the sum should reach 192 * 160 / 128 = 240, so each channel gains 55.
TEST(ShadePixelTest, DarkensBelowAndLiftsAbove128) {
    const ShadeCase cases[] = {
        {win::RGB(0, 0, 0), 255, win::RGB(127, 127, 127)},
        {win::RGB(255, 255, 255), 64, win::RGB(127, 127, 127)},
        // 128 keeps a colour whose channel sum is at least 192 ...
        {win::RGB(100, 60, 40), 128, win::RGB(100, 60, 40)},
        {win::RGB(192, 0, 0), 128, win::RGB(192, 0, 0)},
        // ... and lifts darker ones until the sum reaches 192.
        {win::RGB(0, 0, 0), 128, win::RGB(64, 64, 64)},
        {win::RGB(30, 0, 0), 128, win::RGB(84, 54, 54)},
        {win::RGB(0, 0, 0), 192, win::RGB(96, 96, 96)},
        {win::RGB(10, 20, 30), 160, win::RGB(67, 80, 92)},
        {win::RGB(200, 100, 50), 64, win::RGB(100, 50, 25)},
        {win::RGB(200, 100, 50), 0, win::RGB(0, 0, 0)},
        // Channels are limited to 255.
        {win::RGB(200, 200, 200), 192, win::RGB(255, 255, 255)},
        {win::RGB(255, 128, 0), 256, win::RGB(255, 255, 0)},
    };
    for (const ShadeCase& c : cases) {
        EXPECT_EQ(ShadePixel(c.colour, c.intensity), c.shaded)
            << std::hex << c.colour << " at " << std::dec << c.intensity;
    }
}

}  // namespace
