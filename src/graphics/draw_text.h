// DrawText: the platform's formatted text output into a Rect.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/text.h"

namespace pw::gfx {

class DC;

// Draws the zero-terminated text into r with the platform's DT_ format
// flags. With DT_CALCRECT nothing is drawn: a zero-sized r first becomes
// 1 x 1, and the measured rectangle is written back into r. Answers the
// height of the text.
int DrawText(DC& dc, const char* text, Rect& r, win::UINT format);

}  // namespace pw::gfx
