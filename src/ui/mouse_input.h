// Mouse messages as the tracker sees them: the positions and time of a
// message read from the window system, the move a window gets when the
// pointer leaves it for another window, the click test on a release, and the
// position a cursor request asks about.
#pragma once

#include "ui/layer_namespace.h"
#include "ui/mouse_tracker.h"

namespace pw::ui {

// The message's position in client and screen coordinates, its time, and
// the left button's state.
MouseInput ReadMouseMessage(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam);

// Run for every mouse move and non-client mouse move before it is
// classified: when the move arrives at another window than the last one,
// that window first gets a mouse move at the pointer's position in its own
// client coordinates (outside its client area), so it sees the pointer leave.
void TrackMouseWindow(MouseTracker& tracker, win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                      win::LPARAM lParam);

// The application losing the activation, or the system cancelling the mouse
// mode (the mouse capture ends with both), ends a carry: afterwards moves are
// plain moves again and the next press is a press. Answers whether the
// message ended a carry.
bool EndCarryOn(MouseTracker& tracker, win::UINT message, win::WPARAM wParam);

// IsClick for a release reported at (x, y) in hwnd's client area, during the
// release message (its time is the message time).
bool IsClickAt(MouseTracker& tracker, win::HWND hwnd, int action, int x, int y, ClickMode mode);

// A set-cursor message asks about the client area when its hit code is
// HTCLIENT; the pointer's client position is then in *client.
bool CursorRequestInClient(win::HWND hwnd, win::LPARAM lParam, win::POINT* client);

}  // namespace pw::ui
