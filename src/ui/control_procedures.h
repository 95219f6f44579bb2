// The framework's procedures on the standard controls. The framework puts
// its own procedure on every control it creates, and AttachControls puts
// the matching one on the children of a window. Each ends in one common
// routine, ControlMessage:
//
//   - keys: a modifier key pressed in the control is offered to the
//     window first (consumed when handled there); F1 alone asks the window
//     for help; then every key message goes to the window as EV_CTLNOTIFY
//     kind 22 (a veto consumes it);
//   - mouse moves, left presses, releases and double clicks and right
//     presses go to the window as EV_CTLNOTIFY kind 23 (a veto consumes
//     them, except a left release, which the control must see);
//   - everything else, and what was not consumed, goes to the control's
//     own system procedure.
#pragma once

#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class Window;

// The procedure the system's class of control has (recorded at framework
// start-up); null for a window of another class.
win::WNDPROC SystemProcedureOf(win::HWND control);

// The common routine.
win::LRESULT ControlMessage(win::HWND control, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam);

// Edit fields: a change of focus or of the enabled state repaints the
// field; a single-line number field without the focus is painted by the
// framework (right-aligned, as the field's format shows numbers); a field
// at most 37 pixels high leaves Tab and Enter to the dialog.
win::LRESULT FrameworkEditProc(win::HWND control, win::UINT message, win::WPARAM wParam,
                               win::LPARAM lParam);
// Labels, list and combo boxes, scroll bars and buttons drawn by the system.
win::LRESULT FrameworkControlProc(win::HWND control, win::UINT message, win::WPARAM wParam,
                                  win::LPARAM lParam);

// Puts the framework procedure of its class on one control (buttons marked
// for framework drawing get the framework button procedure); controls
// already attached keep theirs.
void AttachControl(win::HWND control);
// AttachControl for every child of the window.
void AttachControls(Window& window);

}  // namespace pw::ui
