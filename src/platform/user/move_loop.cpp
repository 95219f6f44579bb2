#include "platform/user/move_loop.h"

#include "platform/user/input.h"
#include "platform/user/input_queue.h"
#include "platform/user/messages.h"
#include "platform/user/painting.h"
#include "platform/user/window.h"

namespace win {
namespace {

void MoveTo(HWND hwnd, const RECT& start_in_parent, POINT start, POINT now) {
    RECT r = OffsetRectBy(start_in_parent, now.x - start.x, now.y - start.y);
    SendTo(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    SetWindowPos(hwnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(GetDesktopWindow());
    for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
        UpdateWindow(top);
    }
}

RECT RectInParent(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    return w != nullptr ? w->rect : RECT{0, 0, 0, 0};
}

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

}  // namespace

void RunMoveLoop(HWND hwnd, POINT start) {
    if (!KeyDown(VK_LBUTTON) || !IsWindow(hwnd)) return;
    const RECT origin = RectInParent(hwnd);
    SendTo(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    SetCapture(hwnd);
    MSG msg{};
    bool quit = false;
    while (IsWindow(hwnd) && GetCapture() == hwnd) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            quit = true;
            break;
        }
        if (msg.message == WM_MOUSEMOVE) {
            MoveTo(hwnd, origin, start, msg.pt);
        } else if (msg.message == WM_LBUTTONUP) {
            MoveTo(hwnd, origin, start, msg.pt);
            break;
        } else if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) &&
                   msg.wParam == VK_ESCAPE) {
            MoveTo(hwnd, origin, start, start);
            break;
        } else if (!IsInput(msg.message)) {
            DispatchMessageA(&msg);
        }
    }
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
    if (GetCapture() == hwnd) ReleaseCapture();
    if (IsWindow(hwnd)) SendTo(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace win
