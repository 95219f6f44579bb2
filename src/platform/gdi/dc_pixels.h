// Direct access to the pixels behind a drawing context, as DirectDraw's
// surface Lock gives it: a caller that composes a block itself (the drag
// sprite) writes straight into a window's part of the screen instead of
// building the block off-screen and copying it.
//
//     DCPixels pixels;
//     if (LockDCPixels(hdc, rect, &pixels)) {
//         ... write rows from pixels.first, stepping by pixels.row_step ...
//         UnlockDCPixels(hdc, rect);
//     }
#pragma once

#include <cstddef>

#include "platform/gdi/gdi.h"

namespace win {

struct DCPixels {
    BYTE* first = nullptr;        // the rectangle's top-left pixel
    std::ptrdiff_t row_step = 0;  // bytes from one row to the next one down
    int bits_per_pixel = 0;       // 8, 16, 24 or 32
    DWORD masks[3] = {0, 0, 0};   // red, green, blue (16 and 32 bits)
};

// Succeeds only when every pixel of `rect` (logical coordinates) may be drawn
// on (inside the visible region, the clip region and the surface) and the
// surface has whole bytes per pixel. A locked screen surface keeps the screen
// mutex until UnlockDCPixels, so no other thread draws in between.
BOOL LockDCPixels(HDC hdc, const RECT& rect, DCPixels* pixels);
// Reports `rect` (the locked one) as drawn, so that it is presented, and
// releases the lock.
void UnlockDCPixels(HDC hdc, const RECT& rect);

}  // namespace win
