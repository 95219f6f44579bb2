// The "ScrollBar" class (SBS_HORZ, SBS_VERT): arrows, trough and thumb.
// It reports the user's actions to its parent with WM_HSCROLL / WM_VSCROLL
// (lParam: the scroll bar) and leaves moving the position to the parent,
// as the system's scroll bars do.
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_structs.h"

namespace win {

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// The scroll bar calls for scroll bar controls (SB_CTL); the bars of
// WS_HSCROLL / WS_VSCROLL windows are not drawn by this platform and answer 0.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, LPINT min, LPINT max);

}  // namespace win
