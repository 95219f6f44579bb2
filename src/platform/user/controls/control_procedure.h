// The message-handling skeleton every standard control procedure shares: the
// font messages, dropping the control's state when its window is made (a
// handle may come back) and when it is gone, painting between BeginPaint and
// EndPaint without erasing first, the dialog code, and DefWindowProcA for
// whatever the control leaves alone. A control procedure describes itself
// once in a ControlKind and hands every message to ControlProcedure.
#pragma once

#include <optional>

#include "platform/user/user.h"

namespace win {

// A control's own answer to a message, or kPassOn to leave it to DefWindowProcA.
using ControlAnswer = std::optional<LRESULT>;
inline constexpr std::nullopt_t kPassOn = std::nullopt;

struct ControlKind {
    // Drops the window's state: at WM_NCCREATE and at WM_NCDESTROY.
    void (*forget)(HWND hwnd);
    // Draws the client area into the paint DC.
    void (*paint)(HWND hwnd, HDC dc);
    // The answer to WM_GETDLGCODE.
    LRESULT (*dialog_code)(HWND hwnd);
    // Every other message the control answers itself.
    ControlAnswer (*handle)(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    // Whether WM_SETFONT and WM_GETFONT keep a font for the control.
    bool keeps_font = true;
    // At WM_NCDESTROY, before forget: lets go of what the state holds (may be null).
    void (*release)(HWND hwnd) = nullptr;
};

LRESULT ControlProcedure(const ControlKind& kind, HWND hwnd, UINT message, WPARAM wparam,
                         LPARAM lparam);

// BeginPaint, paint, EndPaint; nothing is drawn when there is no DC.
void PaintControl(HWND hwnd, void (*paint)(HWND hwnd, HDC dc));

}  // namespace win
