// Mouse events into mouse messages: the target (capture or the window under
// the pointer), the hit code, WM_SETCURSOR, mouse activation and double
// clicks.
#include <algorithm>
#include <cstdlib>

#include "platform/backend/current_backend.h"
#include "platform/user/focus.h"
#include "platform/user/hit_test.h"
#include "platform/user/input.h"
#include "platform/user/input_queue.h"
#include "platform/user/messages.h"
#include "platform/user/system_info.h"
#include "platform/user/window.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

// The press that a following one may pair with as a double click. The record is used only while
// `valid` is true, and TranslateMouseEvent clears that once a pair is complete.
struct LastPress {
    bool valid = false;
    int button = 0;
    HWND hwnd = nullptr;
    DWORD time = 0;
    POINT point{0, 0};
    int hit = HTNOWHERE;
};

// Settings changed through the calls at the end of the file. clip_rect has meaning only while clip
// is true.
struct MouseSettings {
    UINT double_click_time = 500;
    bool swapped = false;
    bool clip = false;
    RECT clip_rect{0, 0, 0, 0};
};

LastPress& Last() {
    static LastPress last;
    return last;
}

MouseSettings& Settings() {
    static MouseSettings settings;
    return settings;
}

// Relies on the messages of a button being numbered down, up, double click in a row: button 1
// released gives WM_RBUTTONDOWN + 1, which is WM_RBUTTONUP. Button numbers outside 0 to 2 are
// clamped.
UINT ButtonMessage(int button, BackendEvent::Kind kind, bool dbl) {
    static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    const UINT base = kDown[std::clamp(button, 0, 2)];
    if (kind == BackendEvent::Kind::MouseUp) return base + 1;
    return dbl ? base + 2 : base;
}

// Both message groups have the same layout, so a constant shift is enough: WM_RBUTTONUP (0x0205)
// becomes WM_NCRBUTTONUP (0x00A5).
UINT NonClientOf(UINT client_message) {
    return client_message - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
}

bool IsDoubleClick(const BackendEvent& event, HWND target, int hit) {
    const LastPress& last = Last();
    if (!last.valid || last.button != event.button || last.hwnd != target || last.hit != hit) {
        return false;
    }
    // The unsigned difference stays right when the clock wraps: 0x10 - 0xFFFFFFF0 is 0x20, so 32
    // ms.
    if (event.time - last.time > Settings().double_click_time) return false;
    // The metrics give the full size of a box centred on the first press, so a width of 4 allows 2
    // pixels to either side.
    const int half_x = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
    const int half_y = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (std::abs(event.point.x - last.point.x) > half_x ||
        std::abs(event.point.y - last.point.y) > half_y) {
        return false;
    }
    // CS_DBLCLKS matters only for client clicks; a caption or frame double click is reported
    // whatever the class style.
    if (hit != HTCLIENT) return true;
    const Window* w = FindWin(target);
    return w != nullptr && (w->cls->style & CS_DBLCLKS) != 0;
}

// Asks the window whether the click activates it and whether the click is
// eaten; answers true when the message is to be discarded.
bool MouseActivate(HWND target, int hit, UINT message) {
    const HWND top = TopLevelOf(target);
    // A click in the window that is already active, or on the desktop, asks nothing and is never
    // eaten.
    if (top == nullptr || top == User().active || IsDesktop(top)) return false;
    const LRESULT answer = SendTo(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                  MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    // Activating and eating are separate answers: MA_NOACTIVATEANDEAT drops the click without
    // activating, MA_ACTIVATEANDEAT does both.
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && CanActivate(top)) {
        ActivateWindow(top, WA_CLICKACTIVE);
    }
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

// Each coordinate keeps its low 16 bits, so a negative one survives as a signed word: -5 is packed
// as 0xFFFB.
LPARAM PackPoint(POINT p) {
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// Right and bottom are exclusive: with a clip from 100 to 200, x = 250 becomes 199. The rectangle
// must not be empty, or std::clamp would get its bounds reversed; ClipCursor sees to that.
POINT Clipped(POINT p) {
    const MouseSettings& s = Settings();
    if (s.clip) {
        p.x = std::clamp(p.x, s.clip_rect.left, s.clip_rect.right - 1);
        p.y = std::clamp(p.y, s.clip_rect.top, s.clip_rect.bottom - 1);
    }
    return p;
}

// Called after the swap, so the logical button is recorded: with swapped buttons a press of button
// 0 counts as VK_RBUTTON.
void RecordButton(const BackendEvent& event) {
    static constexpr UINT kButtons[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    if (event.kind == BackendEvent::Kind::MouseDown || event.kind == BackendEvent::Kind::MouseUp) {
        RecordKey(kButtons[std::clamp(event.button, 0, 2)],
                  event.kind == BackendEvent::Kind::MouseDown, false);
    }
}

// The wheel goes to the focus window, or else the active one, not to the window under the pointer.
// With neither, the event yields no message. A wheel value of -1 puts -120 (0xFF88) in the high
// word of wParam, and lParam stays in screen coordinates.
bool TranslateWheel(const BackendEvent& event, MSG& out) {
    HWND target = GetFocus() != nullptr ? GetFocus() : GetActiveWindow();
    if (target == nullptr) return false;
    const WORD delta = static_cast<WORD>(static_cast<SHORT>(event.wheel * WHEEL_DELTA));
    out = MSG{target,
              WM_MOUSEWHEEL,
              MAKEWPARAM(static_cast<WORD>(MouseKeyFlags()), delta),
              PackPoint(event.point),
              event.time,
              event.point};
    return true;
}

}  // namespace

// Answers false when the event produces no message. The pointer position and button state are
// updated before any such exit, so they stay current even for events that are dropped.
bool TranslateMouseEvent(const BackendEvent& raw, MSG& out) {
    BackendEvent event = raw;
    // Only buttons 0 and 1 trade places; the middle button is left alone.
    if (Settings().swapped && event.button < 2) event.button ^= 1;
    event.point = Clipped(event.point);
    SetCursorPosition(event.point);
    RecordButton(event);
    if (event.kind == BackendEvent::Kind::MouseWheel) return TranslateWheel(event, out);

    const bool pressing = event.kind == BackendEvent::Kind::MouseDown;
    // With capture, the event goes to the capturing window as a client message wherever the
    // pointer is, with no hit test.
    HWND target = GetCapture();
    int hit = HTCLIENT;
    if (target == nullptr) {
        const PointHit found = HitWindowAt(event.point);
        target = found.hwnd;
        if (target == nullptr) return false;
        // A hit code already found by HitWindowAt is used as it is, so the window is asked only
        // when that code is missing.
        hit = found.hit_known
                  ? found.hit
                  : static_cast<int>(SendTo(target, WM_NCHITTEST, 0, PackPoint(event.point)));
    }
    UINT message = event.kind == BackendEvent::Kind::MouseMove
                       ? WM_MOUSEMOVE
                       : ButtonMessage(event.button, event.kind, false);
    // A disabled window gets no mouse message. A press still sends it WM_SETCURSOR with HTERROR,
    // so that it can react to the refused click.
    if (!ReallyEnabled(target)) {
        if (pressing)
            SendTo(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                   MAKELPARAM(static_cast<WORD>(HTERROR), static_cast<WORD>(message)));
        return false;
    }
    // Capture is read again because the WM_NCHITTEST handler may have changed it.
    if (GetCapture() == nullptr) {
        SendTo(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
               MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    }
    if (pressing) {
        if (GetCapture() == nullptr && MouseActivate(target, hit, message)) return false;
        // The handlers that ran above may have destroyed the target.
        if (!IsWindow(target)) return false;
        if (IsDoubleClick(event, target, hit)) {
            message = ButtonMessage(event.button, event.kind, true);
            // A finished pair is forgotten, so three quick presses give down, double click, down
            // and not two double clicks.
            Last().valid = false;
        } else {
            Last() = LastPress{true, event.button, target, event.time, event.point, hit};
        }
    }
    if (hit == HTCLIENT) {
        POINT client = event.point;
        ScreenToClient(target, &client);
        out = MSG{target, message, MouseKeyFlags(), PackPoint(client), event.time, event.point};
    } else {
        // Non-client messages carry the hit code in wParam and screen coordinates in lParam, where
        // client messages carry key flags and client coordinates.
        const UINT nc = message == WM_MOUSEMOVE ? WM_NCMOUSEMOVE : NonClientOf(message);
        out = MSG{target,     nc,         static_cast<WPARAM>(hit), PackPoint(event.point),
                  event.time, event.point};
    }
    return true;
}

// Undoes swapping and clipping and forgets the last press, but keeps the double-click time.
void ResetMouseTracking() {
    Last() = LastPress{};
    const UINT time = Settings().double_click_time;
    Settings() = MouseSettings{};
    Settings().double_click_time = time;
}

UINT GetDoubleClickTime() {
    return Settings().double_click_time;
}

// Zero restores the default of 500 ms.
BOOL SetDoubleClickTime(UINT milliseconds) {
    Settings().double_click_time = milliseconds == 0 ? 500 : milliseconds;
    return TRUE;
}

// Answers the previous setting, not the new one.
BOOL SwapMouseButton(BOOL swap) {
    const bool old = Settings().swapped;
    Settings().swapped = swap != FALSE;
    return old ? TRUE : FALSE;
}

bool MouseButtonsSwapped() {
    return Settings().swapped;
}

BOOL GetCursorPos(LPPOINT out) {
    if (out == nullptr) return FALSE;
    // Pending backend events are taken in first, so that the position reflects the latest
    // movement.
    PumpBackend();
    *out = CursorPosition();
    return TRUE;
}

// The clip rectangle applies here too. Without a backend only the recorded position changes.
BOOL SetCursorPos(int x, int y) {
    const POINT p = Clipped(POINT{x, y});
    SetCursorPosition(p);
    if (Backend* backend = CurrentBackend()) backend->WarpPointer(p);
    return TRUE;
}

// Null or an empty rectangle ends the clipping. Otherwise a pointer outside the new rectangle is
// moved in at once instead of at the next mouse event.
BOOL ClipCursor(const RECT* rect) {
    MouseSettings& s = Settings();
    s.clip = rect != nullptr && !RectEmpty(*rect);
    if (s.clip) {
        s.clip_rect = NormalizedRect(*rect);
        const POINT p = CursorPosition();
        const POINT inside = Clipped(p);
        if (inside.x != p.x || inside.y != p.y) SetCursorPos(inside.x, inside.y);
    }
    return TRUE;
}

// Without a clip the answer is the whole screen.
BOOL GetClipCursor(LPRECT out) {
    if (out == nullptr) return FALSE;
    const MouseSettings& s = Settings();
    *out = s.clip ? s.clip_rect
                  : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
}

}  // namespace win
