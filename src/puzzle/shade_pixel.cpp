/*
 * Scales the colour channels by a light intensity, brightens dark results once the intensity
 * reaches 128, then caps them and packs them again.
 */
#include "puzzle/shade_pixel.h"

#include <algorithm>
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

win::COLORREF ShadePixel(win::COLORREF colour, int intensity) {
    int channels[3] = {win::GetRValue(colour), win::GetGValue(colour), win::GetBValue(colour)};
    for (int& c : channels)
        c = (intensity * c) >> 7;
    if (intensity >= 128) {
        // Black at intensity 200 gives a lift of 300, so each channel rises by 100.
        const int lift = 3 * (intensity / 2) - (channels[0] + channels[1] + channels[2]);
        if (lift > 0) {
            for (int& c : channels)
                c += lift / 3;
        }
    }
    // The cap must come before the cast to BYTE: 255 at intensity 255 scales to 508, which would
    // wrap to 252.
    for (int& c : channels)
        c = std::min(c, 255);
    return win::RGB(static_cast<win::BYTE>(channels[0]), static_cast<win::BYTE>(channels[1]),
                    static_cast<win::BYTE>(channels[2]));
}

}  // namespace pw::puzzle
