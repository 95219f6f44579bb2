/*
 * Moves or sizes a window from a nested message loop that holds the mouse capture. The starting
 * rectangle, pointer position and edge are fixed in a Tracking record, and each pointer message
 * computes the new rectangle from these, lets the window procedure adjust it, applies it and
 * repaints. Messages other than input are still dispatched, so timers and painting go on during
 * the drag. The loop ends on button release, Escape, WM_QUIT, loss of capture or destruction of
 * the window.
 */
#include "platform/user/move_loop.h"

#include "platform/user/input.h"
#include "platform/user/input_queue.h"
#include "platform/user/messages.h"
#include "platform/user/painting.h"
#include "platform/user/window.h"

namespace win {
namespace {

// Repaints what the change uncovered before the next pointer move.
void UpdateAll() {
    UpdateWindow(GetDesktopWindow());
    for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
        UpdateWindow(top);
    }
}

// In the parent's coordinates, as SetWindowPos expects; a zero rectangle if the window is gone.
RECT RectInParent(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    return w != nullptr ? w->rect : RECT{0, 0, 0, 0};
}

// Tells which messages the loop swallows, so that keys and clicks do not reach window procedures
// during the drag.
bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

struct Tracking {
    HWND hwnd;
    RECT origin;  // the window rectangle when the loop began (parent coordinates)
    POINT start;
    WPARAM edge;  // 0: a move
};

// Offsets the original rectangle by the whole distance, so changes made by a WM_MOVING handler do
// not add up. Left 50, start 100, pointer 130: the new left is 80.
RECT Moved(const Tracking& t, POINT now) {
    return OffsetRectBy(t.origin, now.x - t.start.x, now.y - t.start.y);
}

bool MovesLeft(WPARAM e) {
    return e == WMSZ_LEFT || e == WMSZ_TOPLEFT || e == WMSZ_BOTTOMLEFT;
}

bool MovesTop(WPARAM e) {
    return e == WMSZ_TOP || e == WMSZ_TOPLEFT || e == WMSZ_TOPRIGHT;
}

// A corner moves two edges: (10,10)-(110,110) dragged by (5,-5) at WMSZ_TOPLEFT becomes
// (15,5)-(110,110).
RECT Sized(const Tracking& t, POINT now) {
    RECT r = t.origin;
    const LONG dx = now.x - t.start.x;
    const LONG dy = now.y - t.start.y;
    const WPARAM e = t.edge;
    if (e == WMSZ_LEFT || e == WMSZ_TOPLEFT || e == WMSZ_BOTTOMLEFT) r.left += dx;
    if (e == WMSZ_RIGHT || e == WMSZ_TOPRIGHT || e == WMSZ_BOTTOMRIGHT) r.right += dx;
    if (e == WMSZ_TOP || e == WMSZ_TOPLEFT || e == WMSZ_TOPRIGHT) r.top += dy;
    if (e == WMSZ_BOTTOM || e == WMSZ_BOTTOMLEFT || e == WMSZ_BOTTOMRIGHT) r.bottom += dy;
    // An edge dragged past the opposite one stops there.
    if (r.right < r.left) {
        if (MovesLeft(e)) {
            r.left = r.right;
        } else {
            r.right = r.left;
        }
    }
    if (r.bottom < r.top) {
        if (MovesTop(e)) {
            r.top = r.bottom;
        } else {
            r.bottom = r.top;
        }
    }
    return r;
}

// When the size limits refused the asked size, the edge that is not being
// dragged stays where it was.
void KeepOppositeEdge(const Tracking& t, const RECT& asked) {
    const RECT now = RectInParent(t.hwnd);
    LONG x = now.left;
    LONG y = now.top;
    // Asked for 60 to 100 but held to a width of 50, the window would span 60 to 110; x = 100 - 50
    // puts its right edge back at 100.
    if (MovesLeft(t.edge)) x = asked.right - (now.right - now.left);
    if (MovesTop(t.edge)) y = asked.bottom - (now.bottom - now.top);
    if (x != now.left || y != now.top) {
        SetWindowPos(t.hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Follow(const Tracking& t, POINT now) {
    if (t.edge == 0) {
        RECT r = Moved(t, now);
        // The handler gets a pointer to r and may change it; the changed rectangle is the one
        // applied.
        SendTo(t.hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
        SetWindowPos(t.hwnd, nullptr, r.left, r.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        RECT r = Sized(t, now);
        SendTo(t.hwnd, WM_SIZING, t.edge, reinterpret_cast<LPARAM>(&r));
        SetWindowPos(t.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        KeepOppositeEdge(t, r);
    }
    UpdateAll();
}

void RunTrackingLoop(const Tracking& t) {
    // If the button is already up, its release may have been handled before, and the loop would
    // wait for one that never comes.
    if (!KeyDown(VK_LBUTTON) || !IsWindow(t.hwnd)) return;
    SendTo(t.hwnd, WM_ENTERSIZEMOVE, 0, 0);
    // Capture also makes the pointer messages arrive as client ones, so WM_MOUSEMOVE and
    // WM_LBUTTONUP are enough to test for, even over the frame.
    SetCapture(t.hwnd);
    MSG msg{};
    bool quit = false;
    while (IsWindow(t.hwnd) && GetCapture() == t.hwnd) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            quit = true;
            break;
        }
        if (msg.message == WM_MOUSEMOVE) {
            Follow(t, msg.pt);
        } else if (msg.message == WM_LBUTTONUP) {
            Follow(t, msg.pt);
            break;
        } else if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) &&
                   msg.wParam == VK_ESCAPE) {
            // Following to the start point gives a zero offset and thus the original rectangle.
            Follow(t, t.start);
            break;
        } else if (!IsInput(msg.message)) {
            DispatchMessageA(&msg);
        }
    }
    // GetMessageA has taken WM_QUIT off the queue, so it is posted again with its exit code for
    // the outer loop.
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
    // Capture that another window took meanwhile is left alone.
    if (GetCapture() == t.hwnd) ReleaseCapture();
    if (IsWindow(t.hwnd)) SendTo(t.hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace

void RunMoveLoop(HWND hwnd, POINT start) {
    RunTrackingLoop(Tracking{hwnd, RectInParent(hwnd), start, 0});
}

void RunSizeLoop(HWND hwnd, WPARAM edge, POINT start) {
    // Also keeps out edge 0, which Tracking would take as a move.
    if (edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT) return;
    RunTrackingLoop(Tracking{hwnd, RectInParent(hwnd), start, edge});
}

}  // namespace win
