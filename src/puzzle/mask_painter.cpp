/*
 * Fills rectangles of a mask bitmap with black or white. Paint writes straight into the pixels
 * when the bitmap offers a direct surface and goes through GDI when it does not; the packed
 * colours are worked out once, in the constructor. The painter keeps a borrowed context and
 * surface, so the mask must outlive it.
 */
#include "puzzle/mask_painter.h"

#include <algorithm>
#include <cstring>

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/pack_colour.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

MaskPainter::MaskPainter(BmpBuf& mask)
    : dc_(mask.Context()->Handle()),
      pixels_(DirectSurface(&mask)),
      black_(PackColour(0, 0, 0)),
      white_(PackColour(255, 255, 255)) {}

void MaskPainter::Paint(int x, int y, int w, int h, bool black) {
    if (pixels_ == nullptr) {
        win::PatBlt(dc_, x, y, w, h, black ? win::BLACKNESS : win::WHITENESS);
        return;
    }
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // Measured from the unclipped x: a rectangle at -5, 20 wide, covers pixels 0 to 14. One wholly
    // outside gives an empty range, and nothing is written.
    const int right = std::min(x + w, pixels_->Width());
    const int bottom = std::min(y + h, pixels_->Rows());
    const std::uint32_t value = black ? black_ : white_;
    const int bytes = pixels_->BytesPerPixel();
    for (int row = top; row < bottom; ++row) {
        FillRow(pixels_->PixelAt(left, row), right - left, value, bytes);
    }
}

void MaskPainter::FillRow(std::uint8_t* p, int count, std::uint32_t value, int bytes) {
    if (bytes == 4) {
        // A fixed-size copy per pixel, which the compiler turns into plain stores.
        for (int i = 0; i < count; ++i, p += 4)
            std::memcpy(p, &value, 4);
        return;
    }
    for (int i = 0; i < count; ++i, p += bytes)
        StorePixel(p, value, bytes);
}

}  // namespace pw::puzzle
