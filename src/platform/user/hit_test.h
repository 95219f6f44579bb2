// Which window is under a screen point, as the pointer sees it: the deepest
// shown window there, except that a window of this thread answering
// WM_NCHITTEST with HTTRANSPARENT lets the point through to the window
// beneath it (its next sibling below, then its parent).
#pragma once

#include "platform/user/user_constants.h"
#include "platform/user/user_structs.h"

namespace win {

struct PointHit {
    HWND hwnd = nullptr;  // the desktop when no window takes the point
    int hit = HTNOWHERE;
    bool hit_known = false;  // the window was asked (windows of other threads are not)
};

PointHit HitWindowAt(POINT screen);

}  // namespace win
