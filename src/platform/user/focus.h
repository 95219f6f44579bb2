// Activation and keyboard focus bookkeeping shared by the window calls.
#pragma once

#include "platform/user/window_object.h"

namespace win {

// Makes a top-level window the active one (null: none), with the
// WM_NCACTIVATE / WM_ACTIVATE / WM_ACTIVATEAPP sequence.
void ActivateWindow(HWND hwnd, WORD how);
// `hwnd` is going away or hiding: when it (or a descendant) is active or
// has the focus or capture, hand them on.
void HandOffFrom(HWND hwnd, bool destroying);
// The real screen gave or took our keyboard focus.
void ScreenFocusChanged(bool gained);
// True when the window can take activation (shown, enabled, not a
// WS_EX_NOACTIVATE window).
bool CanActivate(HWND hwnd);

}  // namespace win
