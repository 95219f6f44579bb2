// The pointer's search for the window under a point.
#include "platform/user/hit_test.h"

#include <mutex>
#include <vector>

#include "platform/kernel/thread_id.h"
#include "platform/user/messages.h"
#include "platform/user/visible_region.h"
#include "platform/user/window.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The shown children of a window under a point, front to back. A disabled
// child ends the list: it takes the point from everything beneath it and
// gives it to the parent. The list is a copy, since asking a window may
// change the tree.
std::vector<HWND> ChildrenUnder(HWND hwnd, POINT screen) {
    std::lock_guard lock(WindowTableMutex());
    std::vector<HWND> out;
    const Window* w = FindWin(hwnd);
    if (w == nullptr || !Inside(ClientScreenRect(*w), screen)) return out;
    for (HWND child : w->children) {
        const Window* c = FindWin(child);
        if (c == nullptr || !OnScreen(*c) || !Inside(WindowScreenRect(*c), screen)) continue;
        if ((c->style & WS_DISABLED) != 0) break;
        if ((c->ex_style & WS_EX_TRANSPARENT) != 0) continue;
        out.push_back(child);
    }
    return out;
}

std::vector<HWND> TopLevelsUnder(POINT screen) {
    std::lock_guard lock(WindowTableMutex());
    std::vector<HWND> out;
    for (HWND top : FindWin(DesktopHandle())->children) {
        const Window* w = FindWin(top);
        if (w != nullptr && OnScreen(*w) && Inside(WindowScreenRect(*w), screen))
            out.push_back(top);
    }
    return out;
}

PointHit Ask(HWND hwnd, POINT screen) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return PointHit{};
    if (w->thread != GetCurrentThreadId()) return PointHit{hwnd, HTNOWHERE, false};
    const LPARAM where = MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y));
    const int hit = static_cast<int>(SendTo(hwnd, WM_NCHITTEST, 0, where));
    if (!IsWindow(hwnd)) return PointHit{};
    return PointHit{hwnd, hit, true};
}

// The deepest window at or inside `hwnd` that takes the point; a null
// handle when all of them let it through.
PointHit Search(HWND hwnd, POINT screen) {
    for (HWND child : ChildrenUnder(hwnd, screen)) {
        const PointHit found = Search(child, screen);
        if (found.hwnd != nullptr) return found;
    }
    const PointHit own = Ask(hwnd, screen);
    if (own.hit_known && own.hit == HTTRANSPARENT) return PointHit{};
    return own;
}

}  // namespace

PointHit HitWindowAt(POINT screen) {
    for (HWND top : TopLevelsUnder(screen)) {
        const PointHit found = Search(top, screen);
        if (found.hwnd != nullptr) return found;
    }
    return PointHit{DesktopHandle(), HTNOWHERE, false};
}

}  // namespace win
