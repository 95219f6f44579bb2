/*
 * Owns the window records and maps handles to them, and builds the tree, z-order, visibility and
 * screen-geometry queries on top. A parent lists its children by handle and a child names its
 * parent by handle, so each step up the tree is a fresh FindWin that ends quietly when a record is
 * gone. The desktop is an ordinary record at the root, where the upward walks stop. Table access
 * takes the recursive mutex, while User() state is reached without it.
 */
#include "platform/user/window_object.h"

#include <algorithm>
#include <unordered_map>

#include "platform/gdi/display.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/thread_id.h"
#include "platform/user/desktop_window.h"
#include "platform/user/user_errors.h"

namespace win {
namespace {

struct WindowTable {
    std::unordered_map<HWND, std::unique_ptr<Window>> records;
    std::vector<HWND> order;  // creation order
    ULONG_PTR next = 0x1000;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}

}  // namespace

UserState& User() {
    static UserState state;
    return state;
}

std::recursive_mutex& WindowTableMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// The lock ends on return, so the pointer lasts only until the record is removed; other inserts do
// not move it, because the map owns records through unique_ptr.
Window* FindWin(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    std::lock_guard lock(WindowTableMutex());
    auto it = Table().records.find(hwnd);
    return it == Table().records.end() ? nullptr : it->second.get();
}

Window* WinOrFail(HWND hwnd) {
    Window* w = FindWin(hwnd);
    if (w == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

HWND AddWindowRecord(std::unique_ptr<Window> window) {
    std::lock_guard lock(WindowTableMutex());
    WindowTable& table = Table();
    // The counter advances before use, so the first handle is 0x1004 and the next 0x1008.
    table.next += 4;  // handles keep the low bits clear, like real ones
    HWND hwnd = reinterpret_cast<HWND>(table.next);
    window->handle = hwnd;
    table.records.emplace(hwnd, std::move(window));
    table.order.push_back(hwnd);
    return hwnd;
}

// Only the record and its place in the creation order go; the parent's child list needs
// UnlinkChild.
void RemoveWindowRecord(HWND hwnd) {
    std::lock_guard lock(WindowTableMutex());
    WindowTable& table = Table();
    table.records.erase(hwnd);
    table.order.erase(std::remove(table.order.begin(), table.order.end(), hwnd), table.order.end());
}

std::vector<HWND> AllWindowHandles() {
    std::lock_guard lock(WindowTableMutex());
    return Table().order;
}

HWND DesktopHandle() {
    UserState& user = User();
    // A remembered handle whose record has gone leads to a new desktop instead of a dead handle.
    if (user.desktop != nullptr && FindWin(user.desktop) != nullptr) return user.desktop;
    auto desktop = std::make_unique<Window>();
    desktop->cls = DesktopClass();
    desktop->proc = desktop->cls->proc;
    desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    desktop->rect = RECT{0, 0, DisplayWidth(), DisplayHeight()};
    desktop->client = desktop->rect;
    desktop->thread = user.ui_thread != 0 ? user.ui_thread : GetCurrentThreadId();
    desktop->created = true;
    desktop->cls->windows++;
    user.desktop = AddWindowRecord(std::move(desktop));
    return user.desktop;
}

// Does not create the desktop, so it answers false for any handle until DesktopHandle has run.
bool IsDesktop(HWND hwnd) {
    return hwnd != nullptr && hwnd == User().desktop;
}

bool IsTopLevel(const Window& w) {
    return w.parent != nullptr && IsDesktop(w.parent);
}

HWND TopLevelOf(HWND hwnd) {
    std::lock_guard lock(WindowTableMutex());
    Window* w = FindWin(hwnd);
    while (w != nullptr && w->parent != nullptr && !IsDesktop(w->parent)) {
        w = FindWin(w->parent);
    }
    return w != nullptr ? w->handle : nullptr;
}

bool ReallyVisible(HWND hwnd) {
    std::lock_guard lock(WindowTableMutex());
    for (Window* w = FindWin(hwnd); w != nullptr; w = FindWin(w->parent)) {
        if (!w->Visible() || (w->style & WS_MINIMIZE) != 0) return false;
        if (IsDesktop(w->handle)) return true;
    }
    // The chain broke before reaching the desktop, so a detached or unknown window counts as not
    // visible.
    return false;
}

bool ReallyEnabled(HWND hwnd) {
    std::lock_guard lock(WindowTableMutex());
    for (Window* w = FindWin(hwnd); w != nullptr && !IsDesktop(w->handle); w = FindWin(w->parent)) {
        if ((w->style & WS_DISABLED) != 0) return false;
    }
    // The loop also ends at once for an unknown handle, which must not be reported as enabled.
    return FindWin(hwnd) != nullptr;
}

namespace {

bool IsTopmost(HWND hwnd) {
    Window* w = FindWin(hwnd);
    return w != nullptr && (w->ex_style & WS_EX_TOPMOST) != 0;
}

// First index at which a window of the given band may stand.
size_t BandStart(const Window& parent, bool topmost) {
    // Bands exist only among the desktop's children; elsewhere a window may stand anywhere from
    // index 0.
    if (topmost || !IsDesktop(parent.handle)) return 0;
    size_t i = 0;
    while (i < parent.children.size() && IsTopmost(parent.children[i]))
        ++i;
    return i;
}

size_t BandEnd(const Window& parent, bool topmost) {
    if (!topmost || !IsDesktop(parent.handle)) return parent.children.size();
    return BandStart(parent, false);
}

}  // namespace

// Inserts at the requested place, limited to the child's band. With desktop children A and B
// topmost and C normal, putting a normal D after A asks for index 1, but its band starts at 2,
// giving A, B, D, C. An insert_after that is not among the children leaves D at the start of its
// band.
void LinkChild(Window& parent, HWND child, HWND insert_after) {
    const bool topmost = IsTopmost(child) && IsDesktop(parent.handle);
    const size_t start = BandStart(parent, topmost);
    const size_t end = BandEnd(parent, topmost);
    size_t index = start;
    if (insert_after == HWND_BOTTOM) {
        index = end;
    } else if (insert_after != HWND_TOP && insert_after != HWND_TOPMOST &&
               insert_after != HWND_NOTOPMOST) {
        auto it = std::find(parent.children.begin(), parent.children.end(), insert_after);
        if (it != parent.children.end()) {
            index = std::clamp(static_cast<size_t>(it - parent.children.begin()) + 1, start, end);
        }
    }
    parent.children.insert(parent.children.begin() + static_cast<std::ptrdiff_t>(index), child);
}

void UnlinkChild(Window& parent, HWND child) {
    auto& c = parent.children;
    c.erase(std::remove(c.begin(), c.end(), child), c.end());
}

void RaiseInSiblings(Window& w) {
    Window* parent = FindWin(w.parent);
    if (parent == nullptr) return;
    // Unlinking first keeps the handle from appearing twice and lets the band limits be measured
    // without it.
    UnlinkChild(*parent, w.handle);
    LinkChild(*parent, w.handle, HWND_TOP);
}

// Adds up the offsets of every ancestor below the desktop. A child at left 10 in a parent at left
// 100 whose client area starts 4 in lands at 10 + 100 + 4 = 114.
POINT WindowOrigin(const Window& w) {
    POINT p{w.rect.left, w.rect.top};
    for (Window* a = FindWin(w.parent); a != nullptr && !IsDesktop(a->handle);
         a = FindWin(a->parent)) {
        p.x += a->rect.left + a->client.left;
        p.y += a->rect.top + a->client.top;
    }
    return p;
}

POINT ClientOrigin(const Window& w) {
    if (IsDesktop(w.handle)) return POINT{0, 0};
    POINT p = WindowOrigin(w);
    return POINT{p.x + w.client.left, p.y + w.client.top};
}

RECT WindowScreenRect(const Window& w) {
    if (IsDesktop(w.handle)) return w.rect;
    POINT p = WindowOrigin(w);
    return RECT{p.x, p.y, p.x + w.Width(), p.y + w.Height()};
}

RECT ClientScreenRect(const Window& w) {
    if (IsDesktop(w.handle)) return w.rect;
    POINT p = ClientOrigin(w);
    return RECT{p.x, p.y, p.x + (w.client.right - w.client.left),
                p.y + (w.client.bottom - w.client.top)};
}

LRESULT SendTo(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* w = FindWin(hwnd);
    if (w == nullptr || w->proc == nullptr) return 0;
    // The procedure may destroy the window, so w is not touched after the call.
    return w->proc(hwnd, message, wparam, lparam);
}

void ResetWindowSystem() {
    {
        std::lock_guard lock(WindowTableMutex());
        Table().records.clear();
        Table().order.clear();
    }
    // The UI thread id outlives the reset; everything else in the state returns to its defaults.
    // The handle counter in the table is kept too, so old handles do not match windows made later.
    const DWORD ui_thread = User().ui_thread;
    User() = UserState{};
    User().ui_thread = ui_thread;
}

}  // namespace win
