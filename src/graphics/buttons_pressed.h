// ButtonsPressed: lets animations that run in sequence stop early.
#pragma once
#include "graphics/layer_namespace.h"

namespace pw::gfx {

// True when the left or the right mouse button is down now and was pressed
// since the previous query.
bool ButtonsPressed();

}  // namespace pw::gfx
