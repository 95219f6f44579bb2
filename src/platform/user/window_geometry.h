// Placement helpers shared by creation, SetWindowPos and ShowWindow.
#pragma once

#include "platform/user/window_object.h"

namespace win {

// The limits before the window's procedure adjusts them: the screen (or
// the parent's client area) plus the frame, and the system minimum.
MINMAXINFO DefaultMinMaxInfo(HWND hwnd);
// The client area's top-left corner in the parent's client coordinates
// (what WM_MOVE reports).
POINT ClientPosInParent(const Window& w);
// SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED.
WPARAM SizeKind(const Window& w);
// WM_WINDOWPOSCHANGED default processing: WM_MOVE and WM_SIZE.
void ReportPositionChange(HWND hwnd, const WINDOWPOS& pos);
// WM_WINDOWPOSCHANGING default processing: the tracking size limits.
void ApplyTrackLimits(HWND hwnd, WINDOWPOS& pos);

}  // namespace win
