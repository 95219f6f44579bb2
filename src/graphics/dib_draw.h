// Drawing a Dib onto a drawing context, unscaled or stretched, with its
// palette. Source rectangles are in picture coordinates, y from the top.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;
class Dib;

// Draws the source rectangle of d (default: the whole picture) at (x, y).
void DrawDib(Dib& d, DC& c, int x, int y, const Rect* source = nullptr,
             win::DWORD rop = win::SRCCOPY);
// Draws the source rectangle of d stretched into destination, deleting the
// rows and columns that shrinking eliminates.
void StretchDib(Dib& d, DC& c, const Rect& destination, const Rect* source = nullptr,
                win::DWORD rop = win::SRCCOPY);
// The whole picture stretched into (x, y, w, h), a plain copy.
void StretchDibTo(Dib& d, DC& c, int x, int y, int w, int h);

}  // namespace pw::gfx
