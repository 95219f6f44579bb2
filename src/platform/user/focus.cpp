/*
 * Moves activation, keyboard focus and mouse capture between windows and sends the messages that
 * go with each move. All of it works on the shared UserState, which is changed before the messages
 * go out, so handlers see the new state and may change it again. After sending, the code therefore
 * checks handles and state afresh. SetFocus activates the top-level window first, and HandOffFrom
 * passes everything on when a window hides or dies.
 */
#include "platform/user/focus.h"

#include "platform/kernel/last_error.h"
#include "platform/user/input.h"
#include "platform/user/user_errors.h"
#include "platform/user/window.h"

namespace win {
namespace {

bool InTree(HWND root, HWND hwnd) {
    return hwnd != nullptr && (hwnd == root || IsChild(root, hwnd));
}

void SendActivateApp(bool active) {
    for (HWND hwnd : AllWindowHandles()) {
        const Window* w = FindWin(hwnd);
        if (w != nullptr && IsTopLevel(*w) && !w->destroying) {
            SendTo(hwnd, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
        }
    }
}

// Drops the focus only if it lies in this tree. It is cleared before the message, so GetFocus
// inside the handler answers null.
void KillFocusIn(HWND root) {
    UserState& user = User();
    if (!InTree(root, user.focus)) return;
    const HWND old = user.focus;
    user.focus = nullptr;
    SendTo(old, WM_KILLFOCUS, 0, 0);
}

// The window to activate when `leaving` gives up activation: its owner, or
// the first other top-level window that can take it.
HWND NextToActivate(HWND leaving) {
    const Window* w = FindWin(leaving);
    // The owner is preferred; failing that, the desktop's children are tried in list order.
    if (w != nullptr && w->owner != nullptr && w->owner != leaving && CanActivate(w->owner)) {
        return w->owner;
    }
    const Window* desktop = FindWin(DesktopHandle());
    for (HWND top : desktop->children) {
        if (top != leaving && CanActivate(top)) return top;
    }
    return nullptr;
}

}  // namespace

bool CanActivate(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    return w != nullptr && IsTopLevel(*w) && !w->destroying && w->Visible() &&
           (w->style & WS_DISABLED) == 0 && (w->ex_style & WS_EX_NOACTIVATE) == 0;
}

void ActivateWindow(HWND hwnd, WORD how) {
    UserState& user = User();
    const HWND old = user.active;
    // Handlers may activate windows in turn; five nested calls can run, and a sixth returns
    // without effect, which stops two windows from fighting over activation forever.
    if (old == hwnd || user.activation_depth > 4) return;
    ++user.activation_depth;
    user.active = hwnd;
    if (hwnd != nullptr) {
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (FindWin(old) != nullptr) {
        SendTo(old, WM_NCACTIVATE, FALSE, 0);
        SendTo(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0),
               reinterpret_cast<LPARAM>(hwnd));
    }
    // WM_ACTIVATEAPP is sent once per gain of the screen. The flag is set before the broadcast so
    // that a nested activation does not repeat it.
    if (hwnd != nullptr && user.app_active && !user.app_announced) {
        user.app_announced = true;
        SendActivateApp(true);
    }
    // A handler of the old window may have destroyed the new one or activated another, in which
    // case the new one is not told.
    if (FindWin(hwnd) != nullptr && user.active == hwnd) {
        SendTo(hwnd, WM_NCACTIVATE, TRUE, 0);
        SendTo(hwnd, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(hwnd) ? 1 : 0),
               reinterpret_cast<LPARAM>(old));
    }
    // A focus left behind in the window that lost activation goes.
    if (old != nullptr && user.active == hwnd && InTree(old, user.focus) &&
        !InTree(hwnd, user.focus)) {
        KillFocusIn(old);
    }
    --user.activation_depth;
}

void HandOffFrom(HWND hwnd, bool destroying) {
    UserState& user = User();
    if (InTree(hwnd, user.capture)) {
        const HWND old = user.capture;
        user.capture = nullptr;
        // A dying window that held the capture itself gets no message, but a descendant that held
        // it does; when merely hiding, both are told.
        if (!destroying || old != hwnd) SendTo(old, WM_CAPTURECHANGED, 0, 0);
    }
    if (InTree(hwnd, user.focus)) {
        const Window* w = FindWin(hwnd);
        const bool child = w != nullptr && w->Child();
        if (child) {
            SetFocus(w->parent);
        } else {
            KillFocusIn(hwnd);
        }
    }
    if (user.active == hwnd) {
        ActivateWindow(NextToActivate(hwnd), WA_ACTIVE);
        // ActivateWindow can return without effect at its nesting limit, so a reference still left
        // to this window is cleared by hand.
        if (user.active == hwnd) user.active = nullptr;
    }
    if (user.last_active == hwnd) user.last_active = nullptr;
}

void ScreenFocusChanged(bool gained) {
    UserState& user = User();
    if (gained == user.app_active) return;
    user.app_active = gained;
    if (!gained) {
        // Remembered before ActivateWindow clears it, so the same window can be activated again
        // when the screen focus returns.
        user.last_active = user.active;
        if (user.capture != nullptr) ReleaseCapture();
        ActivateWindow(nullptr, WA_INACTIVE);
        user.app_announced = false;
        SendActivateApp(false);
        return;
    }
    // Set here so that ActivateWindow below does not announce the application a second time.
    user.app_announced = true;
    SendActivateApp(true);
    HWND target = CanActivate(user.last_active) ? user.last_active : NextToActivate(nullptr);
    if (target != nullptr) ActivateWindow(target, WA_ACTIVE);
}

// ---- The calls ----

HWND SetActiveWindow(HWND hwnd) {
    const HWND old = User().active;
    if (hwnd == nullptr) {
        ActivateWindow(nullptr, WA_INACTIVE);
        return old;
    }
    if (WinOrFail(hwnd) == nullptr) return nullptr;
    const HWND top = TopLevelOf(hwnd);
    if (!ReallyEnabled(top)) return nullptr;
    ActivateWindow(top, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() {
    return User().active;
}

BOOL SetForegroundWindow(HWND hwnd) {
    if (WinOrFail(hwnd) == nullptr) return FALSE;
    const HWND top = TopLevelOf(hwnd);
    if (!ReallyEnabled(top)) return FALSE;
    ActivateWindow(top, WA_ACTIVE);
    return TRUE;
}

HWND GetForegroundWindow() {
    return User().app_active ? User().active : nullptr;
}

HWND SetFocus(HWND hwnd) {
    UserState& user = User();
    const HWND old = user.focus;
    if (hwnd == nullptr) {
        // With no focus at all this does nothing, because InTree refuses a null window.
        KillFocusIn(old);
        return old;
    }
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr || w->destroying || !ReallyEnabled(hwnd)) return nullptr;
    if (old == hwnd) return old;
    const HWND top = TopLevelOf(hwnd);
    if (user.active != top) {
        ActivateWindow(top, WA_ACTIVE);
        // The activation messages may have destroyed the window.
        if (!IsWindow(hwnd)) return nullptr;
    }
    // Read again because activation may have moved or dropped the focus; WM_KILLFOCUS must go to
    // its present holder, while the return value stays the holder at entry.
    const HWND previous = user.focus;
    if (previous == hwnd) return old;
    user.focus = hwnd;
    if (previous != nullptr && IsWindow(previous)) {
        SendTo(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    }
    // If the WM_KILLFOCUS handler set the focus elsewhere, this window must not be told it has it.
    if (user.focus == hwnd && IsWindow(hwnd)) {
        SendTo(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return old;
}

HWND GetFocus() {
    return User().focus;
}

HWND SetCapture(HWND hwnd) {
    UserState& user = User();
    const HWND old = user.capture;
    if (hwnd != nullptr && WinOrFail(hwnd) == nullptr) return nullptr;
    user.capture = hwnd;
    // Capturing again with the same window sends nothing; a null window releases the capture and
    // tells the old holder.
    if (old != nullptr && old != hwnd) {
        SendTo(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    return old;
}

BOOL ReleaseCapture() {
    UserState& user = User();
    const HWND old = user.capture;
    user.capture = nullptr;
    if (old != nullptr) SendTo(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    return User().capture;
}

}  // namespace win
