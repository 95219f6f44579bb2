// Where a window's key and mouse messages become EV_KEY and EV_MOUSE: the
// call points of HandleMessage into the keyboard and mouse translation.
// Each answers whether the system's default processing should follow
// (false once a handler marked the event handled).
#pragma once

#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class Window;

// Key down/up, character, system key down/up and system character: the
// messages that become key events.
bool IsKeyMessage(win::UINT message);
bool DeliverKeyMessage(Window& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
// Mouse moves, non-client mouse moves and the button messages of the three buttons.
bool DeliverMouseMessage(Window& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
// Run before translation for mouse and non-client mouse moves: the window
// the pointer leaves sees it go.
void NoteMouseMove(Window& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
// The cancel-mode message resets the keyboard and mouse tracking: a pending
// lone Alt press is forgotten and a carried button is let go.
void CancelInputTracking();
// Losing the activation resets the tracking as well, so that nothing stays
// carried while the user is in another program.
void NoteApplicationActivation(bool active);
// A left press on the frame (screen position in lParam) counts as the last press.
void NoteNonClientPress(Window& window, win::LPARAM lParam);

}  // namespace pw::ui
