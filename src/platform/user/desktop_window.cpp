/*
 * Supplies the window class behind the desktop. Its procedure fills the screen with the desktop
 * colour on WM_ERASEBKGND and answers 0 to whatever else arrives, with no default handling behind
 * it.
 */
#include "platform/user/desktop_window.h"

#include "platform/gdi/shape.h"
#include "platform/user/painting.h"
#include "platform/user/system_info.h"

namespace win {
namespace {

LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT all{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
            FillRect(reinterpret_cast<HDC>(wparam), &all, GetSysColorBrush(COLOR_DESKTOP));
            return 1;
        }
        case WM_PAINT: {
            // Nothing is drawn here, but the pair validates the update region; without it WM_PAINT
            // would keep coming back.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace

WindowClass* DesktopClass() {
    static WindowClass cls = [] {
        WindowClass c;
        c.name = "#32769";
        c.atom = 32769;
        c.proc = DesktopProc;
        return c;
    }();
    return &cls;
}

}  // namespace win
