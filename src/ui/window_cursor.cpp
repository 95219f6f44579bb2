// Window::SetCursorPos: the program moves the pointer. While a press has not
// become a drag and the right button is down, the press moves with the
// pointer, so that the jump is not taken for a drag.
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/layer_namespace.h"
#include "ui/mouse_tracker.h"
#include "ui/window.h"

namespace pw::ui {

int Window::SetCursorPos(int x, int y, bool dropMoves) {
    if (hwnd_ == nullptr) return 0;
    win::POINT target{x, y};
    win::ClientToScreen(hwnd_, &target);
    win::POINT current{0, 0};
    win::GetCursorPos(&current);
    const bool rightDown = (win::GetKeyState(static_cast<int>(win::VK_RBUTTON)) & 0x8000) != 0;
    SharedMouseTracker().PointerMovedBy(win::POINT{target.x - current.x, target.y - current.y},
                                        rightDown);
    win::SetCursorPos(target.x, target.y);
    Application* app = Application::Current();
    if (!dropMoves || app == nullptr) return 0;
    return app->DropMessages(win::WM_MOUSEMOVE, nullptr);
}

}  // namespace pw::ui
