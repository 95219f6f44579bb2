// Where on the screen a window may draw: its rectangle, cut to every
// ancestor's client area and minus the windows that cover it.
#pragma once

#include "platform/gdi/region.h"
#include "platform/user/window_object.h"

namespace win {

struct VisibleRegionOptions {
    bool whole_window = false;  // the window rectangle instead of the client area
    bool clip_children = false;
    bool clip_siblings = false;  // also for a child without WS_CLIPSIBLINGS
};

// Screen coordinates; empty for a window that is not shown.
Region VisibleRegion(HWND hwnd, const VisibleRegionOptions& options);
// The options a window's own styles ask for.
VisibleRegionOptions StyleClipping(const Window& w, bool whole_window);
// Shown and not minimised.
bool OnScreen(const Window& w);

}  // namespace win
