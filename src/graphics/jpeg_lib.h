// The system's libjpeg, included once for this layer. Its configuration
// header defines TRUE and FALSE as macros, which would hide the platform's
// constants of the same names; they are removed again here, and our code
// uses kJpegTrue and kJpegFalse.
#pragma once

#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>
#include "graphics/layer_namespace.h"

namespace pw::gfx {

#undef TRUE
#undef FALSE

inline constexpr boolean kJpegTrue = 1;
inline constexpr boolean kJpegFalse = 0;

}  // namespace pw::gfx
