// The "ComboBox" class: CBS_DROPDOWNLIST (a chosen item and an arrow),
// CBS_DROPDOWN (an edit field and an arrow) and CBS_SIMPLE (treated as a
// drop-down). The list drops in a pop-up window below the box; a click on
// an item chooses it, a click elsewhere or Escape closes the list. Arrow keys
// on the closed box change the choice, F4 or Alt+Down drops the list.
// Notifications: CBN_SELCHANGE, CBN_SELENDOK, CBN_SELENDCANCEL, CBN_DROPDOWN,
// CBN_CLOSEUP, CBN_SETFOCUS, CBN_KILLFOCUS, CBN_EDITCHANGE, CBN_EDITUPDATE.
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_structs.h"

namespace win {

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// The pop-up list of a dropped combo box ("ComboLBox").
LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

inline constexpr int kComboEditId = 1001;

}  // namespace win
