// The ternary raster codes the library uses beyond the ones the platform names
// (SRCCOPY, SRCAND, ...). Pattern, source and destination are combined bit by bit.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::gfx {

// Destination AND (pattern OR source): the source's black pixels take the pattern's black
// ones, its white pixels leave the destination alone.
inline constexpr win::DWORD kRopDestAndPatternOrSource = 0x00A803A9;
// Destination AND pattern: a checker pattern blackens every other pixel.
inline constexpr win::DWORD kRopDestAndPattern = 0x00A000C9;
// Where the pattern is 1 the destination stays, where it is 0 the source is copied.
inline constexpr win::DWORD kRopPatternKeepsDest = 0x00AC0744;

}  // namespace pw::gfx
