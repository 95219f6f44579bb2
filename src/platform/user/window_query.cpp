// Questions about windows: state, the tree, points, rectangles, text and
// dialog item ids; and EnableWindow, SetParent.
#include <algorithm>
#include <cstring>

#include "platform/kernel/last_error.h"
#include "platform/user/focus.h"
#include "platform/user/hit_test.h"
#include "platform/user/input.h"
#include "platform/user/update_region.h"
#include "platform/user/user_errors.h"
#include "platform/user/visible_region.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"

namespace win {
namespace {

// The left and top edges count as inside, the right and bottom ones do not, so two rectangles that
// share an edge never both hold a point: RECT{0, 0, 10, 10} holds (9, 9) but not (10, 9).
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Lists the tree below parent depth first: each child comes directly before its own descendants.
// The parent itself is not in the list, and an unknown handle gives an empty one.
std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> out;
    const Window* w = FindWin(parent);
    if (w == nullptr) return out;
    for (HWND child : w->children) {
        out.push_back(child);
        const std::vector<HWND> below = Descendants(child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// A handle that is not in the list gives list.size(), so the result must be checked against the
// size before it is used as an index.
size_t IndexIn(const std::vector<HWND>& list, HWND hwnd) {
    return static_cast<size_t>(std::find(list.begin(), list.end(), hwnd) - list.begin());
}

}  // namespace

BOOL IsWindow(HWND hwnd) {
    return FindWin(hwnd) != nullptr;
}

// A window counts as visible only when it and each ancestor up to the desktop are visible. A chain
// that breaks off before the desktop gives FALSE.
BOOL IsWindowVisible(HWND hwnd) {
    std::lock_guard lock(WindowTableMutex());
    for (const Window* w = FindWin(hwnd); w != nullptr; w = FindWin(w->parent)) {
        if (!w->Visible()) return FALSE;
        if (IsDesktop(w->handle)) return TRUE;
    }
    return FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    return w != nullptr && (w->style & WS_DISABLED) == 0;
}

// A window is not its own child. The climb goes on only through windows for which Child() holds,
// so a popup ends it and is not a child of its owner.
BOOL IsChild(HWND parent, HWND hwnd) {
    if (parent == nullptr) return FALSE;
    std::lock_guard lock(WindowTableMutex());
    const Window* w = FindWin(hwnd);
    while (w != nullptr && w->Child()) {
        if (w->parent == parent) return TRUE;
        w = FindWin(w->parent);
    }
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr) return nullptr;
    if (w->Child()) return w->parent;
    // Only a popup reports its owner here; another top-level window gives null even when it has
    // one.
    return (w->style & WS_POPUP) != 0 ? w->owner : nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr || IsDesktop(hwnd)) return nullptr;
    switch (flags) {
        case GA_PARENT:
            // The plain parent link, whatever the window's style; unlike GetParent this never
            // answers with an owner.
            return w->parent;
        case GA_ROOT:
            return TopLevelOf(hwnd);
        case GA_ROOTOWNER: {
            HWND root = TopLevelOf(hwnd);
            // Climbs from owner to owner, starting at the top-level window: for a dialog owned by
            // a dialog that the main frame owns, the answer is the main frame.
            for (const Window* r = FindWin(root); r != nullptr && r->owner != nullptr;
                 r = FindWin(r->owner)) {
                root = r->owner;
            }
            return root;
        }
        default:
            return nullptr;
    }
}

// Moves a window under another parent and returns the old one. Null means either a failure or that
// the old parent was the desktop.
HWND SetParent(HWND child, HWND new_parent) {
    Window* w = WinOrFail(child);
    if (w == nullptr) return nullptr;
    if (new_parent == nullptr) new_parent = DesktopHandle();
    Window* parent = WinOrFail(new_parent);
    // Linking a window under itself or its own descendant would close a loop in the parent links,
    // and walks such as the one in IsWindowVisible could then run forever.
    if (parent == nullptr || new_parent == child || IsChild(child, new_parent)) return nullptr;
    const HWND old = w->parent;
    // This is the visibility through all ancestors, so a window under a hidden parent is moved
    // without the hide and show steps.
    const bool visible = IsWindowVisible(child) != FALSE;
    // Hidden while it still hangs under the old parent, and shown again only once it is linked to
    // the new one.
    if (visible) ShowWindow(child, SW_HIDE);
    {
        // The lock covers just the relinking: both child lists and the parent link change together
        // for whoever else takes it. It is released before the window is shown again.
        std::lock_guard lock(WindowTableMutex());
        if (Window* old_parent = FindWin(old)) UnlinkChild(*old_parent, child);
        w->parent = new_parent;
        LinkChild(*parent, child, HWND_TOP);
    }
    if (visible) ShowWindow(child, SW_SHOWNA);
    return IsDesktop(old) ? nullptr : old;
}

// The child, owner and popup commands are answered from the window itself or the whole table; the
// others need its place in the parent's child list, where the front is the top of the order.
HWND GetWindow(HWND hwnd, UINT command) {
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr) return nullptr;
    std::lock_guard lock(WindowTableMutex());
    if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (command == GW_OWNER) return w->owner;
    if (command == GW_ENABLEDPOPUP) {
        // Takes the first match in the order of the window table, and only windows that hwnd owns
        // directly; null when there is none.
        for (HWND other : AllWindowHandles()) {
            const Window* o = FindWin(other);
            if (o != nullptr && o->owner == hwnd && o->Visible() && (o->style & WS_DISABLED) == 0) {
                return other;
            }
        }
        return nullptr;
    }
    const Window* parent = FindWin(w->parent);
    if (parent == nullptr) return nullptr;
    const auto& siblings = parent->children;
    const size_t i = IndexIn(siblings, hwnd);
    switch (command) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            // In a list A, B, C the window B has index 1: next is C, previous is A. The next of C
            // fails the test 3 < 3 and gives null, as does an index from IndexIn that equals the
            // size.
            return i + 1 < siblings.size() ? siblings[i + 1] : nullptr;
        case GW_HWNDPREV:
            return i > 0 && i < siblings.size() ? siblings[i - 1] : nullptr;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
    }
}

// A null handle asks for the topmost top-level window.
HWND GetTopWindow(HWND hwnd) {
    const Window* w = FindWin(hwnd != nullptr ? hwnd : DesktopHandle());
    if (w == nullptr || w->children.empty()) return nullptr;
    return w->children.front();
}

HWND GetDesktopWindow() {
    return DesktopHandle();
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lparam) {
    if (proc == nullptr) return FALSE;
    // Walks a copy, because the callback may create, destroy or reorder windows while the list is
    // in use. Windows made meanwhile are not visited.
    const std::vector<HWND> tops = FindWin(DesktopHandle())->children;
    for (HWND top : tops) {
        // A window destroyed by an earlier callback is passed over. FALSE from the callback ends
        // the walk and becomes the result.
        if (IsWindow(top) && !proc(top, lparam)) return FALSE;
    }
    return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lparam) {
    if (proc == nullptr) return FALSE;
    // The whole tree is collected before the first callback, so a window moved meanwhile is still
    // visited once, at its old place. A null parent walks all windows below the desktop.
    for (HWND child : Descendants(parent != nullptr ? parent : DesktopHandle())) {
        if (IsWindow(child) && !proc(child, lparam)) return FALSE;
    }
    return TRUE;
}

BOOL EnumThreadWindows(DWORD thread_id, WNDENUMPROC proc, LPARAM lparam) {
    if (proc == nullptr) return FALSE;
    const std::vector<HWND> tops = FindWin(DesktopHandle())->children;
    for (HWND top : tops) {
        // Looked up again at each step, since an earlier callback may have destroyed the window. A
        // thread without windows still gives TRUE.
        const Window* w = FindWin(top);
        if (w != nullptr && w->thread == thread_id && !proc(top, lparam)) return FALSE;
    }
    return TRUE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD process_id) {
    const Window* w = WinOrFail(hwnd);
    // The process id is 1 for every window and is written even when the handle is unknown; only
    // the returned thread id, then 0, tells the failure.
    if (process_id != nullptr) *process_id = 1;
    return w != nullptr ? w->thread : 0;
}

// A null class or window name matches anything. The text is read from the window record, with no
// message sent, and the topmost match wins.
HWND FindWindowA(LPCSTR class_name, LPCSTR window_name) {
    WindowClass* cls = class_name != nullptr ? FindClass(class_name) : nullptr;
    // Without this return an unknown class would leave cls null, which the loop takes to mean any
    // class.
    if (class_name != nullptr && cls == nullptr) return nullptr;
    for (HWND top : FindWin(DesktopHandle())->children) {
        const Window* w = FindWin(top);
        if (w == nullptr) continue;
        if (cls != nullptr && w->cls != cls) continue;
        if (window_name != nullptr && w->text != window_name) continue;
        return top;
    }
    return nullptr;
}

HWND WindowFromPoint(POINT point) {
    return HitWindowAt(point).hwnd;
}

// The point is in the parent's client coordinates. Only direct children are tried, from the top
// down; the parent is the answer when none fits, and null when the point lies outside the parent.
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
    const Window* w = WinOrFail(parent);
    if (w == nullptr) return nullptr;
    // Window rectangles are compared on the screen, so the point is converted once, in a copy.
    POINT screen = point;
    ClientToScreen(parent, &screen);
    if (!IsDesktop(parent) && !Inside(WindowScreenRect(*w), screen)) return nullptr;
    for (HWND child : w->children) {
        const Window* c = FindWin(child);
        if (c == nullptr || !Inside(WindowScreenRect(*c), screen)) continue;
        // A skipped child lets the point through to the siblings below it.
        if ((flags & CWP_SKIPINVISIBLE) != 0 && !c->Visible()) continue;
        if ((flags & CWP_SKIPDISABLED) != 0 && (c->style & WS_DISABLED) != 0) continue;
        if ((flags & CWP_SKIPTRANSPARENT) != 0 && (c->ex_style & WS_EX_TRANSPARENT) != 0) continue;
        return child;
    }
    return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    // CWP_ALL sets no skip flag, so hidden, disabled and transparent children are found too.
    return ChildWindowFromPointEx(parent, point, CWP_ALL);
}

// Searches direct children only, not controls nested deeper. When ids repeat, the topmost child
// wins.
HWND GetDlgItem(HWND dialog, int id) {
    const Window* w = WinOrFail(dialog);
    if (w == nullptr) return nullptr;
    for (HWND child : w->children) {
        const Window* c = FindWin(child);
        if (c != nullptr && static_cast<int>(c->id) == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    const Window* w = WinOrFail(hwnd);
    // Only child windows have a control id to report; 0 also stands for an unknown window.
    return w != nullptr && w->Child() ? static_cast<int>(w->id) : 0;
}

// Returns whether the window was disabled before the call, not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr) return FALSE;
    const bool was_disabled = (w->style & WS_DISABLED) != 0;
    // No change, no messages: for an enabled window and enable TRUE both sides are false. The
    // negation makes any nonzero value count as TRUE.
    if (was_disabled == !enable) return was_disabled;
    if (!enable) {
        // Sent while the window is still enabled, so that it can end a drag or menu first.
        SendTo(hwnd, WM_CANCELMODE, 0, 0);
        // The handler may have destroyed the window, so the old pointer must not be used again.
        if ((w = FindWin(hwnd)) == nullptr) return was_disabled;
        w->style |= WS_DISABLED;
        const HWND focus = GetFocus();
        // Keyboard focus and mouse capture are taken away from the window and its children, which
        // would otherwise go on receiving input.
        if (focus == hwnd || IsChild(hwnd, focus)) SetFocus(nullptr);
        if (GetCapture() == hwnd || IsChild(hwnd, GetCapture())) ReleaseCapture();
    } else {
        w->style &= ~WS_DISABLED;
    }
    // Sent after the style has changed, so a handler that calls IsWindowEnabled sees the new
    // state.
    SendTo(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return was_disabled;
}

// ---- Coordinates ----

BOOL GetWindowRect(HWND hwnd, LPRECT out) {
    std::lock_guard lock(WindowTableMutex());
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr || out == nullptr) return FALSE;
    *out = WindowScreenRect(*w);
    return TRUE;
}

// The corner is always (0, 0), so right and bottom are the width and height of the client area.
BOOL GetClientRect(HWND hwnd, LPRECT out) {
    std::lock_guard lock(WindowTableMutex());
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr || out == nullptr) return FALSE;
    *out = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    std::lock_guard lock(WindowTableMutex());
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr || point == nullptr) return FALSE;
    const POINT origin = ClientOrigin(*w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

// The exact inverse of ClientToScreen: the same origin is subtracted.
BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    std::lock_guard lock(WindowTableMutex());
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr || point == nullptr) return FALSE;
    const POINT origin = ClientOrigin(*w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// Shifts points by the distance between two client origins; a null window stands for the screen.
// With origins (100, 50) and (30, 20) the shift is (70, 30), and (5, 5) becomes (75, 35). When a
// window is unknown, no point is changed.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a{0, 0};
    POINT b{0, 0};
    if (from != nullptr && !ClientToScreen(from, &a)) return 0;
    if (to != nullptr && !ClientToScreen(to, &b)) return 0;
    const LONG dx = a.x - b.x;
    const LONG dy = a.y - b.y;
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // A shift of (0, 0) also returns 0, like a failure; the cleared error code lets the caller
    // tell them apart.
    SetLastError(0);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// ---- Text ----

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    if (WinOrFail(hwnd) == nullptr) return FALSE;
    // The window procedure stores the text, so a control can react to it. Null is sent as an empty
    // string.
    return SendTo(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")) != 0;
}

int GetWindowTextA(HWND hwnd, LPSTR out, int size) {
    if (out == nullptr || size <= 0) return 0;
    // Ended before the lookup, so the caller holds a valid empty string even when the window is
    // unknown. The size passed on includes the terminating zero.
    out[0] = '\0';
    if (WinOrFail(hwnd) == nullptr) return 0;
    return static_cast<int>(
        SendTo(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(out)));
}

int GetWindowTextLengthA(HWND hwnd) {
    if (WinOrFail(hwnd) == nullptr) return 0;
    return static_cast<int>(SendTo(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

}  // namespace win
