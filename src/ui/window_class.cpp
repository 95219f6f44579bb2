/*
 * Turns a kind word and an icon into a system window class, and passes the messages of such
 * windows to their framework objects. FrameworkClass derives the class name from both values and
 * registers only when the system does not know that name yet. FrameworkWindowProc looks for the
 * object pointer in the window's extra bytes; while there is none, WM_NCCREATE binds the object
 * handed over at creation, and the messages after it go to HandleMessage until WM_NCDESTROY.
 */
#include "ui/window_class.h"

#include <cstdio>
#include <set>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/icon.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

// Raised at each binding and never lowered, so it does not tell how many windows are alive.
int gBound = 0;

win::HBRUSH StockBrush(int index) {
    return static_cast<win::HBRUSH>(win::GetStockObject(index));
}

win::HBRUSH BackgroundOf(std::uint32_t kind) {
    switch ((kind >> 16) & 0x0F) {
        case 2:
            return nullptr;
        case 3:
            return StockBrush(win::LTGRAY_BRUSH);
        case 4:
        case 8:
            return win::GetSysColorBrush(win::COLOR_BTNFACE);
        case 5:
            return StockBrush(win::DKGRAY_BRUSH);
        case 6:
            return StockBrush(win::BLACK_BRUSH);
        case 7:
            return StockBrush(win::GRAY_BRUSH);
        default:
            return StockBrush(win::WHITE_BRUSH);
    }
}

win::HCURSOR CursorOf(std::uint32_t kind) {
    const int field = static_cast<int>((kind >> 20) & 0x0F);
    // Field 0xF becomes 15 - 16 = -1, which selects the arrow just as 0 does.
    const int cursor = field >= 8 ? field - 16 : field;  // a signed 4-bit field
    if (cursor == 2) return nullptr;
    if (cursor == 3) {
        Application* app = Application::Current();
        if (app != nullptr && app->Cursor(0) != nullptr) return app->Cursor(0);
    }
    return win::LoadCursorA(nullptr, win::IDC_ARROW);
}

win::HICON IconOf(std::uint32_t kind, win::HICON icon) {
    if (icon != nullptr || (kind & kNoIcon) != 0) return icon;
    Application* app = Application::Current();
    return app != nullptr ? app->Icon().Handle() : nullptr;
}

// Class names live as long as the process: the system keeps pointers to them.
const char* KeepName(const std::string& name) {
    // A set does not move its elements on insertion, so pointers given out earlier stay valid.
    static std::set<std::string> names;
    return names.insert(name).first->c_str();
}

}  // namespace

const char* FrameworkClass(std::uint32_t kind, win::HICON icon) {
    char buffer[64];
    // Kind 0x220000 without an icon becomes _220000_0, the same name on each request.
    std::snprintf(buffer, sizeof buffer, "_%x_%llx", kind,
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(icon)));
    const char* name = KeepName(buffer);
    Application* app = Application::Current();
    const win::HINSTANCE instance = app != nullptr ? app->Instance() : nullptr;
    win::WNDCLASSA info{};
    if (win::GetClassInfoA(instance, name, &info) != 0) return name;
    win::WNDCLASSA wc{};
    wc.style = kind & 0xFFFF;
    wc.lpfnWndProc = FrameworkWindowProc;
    wc.cbWndExtra = sizeof(Window*);
    wc.hInstance = instance;
    wc.hIcon = IconOf(kind, icon);
    wc.hCursor = CursorOf(kind);
    wc.hbrBackground = BackgroundOf(kind);
    wc.lpszClassName = name;
    return win::RegisterClassA(&wc) != 0 ? name : nullptr;
}

win::LRESULT FrameworkWindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                 win::LPARAM lParam) {
    auto* window = reinterpret_cast<Window*>(win::GetWindowLongPtrA(hwnd, 0));
    if (window == nullptr && message == win::WM_NCCREATE) {
        // The creation parameter must have been passed as a Window*: the cast back from void*
        // cannot adjust a pointer to another base.
        const auto* create = reinterpret_cast<const win::CREATESTRUCTA*>(lParam);
        if (auto* object = static_cast<Window*>(create->lpCreateParams)) {
            object->Bind(hwnd);
            ++gBound;
        }
    }
    // The local pointer is still null during WM_NCCREATE, so that message goes to the system even
    // after Bind.
    if (window == nullptr || message == win::WM_NCDESTROY) {
        return win::DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return window->HandleMessage(message, wParam, lParam);
}

int BoundWindowCount() {
    return gBound;
}

}  // namespace pw::ui
