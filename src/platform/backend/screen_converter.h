// Turns rectangles of the screen surface (any depth) into 32-bit
// 0xAARRGGBB pixels for a real display.
#pragma once

#include <vector>

#include "platform/gdi/surface.h"

namespace win {

class ScreenConverter {
  public:
    // Call once per present: indexed and 16-bit screens get a table of
    // every pixel value (their colours may have changed).
    void Prepare(const Surface& screen);
    // Writes the rectangle (cut to the screen) into `out`, a top-down
    // image of the screen's size with `out_stride` pixels per row.
    void Convert(const Surface& screen, const RECT& rect, DWORD* out, int out_stride);

  private:
    std::vector<DWORD> lookup_;
    std::vector<DWORD> row_;
};

}  // namespace win
