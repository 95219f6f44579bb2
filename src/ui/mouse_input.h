// Mouse messages as the tracker sees them: the positions and time of a
// message read from the window system, the move a window gets when the
// pointer leaves it for another window, and the click test on a release.
#pragma once

#include "ui/event.h"
#include "ui/layer_namespace.h"
#include "ui/mouse_tracker.h"

namespace pw::ui {

// The message's position in client and screen coordinates, its time, and
// the left button's state.
MouseInput ReadMouseMessage(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam);

// A mouse move (or non-client mouse move) arrived at hwnd while previous was
// the window that had the last one: previous gets a mouse move at the
// pointer's position in its own client coordinates (outside its client
// area), so it sees the pointer leave. The caller remembers hwnd once this
// returns, so that previous, handling the move, still counts as the last.
void SendLeavingMove(win::HWND previous, win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                     win::LPARAM lParam);

// Whether the press and the release it ends (an event with a release action,
// handled while its message is) form a click; a click claims the button for
// click-and-carry. Callers pass the user's preference as the mode.
bool IsClick(const MouseEvent& release, ClickMode mode,
             MouseTracker& tracker = SharedMouseTracker());

}  // namespace pw::ui
