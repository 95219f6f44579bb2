// Bitmaps drawn through a mask: the classic two-pass transparent copy. The
// mask is black where the image is and white where it is not; it is ANDed
// onto the destination, then the image, black outside its shape, is XORed.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class BmpMem;
class DC;

// The mask rectangle of the bitmap to (x, y) with AND, then the image
// rectangle to (x, y) with XOR.
void MaskedPair(DC& dc, int x, int y, win::HBITMAP bitmap, const Rect& image, const Rect& mask);
// The bitmap's left half (w / 2 pixels, rounded down) is the image, the
// half that follows it the mask.
void MaskedHalves(DC& dc, int x, int y, BmpMem& bitmap);
// The mask lies directly below the image (same size). The image is
// blackened outside its shape in a temporary bitmap first, so images whose
// background is not black work too.
void MaskedBelow(DC& dc, int x, int y, BmpMem& bitmap, const Rect& image);

}  // namespace pw::gfx
