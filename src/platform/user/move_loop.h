// The interactive move and sizing of a window with the mouse (SC_MOVE,
// SC_SIZE).
#pragma once

#include "platform/user/window_object.h"

namespace win {

// Sizing edges (the low bits of SC_SIZE and wParam of WM_SIZING).
inline constexpr WPARAM WMSZ_LEFT = 1;
inline constexpr WPARAM WMSZ_RIGHT = 2;
inline constexpr WPARAM WMSZ_TOP = 3;
inline constexpr WPARAM WMSZ_TOPLEFT = 4;
inline constexpr WPARAM WMSZ_TOPRIGHT = 5;
inline constexpr WPARAM WMSZ_BOTTOM = 6;
inline constexpr WPARAM WMSZ_BOTTOMLEFT = 7;
inline constexpr WPARAM WMSZ_BOTTOMRIGHT = 8;

// Follows the pointer until the left button is released (Escape puts the
// window back). Returns at once when the button is not down.
void RunMoveLoop(HWND hwnd, POINT start_screen);
// The same, moving the given edge (WMSZ_*) of the window.
void RunSizeLoop(HWND hwnd, WPARAM edge, POINT start_screen);

}  // namespace win
