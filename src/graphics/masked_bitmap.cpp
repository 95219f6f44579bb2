#include "graphics/masked_bitmap.h"

#include "graphics/bmp_copy.h"
#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// Destination AND NOT source.
constexpr win::DWORD kEraseOutsideShape = 0x00220326;

}  // namespace

void MaskedPair(DC& dc, int x, int y, win::HBITMAP bitmap, const Rect& image, const Rect& mask) {
    CopyRaw(dc, x, y, bitmap, mask, win::SRCAND);
    CopyRaw(dc, x, y, bitmap, image, win::SRCINVERT);
}

// Through the BmpMem, so that a bitmap that already has its own context
// (a created one) is copied from there instead of being selected twice.
void MaskedHalves(DC& dc, int x, int y, BmpMem& bitmap) {
    const int half = bitmap.Width() / 2;
    const Rect image = MakeRect(0, 0, half, bitmap.Height());
    const Rect mask = MakeRect(half, 0, half, bitmap.Height());
    Copy(dc, x, y, bitmap, &mask, win::SRCAND);
    Copy(dc, x, y, bitmap, &image, win::SRCINVERT);
}

void MaskedBelow(DC& dc, int x, int y, BmpMem& bitmap, const Rect& image) {
    if (image.IsEmpty()) return;  // a zero size would ask for a context-sized bitmap
    BmpMem shape(dc, image.width, image.height);
    if (!shape.HasDC()) return;
    DCMem& scratch = *shape.Context();
    const Rect mask = MakeRect(image.x, image.y + image.height, image.width, image.height);
    Copy(dc, x, y, bitmap, &mask, win::SRCAND);
    Copy(scratch, 0, 0, bitmap, &image, win::SRCCOPY);
    Copy(scratch, 0, 0, bitmap, &mask, kEraseOutsideShape);
    Copy(dc, x, y, shape, nullptr, win::SRCINVERT);
}

}  // namespace pw::gfx
