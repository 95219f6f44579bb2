#include "app/plain_table_window.h"

#include "graphics/dc.h"
#include "graphics/dc_screen.h"
#include "platform/gdi/icon.h"
#include "platform/user/messages.h"
#include "platform/user/system_info.h"
#include "platform/user/window.h"

namespace pw::app {
namespace {

constexpr win::DWORD kStyle = win::WS_POPUP | win::WS_SYSMENU;

}  // namespace

PlainTableWindow::~PlainTableWindow() {
    if (hwnd_ != nullptr && win::IsWindow(hwnd_)) win::DestroyWindow(hwnd_);
}

bool PlainTableWindow::Create(const char* title) {
    win::WNDCLASSA existing{};
    if (!win::GetClassInfoA(nullptr, kClassName, &existing)) {
        win::WNDCLASSA wc{};
        wc.style = win::CS_DBLCLKS;
        wc.lpfnWndProc = Procedure;
        wc.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
        wc.lpszClassName = kClassName;
        if (win::RegisterClassA(&wc) == 0) return false;
    }
    const int width = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int height = win::GetSystemMetrics(win::SM_CYSCREEN);
    return win::CreateWindowExA(0, kClassName, title, kStyle, 0, 0, width, height, nullptr, nullptr,
                                nullptr, this) != nullptr;
}

void PlainTableWindow::Show() {
    if (hwnd_ != nullptr) win::ShowWindow(hwnd_, win::SW_SHOWNA);
}

Rect PlainTableWindow::ScreenRect() const {
    win::RECT r{0, 0, 0, 0};
    if (hwnd_ == nullptr || !win::GetWindowRect(hwnd_, &r)) return Rect{0, 0, 0, 0};
    return Rect{static_cast<std::int16_t>(r.left), static_cast<std::int16_t>(r.top),
                static_cast<std::int16_t>(r.right - r.left),
                static_cast<std::int16_t>(r.bottom - r.top)};
}

int PlainTableWindow::ColourDepth() const {
    DCScreen screen;
    return win::GetDeviceCaps(screen.Handle(), win::BITSPIXEL) *
           win::GetDeviceCaps(screen.Handle(), win::PLANES);
}

void PlainTableWindow::Paint() {
    DC dc(nullptr, hwnd_, DC::kBeginPaint);
    if (background_ != nullptr) background_->PaintTableBackground(dc, *this, nullptr);
}

win::LRESULT PlainTableWindow::Procedure(win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                                         win::LPARAM lparam) {
    if (message == win::WM_NCCREATE) {
        const auto* create = reinterpret_cast<const win::CREATESTRUCTA*>(lparam);
        auto* window = static_cast<PlainTableWindow*>(create->lpCreateParams);
        window->hwnd_ = hwnd;
        win::SetWindowLongPtrA(hwnd, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(window));
    }
    auto* window =
        reinterpret_cast<PlainTableWindow*>(win::GetWindowLongPtrA(hwnd, win::GWLP_USERDATA));
    if (window == nullptr) return win::DefWindowProcA(hwnd, message, wparam, lparam);
    switch (message) {
        case win::WM_ERASEBKGND:
            return 1;  // the paint covers everything
        case win::WM_PAINT:
            window->Paint();
            return 0;
        case win::WM_DESTROY:
            window->hwnd_ = nullptr;
            win::SetWindowLongPtrA(hwnd, win::GWLP_USERDATA, 0);
            win::PostQuitMessage(0);
            return 0;
        default:
            return win::DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

}  // namespace pw::app
