// The copies that read a BmpMem or a DC, and the pattern fill. Each copy
// from a bitmap without a context lends it a temporary one and returns it.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class BmpMem;
class Brush;
class DC;

// Block copy of src (default: the bitmap's GetRect, so its origin applies)
// to (x, y) with src's size.
void Copy(DC& dest, int x, int y, BmpMem& bitmap, const Rect* src = nullptr,
          win::DWORD rop = win::SRCCOPY);
// Stretching copy; default destination (0, 0, dest width, dest height),
// default source (0, 0, w, h) of the bitmap.
void StretchCopy(DC& dest, const Rect* destRect, BmpMem& bitmap, const Rect* src = nullptr,
                 win::DWORD rop = win::SRCCOPY);
// Stretching copy between contexts in the colour-on-colour stretch mode;
// the default source is the whole source context.
void StretchCopyDC(DC& dest, const Rect& destRect, DC& source, const Rect* src = nullptr,
                   win::DWORD rop = win::SRCCOPY);
void StretchCopyDC(DC& dest, const Rect& destRect, BmpMem& source, const Rect* src = nullptr,
                   win::DWORD rop = win::SRCCOPY);
// Copies src of a bare bitmap handle to (x, y) through a temporary DCMem.
void CopyRaw(DC& dest, int x, int y, win::HBITMAP raw, const Rect& src,
             win::DWORD rop = win::SRCCOPY);
// Copies the whole source context to (x, y).
void CopyDC(DC& dest, int x, int y, DC& source);
// The pattern operation over r (default: the whole context) with brush
// selected for the time of the fill when one is given.
void PatFill(DC& dc, Brush* brush = nullptr, const Rect* r = nullptr,
             win::DWORD rop = win::PATCOPY);

}  // namespace pw::gfx
