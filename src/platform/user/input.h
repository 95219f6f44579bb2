// Focus, activation, capture, the cursor and the keyboard state.
#pragma once

#include "platform/backend/virtual_keys.h"
#include "platform/user/user_constants.h"
#include "platform/user/user_structs.h"

namespace win {

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// Answers the new display count; the cursor shows while it is >= 0.
int ShowCursor(BOOL show);
BOOL GetCursorPos(LPPOINT out);
// Moves the real pointer; a WM_MOUSEMOVE follows.
BOOL SetCursorPos(int x, int y);
// Null frees the cursor.
BOOL ClipCursor(const RECT* rect);
BOOL GetClipCursor(LPRECT out);
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT milliseconds);
BOOL SwapMouseButton(BOOL swap);

SHORT GetKeyState(int vk);
SHORT GetAsyncKeyState(int vk);
BOOL GetKeyboardState(BYTE* state);
BOOL SetKeyboardState(const BYTE* state);
UINT MapVirtualKeyA(UINT code, UINT map_type);

}  // namespace win
