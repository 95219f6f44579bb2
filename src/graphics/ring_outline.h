// Nested one-pixel rectangle outlines in whatever pen the context holds;
// shared by Rings and the bevel's black frame.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

// For i = 0 .. n - 1 the closed outline of area shrunk by i on every side.
void DrawRingOutlines(win::HDC dc, const win::RECT& area, int n);

}  // namespace pw::gfx
