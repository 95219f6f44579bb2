// System palette bookkeeping of the palette display.
#pragma once

#include "platform/gdi/gdi.h"

namespace win {

// Called after RealizePalette or AnimatePalette changed the system palette
// (the window system turns it into its palette-changed notification).
using SystemPaletteListener = void (*)();
void SetSystemPaletteListener(SystemPaletteListener listener);

}  // namespace win
