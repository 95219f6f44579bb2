#include "ui/mouse_input.h"

#include "platform/user/user.h"

namespace pw::ui {

namespace {

win::POINT PointOf(win::LPARAM lParam) {
    return win::POINT{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
}

win::LPARAM PackPoint(win::POINT p) {
    return win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y));
}

bool LeftButtonDown() {
    return (win::GetKeyState(static_cast<int>(win::VK_LBUTTON)) & 0x8000) != 0;
}

// Non-client messages carry screen positions, the others client positions.
bool IsNonClient(win::UINT message) {
    return message >= win::WM_NCMOUSEMOVE && message <= win::WM_NCMBUTTONDBLCLK;
}

}  // namespace

MouseInput ReadMouseMessage(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam) {
    MouseInput input;
    input.message = message;
    input.wParam = wParam;
    input.lParam = lParam;
    input.hwnd = hwnd;
    input.time = static_cast<win::DWORD>(win::GetMessageTime());
    input.leftHeld = LeftButtonDown();
    const win::POINT point = PointOf(lParam);
    input.client = point;
    input.screen = point;
    if (IsNonClient(message)) {
        win::ScreenToClient(hwnd, &input.client);
    } else {
        win::ClientToScreen(hwnd, &input.screen);
    }
    return input;
}

void TrackMouseWindow(MouseTracker& tracker, win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                      win::LPARAM lParam) {
    if (message != win::WM_MOUSEMOVE && message != win::WM_NCMOUSEMOVE) return;
    const win::HWND previous = tracker.MouseWindow();
    if (previous == hwnd) return;
    if (previous != nullptr && win::IsWindow(previous)) {
        const bool nonClient = message == win::WM_NCMOUSEMOVE;
        win::POINT point = PointOf(lParam);
        if (!nonClient) win::ClientToScreen(hwnd, &point);
        win::ScreenToClient(previous, &point);
        // The previous window is still the remembered one while it handles
        // this move, so its own tracking leaves it alone.
        win::SendMessageA(previous, win::WM_MOUSEMOVE, nonClient ? 0 : wParam, PackPoint(point));
    }
    tracker.SetMouseWindow(hwnd);
}

bool EndCarryOn(MouseTracker& tracker, win::UINT message, win::WPARAM wParam) {
    const bool deactivated = message == win::WM_ACTIVATEAPP && wParam == win::FALSE;
    if (!deactivated && message != win::WM_CANCELMODE) return false;
    return tracker.EndCarry();
}

bool IsClickAt(MouseTracker& tracker, win::HWND hwnd, int action, int x, int y, ClickMode mode) {
    if (!IsReleaseAction(action)) return false;
    win::POINT screen{x, y};
    win::ClientToScreen(hwnd, &screen);
    return tracker.IsClick(action - kMouseRelease, screen,
                           static_cast<win::DWORD>(win::GetMessageTime()), mode);
}

bool CursorRequestInClient(win::HWND hwnd, win::LPARAM lParam, win::POINT* client) {
    if (static_cast<win::SHORT>(win::LOWORD(lParam)) != win::HTCLIENT) return false;
    win::POINT point{0, 0};
    win::GetCursorPos(&point);
    win::ScreenToClient(hwnd, &point);
    if (client != nullptr) *client = point;
    return true;
}

}  // namespace pw::ui
