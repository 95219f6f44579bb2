// ShowWindow with every show command, minimising and maximising.
#include "platform/backend/current_backend.h"
#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/update_region.h"
#include "platform/user/visible_region.h"
#include "platform/user/window.h"
#include "platform/user/window_geometry.h"

namespace win {
namespace {

// For calls that only change visibility; the zero position and size passed with it are ignored.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;

// State::Keep leaves a minimised or maximised window as it is, whereas State::Normal restores it.
struct ShowPlan {
    bool show;
    bool activate;
    enum class State { Keep, Normal, Minimized, Maximized } state;
};

// SW_SHOWNA and SW_SHOWNOACTIVATE both avoid activation, but only the second restores the window.
// A command not listed is treated like SW_SHOWNORMAL.
ShowPlan PlanFor(int command) {
    using S = ShowPlan::State;
    switch (command) {
        case SW_HIDE:
            return {false, false, S::Keep};
        case SW_SHOWMINIMIZED:
            return {true, true, S::Minimized};
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
        case SW_FORCEMINIMIZE:
            return {true, false, S::Minimized};
        case SW_SHOWMAXIMIZED:
            return {true, true, S::Maximized};
        case SW_SHOWNOACTIVATE:
            return {true, false, S::Normal};
        case SW_SHOWNA:
            return {true, false, S::Keep};
        case SW_SHOW:
            return {true, true, S::Keep};
        default:
            return {true, true, S::Normal};  // SW_SHOWNORMAL, SW_RESTORE, SW_SHOWDEFAULT
    }
}

// The real window follows when every top-level window is minimised.
void UpdateRealWindow() {
    Backend* backend = CurrentBackend();
    if (backend == nullptr) return;
    bool any_visible = false;
    bool any_shown = false;
    for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
        const Window* w = FindWin(top);
        if (w == nullptr || !w->Visible()) continue;
        any_visible = true;
        if (OnScreen(*w)) any_shown = true;
    }
    // With no visible window at all the real window is not minimised; it takes at least one
    // visible window, and none of them on screen.
    backend->SetMinimized(any_visible && !any_shown);
}

// Works on the style bits alone and leaves the rectangles as they are, so Restore finds
// normal_rect untouched.
void Minimize(HWND hwnd, bool activate) {
    Window* w = FindWin(hwnd);
    if ((w->style & WS_MINIMIZE) != 0) return;
    // Must be taken before the style changes, since it is the area that the windows beneath have
    // to repaint.
    const Region before = [&] {
        VisibleRegionOptions options;
        options.whole_window = true;
        return VisibleRegion(hwnd, options);
    }();
    // Remembered so that Restore brings a window that was maximised back to that state and not to
    // its normal size.
    w->restore_maximized = (w->style & WS_MAXIMIZE) != 0;
    w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    ExposeScreenRegion(before, hwnd);
    if (!activate) HandOffFrom(hwnd, false);
    SendTo(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
    UpdateRealWindow();
}

void Maximize(HWND hwnd) {
    Window* w = FindWin(hwnd);
    MINMAXINFO info = DefaultMinMaxInfo(hwnd);
    SendTo(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if ((w = FindWin(hwnd)) == nullptr) return;
    // Only a window in its normal state has a rectangle worth returning to; one that is already
    // maximised would save its maximised place.
    if ((w->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0) w->normal_rect = w->rect;
    // The bit is set before SetWindowPos so that Apply leaves normal_rect alone and SizeKind
    // answers SIZE_MAXIMIZED. SWP_FRAMECHANGED asks for a new client area even if the size stays
    // the same.
    w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    SetWindowPos(hwnd, nullptr, info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x,
                 info.ptMaxSize.y, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateRealWindow();
}

void Restore(HWND hwnd) {
    Window* w = FindWin(hwnd);
    const bool was_minimized = (w->style & WS_MINIMIZE) != 0;
    if (was_minimized && w->restore_maximized) {
        Maximize(hwnd);
        InvalidateWholeTree(hwnd);
        return;
    }
    if ((w->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0) return;
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    // Copied first: with both bits cleared, Apply writes normal_rect during the call below.
    const RECT r = w->normal_rect;
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (was_minimized) InvalidateWholeTree(hwnd);
    UpdateRealWindow();
}

}  // namespace

// The result tells whether the window was visible before, not whether the call worked.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr || IsDesktop(hwnd)) return FALSE;
    const bool was_visible = w->Visible();
    const ShowPlan plan = PlanFor(command);
    // WM_SHOWWINDOW is sent only when visibility is about to change, and its handler may destroy
    // the window.
    if (plan.show != was_visible) {
        SendTo(hwnd, WM_SHOWWINDOW, plan.show ? TRUE : FALSE, 0);
        if ((w = FindWin(hwnd)) == nullptr) return was_visible;
    }
    if (!plan.show) {
        if (was_visible) {
            SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_HIDEWINDOW | SWP_NOACTIVATE);
        }
        UpdateRealWindow();
        return was_visible;
    }
    const bool activate = plan.activate && !w->Child();
    // When activating, the null insert_after counts as HWND_TOP and raises the window; otherwise
    // SWP_NOZORDER keeps its place. The window is made visible first, and its minimised, maximised
    // or normal state follows.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE) |
                     ((activate && !w->Child()) ? 0 : SWP_NOZORDER));
    if (!IsWindow(hwnd)) return was_visible;
    switch (plan.state) {
        case ShowPlan::State::Minimized:
            Minimize(hwnd, plan.activate);
            break;
        case ShowPlan::State::Maximized:
            Maximize(hwnd);
            break;
        case ShowPlan::State::Normal:
            Restore(hwnd);
            break;
        case ShowPlan::State::Keep:
            break;
    }
    if (IsWindow(hwnd) && command == SW_MINIMIZE && GetActiveWindow() == hwnd) {
        HandOffFrom(hwnd, false);
    }
    return was_visible;
}

BOOL CloseWindow(HWND hwnd) {
    // ShowWindow answers FALSE for a window that was hidden, so the check that the window still
    // exists turns that case into success.
    return ShowWindow(hwnd, SW_MINIMIZE) || IsWindow(hwnd);
}

BOOL OpenIcon(HWND hwnd) {
    return ShowWindow(hwnd, SW_RESTORE) || IsWindow(hwnd);
}

BOOL IsIconic(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    return w != nullptr && (w->style & WS_MINIMIZE) != 0;
}

BOOL IsZoomed(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    return w != nullptr && (w->style & WS_MAXIMIZE) != 0;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* out) {
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr || out == nullptr) return FALSE;
    out->length = sizeof(WINDOWPLACEMENT);
    out->flags = 0;
    // Hidden is tested first, so a hidden window reports SW_HIDE even if it is also minimised or
    // maximised.
    out->showCmd = !w->Visible()                   ? SW_HIDE
                   : (w->style & WS_MINIMIZE) != 0 ? SW_SHOWMINIMIZED
                   : (w->style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED
                                                   : SW_SHOWNORMAL;
    out->ptMinPosition = POINT{-1, -1};
    out->ptMaxPosition = POINT{-1, -1};
    out->rcNormalPosition = w->normal_rect;
    return TRUE;
}

}  // namespace win
