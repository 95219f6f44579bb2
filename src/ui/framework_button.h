// The framework button procedure: push buttons (and toggle, check-box and
// radio styles) that the framework draws itself with glyphs from the
// application's strips (button_painter.h). Their state lives in the
// button's window word: the check state in bits 0-1, pushed in bit 2.
//
// Beyond painting, the procedure shows the pointing hand over the button,
// tells the window which button the pointer rests on (EV_MENUSELECT with
// the button's id, so it can show the button's description) and, once a
// click is over, gives the focus back to where it was before the press.
#pragma once

#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// Window word bits.
inline constexpr win::LONG_PTR kButtonCheckBits = 0x03;
inline constexpr win::LONG_PTR kButtonPushed = 0x04;
// Set before AttachControls: the button is to get the framework procedure.
inline constexpr win::LONG_PTR kButtonFrameworkDrawn = 0x08;

win::LRESULT FrameworkButtonProc(win::HWND button, win::UINT message, win::WPARAM wParam,
                                 win::LPARAM lParam);

bool IsFrameworkButton(win::HWND button);
void MarkForFrameworkDrawing(win::HWND button);
bool IsMarkedForFrameworkDrawing(win::HWND button);

// The state kept in the window word.
int ButtonCheckState(win::HWND button);
bool ButtonPushed(win::HWND button);

}  // namespace pw::ui
