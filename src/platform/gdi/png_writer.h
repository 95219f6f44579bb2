// Writes a surface as a PNG picture (8-bit RGB), for screenshots in tests
// and tools.
#pragma once

#include "platform/gdi/surface.h"

namespace win {

bool WriteSurfacePng(const Surface& surface, const char* path);

}  // namespace win
