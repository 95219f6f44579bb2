/*
 * Routes a control's messages in a fixed order: font messages first, then creation, destruction,
 * dialog code and painting, and last the control's own handler, with DefWindowProcA for what that
 * leaves unanswered.
 */
#include "platform/user/controls/control_procedure.h"

#include "platform/user/controls/control_support.h"

namespace win {

void PaintControl(HWND hwnd, void (*paint)(HWND hwnd, HDC dc)) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    paint(hwnd, dc);
    EndPaint(hwnd, &ps);
}

LRESULT ControlProcedure(const ControlKind& kind, HWND hwnd, UINT message, WPARAM wparam,
                         LPARAM lparam) {
    LRESULT result = 0;
    if (kind.keeps_font && HandleFontMessage(hwnd, message, wparam, lparam, result)) return result;
    switch (message) {
        case WM_NCDESTROY:
            // Release comes before forget because it still needs the state; the fall-through then
            // drops the state and the font as at WM_NCCREATE.
            if (kind.release != nullptr) kind.release(hwnd);
            [[fallthrough]];
        case WM_NCCREATE:
            kind.forget(hwnd);
            ForgetControlFont(hwnd);
            return DefWindowProcA(hwnd, message, wparam, lparam);
        case WM_GETDLGCODE:
            return kind.dialog_code(hwnd);
        case WM_ERASEBKGND:
            // Reports the background as erased, so the control's paint function must cover it.
            return 1;
        case WM_PAINT:
            PaintControl(hwnd, kind.paint);
            return 0;
        default:
            break;
    }
    ControlAnswer answer = kind.handle(hwnd, message, wparam, lparam);
    return answer ? *answer : DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace win
