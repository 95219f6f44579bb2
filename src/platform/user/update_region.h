// Update regions: what of each window must be painted again, and the
// exposure of windows uncovered by a hide, move or z-order change.
#pragma once

#include "platform/gdi/region.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_object.h"

namespace win {

// Adds (RDW_INVALIDATE) or removes (RDW_VALIDATE) a region given in the
// window's own coordinates, and passes it on to the children as RedrawWindow
// does. No messages are sent.
void ChangeUpdateRegion(HWND hwnd, const Region& local, UINT flags);
// Marks the part of the screen region (screen coordinates) that every shown
// window (except `except` and its descendants) covers for repainting,
// erasing and frame.
void ExposeScreenRegion(const Region& screen, HWND except);
// Makes the window and its descendants repaint entirely.
void InvalidateWholeTree(HWND hwnd);
bool NeedsPaint(const Window& w);
// The first window of the calling thread that needs painting: parents
// before children, front to back, the desktop last.
bool TakePaint(MSG& out, const MessageFilter& filter, bool remove);
bool PaintPending();
// Sends WM_NCPAINT when the frame must be drawn again.
void SendFramePaint(HWND hwnd);

}  // namespace win
