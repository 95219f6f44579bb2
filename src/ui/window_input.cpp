// The plain translation used until the shared KeyTranslator and MouseTracker
// take over these call points: key kinds, modifiers, repeat and F1 as help;
// mouse presses, releases, double clicks, moves and drags beyond one pixel.
#include "ui/window_input.h"

#include <cstdlib>

#include "graphics/mouse_action.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/event.h"
#include "ui/event_handler.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

constexpr std::uint32_t kPress = 1;
constexpr std::uint32_t kRelease = 2;
constexpr std::uint32_t kCharacter = 4;
constexpr std::uint32_t kCtrl = 0x01;
constexpr std::uint32_t kShift = 0x02;
constexpr std::uint32_t kAlt = 0x04;
constexpr std::uint32_t kRepeat = 0x08;
constexpr std::uint32_t kHelpCode = (kPress * 16) * 256 + win::VK_F1;

struct Press {
    win::POINT screen{0, 0};
    bool dragging = false;
};
Press gPress;

bool Down(int vk) {
    return (win::GetKeyState(vk) & 0x8000) != 0;
}

std::uint32_t HeldModifiers() {
    return (Down(win::VK_CONTROL) ? kCtrl : 0) | (Down(win::VK_SHIFT) ? kShift : 0) |
           (Down(win::VK_MENU) ? kAlt : 0);
}

std::uint32_t OwnBit(std::uint32_t vk) {
    switch (vk) {
        case win::VK_CONTROL:
            return kCtrl;
        case win::VK_SHIFT:
            return kShift;
        case win::VK_MENU:
            return kAlt;
        default:
            return 0;
    }
}

bool Repeated(win::LPARAM lParam) {
    return (lParam & (1L << 30)) != 0;
}

void FillKey(KeyEvent& key, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    key.message = message;
    key.wParam = wParam;
    key.lParam = lParam;
    key.modifiers = HeldModifiers();
    switch (message) {
        case win::WM_KEYDOWN:
        case win::WM_SYSKEYDOWN:
            key.kind = kPress;
            key.virtualKey = static_cast<std::uint32_t>(wParam);
            if (Repeated(lParam)) key.modifiers |= kRepeat;
            break;
        case win::WM_KEYUP:
        case win::WM_SYSKEYUP:
            key.kind = kRelease;
            key.virtualKey = static_cast<std::uint32_t>(wParam);
            break;
        default:
            key.kind = kCharacter;
            key.character = static_cast<std::uint32_t>(wParam);
            if (message == win::WM_CHAR && Repeated(lParam)) key.modifiers |= kRepeat;
            break;
    }
    key.modifiers &= ~OwnBit(key.virtualKey);
}

std::uint32_t CodeOf(const KeyEvent& key) {
    const std::uint32_t k = key.kind == kCharacter ? key.character : key.virtualKey;
    return (key.kind * 16 + key.modifiers) * 256 + k;
}

// The button of a button message and whether it presses, releases or double-clicks.
int ButtonOf(win::UINT message) {
    switch (message) {
        case win::WM_RBUTTONDOWN:
        case win::WM_RBUTTONUP:
        case win::WM_RBUTTONDBLCLK:
            return 1;
        case win::WM_MBUTTONDOWN:
        case win::WM_MBUTTONUP:
        case win::WM_MBUTTONDBLCLK:
            return 2;
        default:
            return 0;
    }
}

win::POINT ClientPoint(win::LPARAM lParam) {
    return win::POINT{static_cast<win::SHORT>(win::LOWORD(lParam)),
                      static_cast<win::SHORT>(win::HIWORD(lParam))};
}

int MoveAction(win::WPARAM wParam, win::POINT screen) {
    const bool left = (wParam & win::MK_LBUTTON) != 0;
    const bool right = (wParam & win::MK_RBUTTON) != 0;
    const bool middle = (wParam & win::MK_MBUTTON) != 0;
    if (!left && !right && !middle) return kMouseMove;
    if (!gPress.dragging && std::abs(screen.x - gPress.screen.x) <= 1 &&
        std::abs(screen.y - gPress.screen.y) <= 1) {
        return kMouseMove;
    }
    gPress.dragging = true;
    return kMouseDragLeft + (right ? 1 : middle ? 2 : 0);
}

int ActionOf(win::UINT message, win::WPARAM wParam, win::POINT screen) {
    switch (message) {
        case win::WM_MOUSEMOVE:
            return MoveAction(wParam, screen);
        case win::WM_NCMOUSEMOVE:
            return kMouseMove;
        case win::WM_LBUTTONDOWN:
        case win::WM_RBUTTONDOWN:
        case win::WM_MBUTTONDOWN:
            gPress = Press{screen, false};
            return kMousePressLeft + ButtonOf(message);
        case win::WM_LBUTTONDBLCLK:
        case win::WM_RBUTTONDBLCLK:
        case win::WM_MBUTTONDBLCLK:
            gPress = Press{screen, false};
            return kMouseDoubleClickLeft + ButtonOf(message);
        default:
            return kMouseReleaseLeft + ButtonOf(message);
    }
}

}  // namespace

bool DeliverKeyMessage(Window& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    KeyEvent key;
    FillKey(key, message, wParam, lParam);
    if (CodeOf(key) == kHelpCode) {
        HelpEvent help(&window, 0);
        Window::LifeGuard guard(&window);
        Send(help, &window);
        if (help.Handled() || !guard.Alive()) return false;
    }
    Send(key, &window);
    return !key.Handled();
}

bool DeliverMouseMessage(Window& window, win::UINT message, win::WPARAM wParam,
                         win::LPARAM lParam) {
    MouseEvent mouse;
    win::POINT client = ClientPoint(lParam);
    win::POINT screen = client;
    if (message == win::WM_NCMOUSEMOVE) {
        win::ScreenToClient(window.SystemWindow(), &client);
    } else {
        win::ClientToScreen(window.SystemWindow(), &screen);
    }
    mouse.action = ActionOf(message, wParam, screen);
    mouse.x = message == win::WM_NCMOUSEMOVE ? screen.x : client.x;
    mouse.y = message == win::WM_NCMOUSEMOVE ? screen.y : client.y;
    mouse.window = &window;
    mouse.message = message;
    mouse.wParam = wParam;
    mouse.lParam = lParam;
    mouse.time = static_cast<win::DWORD>(win::GetMessageTime());
    Send(mouse, &window);
    return !mouse.Handled();
}

void NoteMouseMove(Window& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    Application* app = Application::Current();
    if (app == nullptr) return;
    const win::HWND previous = app->MouseWindow();
    const win::HWND hwnd = window.SystemWindow();
    if (previous == hwnd) return;
    app->SetMouseWindow(hwnd);
    if (previous == nullptr || win::IsWindow(previous) == 0) return;
    win::POINT p = ClientPoint(lParam);
    if (message == win::WM_MOUSEMOVE) win::ClientToScreen(hwnd, &p);
    win::ScreenToClient(previous, &p);
    const win::WPARAM buttons = message == win::WM_MOUSEMOVE ? wParam : 0;
    win::SendMessageA(previous, win::WM_MOUSEMOVE, buttons,
                      win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y)));
}

void CancelInputTracking() {
    gPress.dragging = false;
}

void NoteNonClientPress(Window&, win::LPARAM lParam) {
    gPress = Press{ClientPoint(lParam), false};
}

}  // namespace pw::ui
