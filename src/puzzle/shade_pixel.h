// ShadePixel: the bevel's light applied to one colour.
#pragma once

#include "platform/gdi/gdi.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

// Each channel c becomes (intensity x c) >> 7, so 128 keeps the colour and lower
// intensities darken it. From 128 up, dark colours are lifted as well, until their
// channel sum reaches about 3 x intensity / 2. Channels are limited to 255.
win::COLORREF ShadePixel(win::COLORREF colour, int intensity);

}  // namespace pw::puzzle
