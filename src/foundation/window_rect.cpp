/*
 * Reads screen and window geometry from the system and turns it into Rect values. When a window
 * query fails, the answer is an all-zero rectangle.
 */
#include "foundation/window_rect.h"

#include "platform/user/system_info.h"
#include "platform/user/window.h"

namespace pw::foundation {

Rect ScreenRect() {
    return MakeRect(0, 0, win::GetSystemMetrics(win::SM_CXSCREEN),
                    win::GetSystemMetrics(win::SM_CYSCREEN));
}

Rect WindowRect(win::HWND window, bool inParent) {
    win::RECT r{};
    if (!win::GetWindowRect(window, &r)) return Rect{0, 0, 0, 0};
    win::HWND parent = inParent ? win::GetParent(window) : nullptr;
    if (parent != nullptr) {
        win::POINT corner{r.left, r.top};
        // Only the corner is converted; the size comes from the edges. A window from (110, 220) to
        // (310, 320) over a parent client origin of (100, 200) becomes (10, 20), 200 by 100.
        win::ScreenToClient(parent, &corner);
        return MakeRect(corner.x, corner.y, r.right - r.left, r.bottom - r.top);
    }
    return FromWinRect(r);
}

Rect ClientRect(win::HWND window, bool inScreen) {
    win::RECT r{};
    if (!win::GetClientRect(window, &r)) return Rect{0, 0, 0, 0};
    Rect client = FromWinRect(r);
    if (inScreen) {
        win::POINT corner{0, 0};
        win::ClientToScreen(window, &corner);
        client.SetPos(corner.x, corner.y);
    }
    return client;
}

}  // namespace pw::foundation
