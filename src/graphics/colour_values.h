// Colour values that mean more than their red, green and blue bytes.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::gfx {

// Added to a colour: asks for the nearest colour of the palette selected into the context.
inline constexpr win::COLORREF kNearestPaletteColour = 0x02000000;
// The red, green and blue bytes of a colour, without kNearestPaletteColour.
inline constexpr win::COLORREF kColourChannels = 0x00FFFFFF;
// No colour: a table of one colour has no second one, a puzzle may have no frame colour.
inline constexpr win::COLORREF kNoColour = 0xFFFFFFFF;

}  // namespace pw::gfx
