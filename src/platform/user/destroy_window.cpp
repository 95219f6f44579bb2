// DestroyWindow: owned windows first, then the window is hidden, gets
// WM_DESTROY (then its children, parents first), and WM_NCDESTROY goes to
// the children before the window itself.
#include "platform/kernel/last_error.h"
#include "platform/kernel/thread_id.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/system_menu.h"
#include "platform/user/timer_table.h"
#include "platform/user/user_errors.h"
#include "platform/user/window.h"
#include "platform/user/window_destruction.h"

namespace win {
namespace {

// Flags the whole subtree before any WM_DESTROY goes out, so a handler that calls DestroyWindow on
// a child gets TRUE at once instead of starting a second teardown.
void MarkDestroying(HWND hwnd) {
    Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    w->destroying = true;
    for (HWND child : w->children)
        MarkDestroying(child);
}

void SendDestroy(HWND hwnd) {
    SendTo(hwnd, WM_DESTROY, 0, 0);
    // The handler may have removed the window, so it is looked up only after the message.
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    // A copy, because handlers further down may change the child list during the walk.
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        if (FindWin(child) != nullptr) SendDestroy(child);
    }
}

void DestroyOwnedWindows(HWND owner) {
    for (HWND hwnd : AllWindowHandles()) {
        // Destroying one owned window can take others with it, so each handle is looked up again
        // on its turn.
        const Window* w = FindWin(hwnd);
        if (w != nullptr && w->owner == owner && !w->destroying) DestroyWindow(hwnd);
    }
}

void NotifyParent(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr || !w->Child() || (w->ex_style & WS_EX_NOPARENTNOTIFY) != 0) return;
    const Window* parent = FindWin(w->parent);
    // A parent that is itself being destroyed is not told about its children.
    if (parent == nullptr || parent->destroying) return;
    SendTo(w->parent, WM_PARENTNOTIFY,
           MAKEWPARAM(static_cast<WORD>(WM_DESTROY), static_cast<WORD>(w->id)),
           reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace

// Works from the deepest children upwards, so a window's own record is still there while its
// children get WM_NCDESTROY and unlink themselves from it.
void FinishDestruction(HWND hwnd) {
    Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
        FinishDestruction(child);
    SendTo(hwnd, WM_NCDESTROY, 0, 0);
    w = FindWin(hwnd);
    if (w == nullptr) return;
    KillWindowTimers(hwnd);
    DropPostedFor(hwnd);
    ForgetSystemMenu(hwnd);
    UserState& user = User();
    // Cleared without messages, since WM_NCDESTROY was the last one this window should get.
    if (user.focus == hwnd) user.focus = nullptr;
    if (user.active == hwnd) user.active = nullptr;
    if (user.capture == hwnd) user.capture = nullptr;
    if (user.last_active == hwnd) user.last_active = nullptr;
    {
        std::lock_guard lock(WindowTableMutex());
        if (Window* parent = FindWin(w->parent)) UnlinkChild(*parent, hwnd);
        for (HWND other : AllWindowHandles()) {
            Window* o = FindWin(other);
            if (o != nullptr && o->owner == hwnd) o->owner = nullptr;
        }
        w->cls->windows--;
    }
    RemoveWindowRecord(hwnd);
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr || IsDesktop(hwnd)) {
        if (w != nullptr) SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (w->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (w->destroying) return TRUE;
    NotifyParent(hwnd);
    // The parent's WM_PARENTNOTIFY handler may already have destroyed this window or begun to.
    if ((w = FindWin(hwnd)) == nullptr || w->destroying) return TRUE;
    // Set before any further message, so nested calls return early and CanActivate refuses this
    // window during the hand-off below.
    w->destroying = true;
    DestroyOwnedWindows(hwnd);
    if (FindWin(hwnd) == nullptr) return TRUE;
    if (IsWindowVisible(hwnd)) {
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    }
    HandOffFrom(hwnd, true);
    MarkDestroying(hwnd);
    SendDestroy(hwnd);
    FinishDestruction(hwnd);
    return TRUE;
}

void DestroyAllWindows() {
    // Handlers may create new windows during a pass, so the sweep repeats; the limit of four keeps
    // a window that always recreates itself from looping forever.
    for (int pass = 0; pass < 4; ++pass) {
        for (HWND hwnd : AllWindowHandles()) {
            const Window* w = FindWin(hwnd);
            if (w != nullptr && IsTopLevel(*w) && !w->destroying) DestroyWindow(hwnd);
        }
    }
}

}  // namespace win
