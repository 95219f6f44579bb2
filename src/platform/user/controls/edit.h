// The "Edit" class: a single-line field with caret, selection by mouse and
// Shift+keys, Home/End, Backspace/Delete, Ctrl+C/X/V/A (and Ctrl+Insert,
// Shift+Insert, Shift+Delete), a text limit, password, read-only, digits
// only, centred and right alignment, and a basic multi-line mode (lines
// broken at "\r\n", no word wrap).
//
// Notifications to the parent: EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE and
// EN_CHANGE after every change of the text (typing, pasting, WM_SETTEXT of a
// single-line field, EM_REPLACESEL), EN_MAXTEXT when typing hits the limit.
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_structs.h"

namespace win {

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace win
