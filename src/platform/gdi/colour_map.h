// Colour matching beyond paint.h: the colours of pictures (bitmap contents,
// DIB colour tables) on a DC's surface.
#pragma once

#include "platform/gdi/dc.h"

namespace win {

// True for the 8-bit surfaces that share the palette display's system
// palette (the screen and compatible bitmaps).
bool IsPaletteDeviceSurface(const Surface& surface);
// The pixel value a picture's colour takes: on the palette display the
// nearest of the static colours and the DC's realised palette, elsewhere
// the surface's nearest value.
DWORD ImageColourToPixel(const DeviceContext& dc, COLORREF rgb);

}  // namespace win
