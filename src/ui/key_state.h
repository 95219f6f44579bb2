// KeyState: which modifier keys (and mouse buttons) are down while the current
// message is handled, as the bits the key and mouse events carry.
#pragma once

#include "platform/kernel/win_types.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

inline constexpr win::DWORD kKeyStateCtrl = 0x01;
inline constexpr win::DWORD kKeyStateShift = 0x02;
inline constexpr win::DWORD kKeyStateAlt = 0x04;
inline constexpr win::DWORD kKeyStateLeftButton = 0x100;
inline constexpr win::DWORD kKeyStateRightButton = 0x200;
inline constexpr win::DWORD kKeyStateMiddleButton = 0x400;

// Ctrl, Shift and Alt; with withButtons also the three mouse buttons.
win::DWORD KeyState(bool withButtons);

}  // namespace pw::ui
