// Dialog navigation and the dialog item helpers.
//
// The controls of a dialog are its child windows in z-order (GetWindow with
// GW_CHILD, then GW_HWNDNEXT), which is their order of creation; that order
// is the tab order. A group runs
// from a control with WS_GROUP up to the next one.
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_structs.h"

namespace win {

// Handles a message meant for the dialog or one of its controls: Tab and
// Shift+Tab move the focus over WS_TABSTOP controls, the arrows move it inside
// a group (checking automatic radio buttons), Enter sends WM_COMMAND for the
// focused push button, else the default button (DM_GETDEFID, else the
// BS_DEFPUSHBUTTON child) or IDOK, Escape sends IDCANCEL, unless the focused
// control asks for these keys through WM_GETDLGCODE. Other messages are
// translated and dispatched. FALSE when the message is not for the dialog.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg);

// The next (or previous) visible, enabled control with WS_TABSTOP after
// `control`, wrapping around; null control starts at the first.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control of control's group, wrapping.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// The dialog procedure's defaults: DM_GETDEFID and DM_SETDEFID (which also
// moves the BS_DEFPUSHBUTTON style); everything else goes to DefWindowProcA.
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace win
