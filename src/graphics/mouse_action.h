// The actions of a mouse event: how the window framework classifies each of the system's
// mouse messages. Buttons count left, right, middle; a press, double-click or release of
// a button and a drag with it are the first action of their row plus the button's place.
// The drag sprite follows a drag by these actions.
#pragma once

#include "graphics/layer_namespace.h"

namespace pw::gfx {

enum MouseAction : int {
    kMouseNone = 0,  // a release that the framework swallowed
    kMouseMove = 1,
    kMousePressLeft = 3,
    kMousePressRight = 4,
    kMousePressMiddle = 5,
    kMouseDoubleClickLeft = 6,
    kMouseDoubleClickRight = 7,
    kMouseDoubleClickMiddle = 8,
    kMouseReleaseLeft = 10,
    kMouseReleaseRight = 11,
    kMouseReleaseMiddle = 12,
    kMouseDragLeft = 13,
    kMouseDragRight = 14,
    kMouseDragMiddle = 15,
};

}  // namespace pw::gfx
