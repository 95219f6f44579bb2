// MaskPainter: black or white rectangles in a mask atlas, written straight into the
// pixel memory of a direct surface and through the drawing context otherwise.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"
#include "puzzle/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
class BmpBufDIB;
}  // namespace pw::gfx

namespace pw::puzzle {

class MaskPainter {
  public:
    // mask must have its bitmap and context (BmpBuf::IsComplete).
    explicit MaskPainter(BmpBuf& mask);

    // Parts outside the atlas are left out.
    void Paint(int x, int y, int w, int h, bool black);

  private:
    static void FillRow(std::uint8_t* p, int count, std::uint32_t value, int bytes);

    win::HDC dc_;
    BmpBufDIB* pixels_;
    std::uint32_t black_;
    std::uint32_t white_;
};

}  // namespace pw::puzzle
