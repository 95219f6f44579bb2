// The simulated display: its pixel format, size, and on the palette display
// the system palette (256 entries: 10 static colours at each end, the 236
// between them filled by RealizePalette).
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/surface.h"

namespace win {

inline constexpr int kSystemPaletteSize = 256;
inline constexpr int kStaticColours = 20;

int DisplayBits();
bool PaletteDisplay();
int DisplayWidth();
int DisplayHeight();
SurfaceFormat DisplayFormat();
// The colour table device surfaces share: the system palette on the palette
// display, the 16 fixed colours on the 16-colour display, null otherwise.
std::shared_ptr<ColourTable> DisplayColours();
// A bitmap surface in the display's format (compatible bitmaps).
std::shared_ptr<Surface> CreateDisplaySurface(int width, int height);
// The colours every DC can show without a palette: the 20 static colours
// (palette display) or the 16 fixed colours (16-colour display), as
// system palette indices and entries.
const std::vector<PALETTEENTRY>& DefaultPaletteEntries();
// The 20 static colours of the palette display (the stock default palette).
const std::vector<PALETTEENTRY>& StaticColourEntries();
// System palette index of default palette entry i.
int DefaultPaletteIndex(int i);
// First and one-past-last free index of the system palette.
inline constexpr int kFirstFreeIndex = 10;
inline constexpr int kLastFreeIndex = 246;

}  // namespace win
