/*
 * Translates between the coordinates window messages carry and the ones the tracker compares.
 * ReadMouseMessage fills in client and screen position from the single point in lParam, ready for
 * MouseTracker::Classify. SendLeavingMove forwards a move to the window the pointer came from, and
 * IsClick takes a release back to screen coordinates, where the tracker keeps its press.
 */
#include "ui/mouse_input.h"

#include "platform/user/user.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

win::POINT PointOf(win::LPARAM lParam) {
    return win::POINT{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
}

win::LPARAM PackPoint(win::POINT p) {
    // The casts keep the low 16 bits, so a negative coordinate survives: -5 is packed as 0xFFFB
    // and GET_X_LPARAM sign-extends it to -5 again.
    return win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y));
}

bool LeftButtonDown() {
    // The high bit means down. GetKeyState answers for the message being handled, not for the
    // button at this instant.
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

void SendLeavingMove(win::HWND previous, win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                     win::LPARAM lParam) {
    if (previous == nullptr || previous == hwnd || !win::IsWindow(previous)) return;
    const bool nonClient = message == win::WM_NCMOUSEMOVE;
    win::POINT point = PointOf(lParam);
    if (!nonClient) win::ClientToScreen(hwnd, &point);
    win::ScreenToClient(previous, &point);
    // A non-client move has a hit-test code in wParam; passed on, it would be read as button
    // flags.
    win::SendMessageA(previous, win::WM_MOUSEMOVE, nonClient ? 0 : wParam, PackPoint(point));
}

bool IsClick(const MouseEvent& release, ClickMode mode, MouseTracker& tracker) {
    if (!IsReleaseAction(release.action)) return false;
    win::POINT screen{release.x, release.y};
    // Without a window the event's position is taken as a screen position already.
    if (release.window != nullptr) win::ClientToScreen(release.window->SystemWindow(), &screen);
    return tracker.IsClick(release.action - kMouseReleaseLeft, screen, release.time, mode);
}

}  // namespace pw::ui
