// MessageBoxA; its MB_/ID constants are in message_box_style.h. Until the
// window system shows real boxes, a box is written to standard error and
// answered with its default button.
#pragma once

#include "platform/kernel/message_box_style.h"
#include "platform/kernel/win_types.h"

namespace win {

// Shows a box and answers the button chosen. A null caption stands for "Error".
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

}  // namespace win
