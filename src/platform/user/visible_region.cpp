/*
 * Works out a window's paintable screen area by starting from its window or client rectangle and
 * climbing the parent chain towards the desktop. At each level the region is intersected with the
 * parent's client area, then may lose the shown siblings in front. The window table mutex is held
 * for the whole walk, and because it is recursive the lookups inside can lock it again.
 */
#include "platform/user/visible_region.h"

#include <algorithm>

namespace win {
namespace {

// Children are stored topmost first, so passing a window's index as count removes just the
// siblings in front of it.
void SubtractShownWindows(Region& region, const std::vector<HWND>& windows, size_t count) {
    for (size_t i = 0; i < count && i < windows.size(); ++i) {
        const Window* sibling = FindWin(windows[i]);
        if (sibling == nullptr || !OnScreen(*sibling)) continue;
        region = Region::Combine(region, Region(WindowScreenRect(*sibling)), Region::Op::Diff);
    }
}

size_t IndexIn(const Window& parent, HWND child) {
    auto it = std::find(parent.children.begin(), parent.children.end(), child);
    return static_cast<size_t>(it - parent.children.begin());
}

}  // namespace

bool OnScreen(const Window& w) {
    return w.Visible() && (w.style & WS_MINIMIZE) == 0;
}

VisibleRegionOptions StyleClipping(const Window& w, bool whole_window) {
    VisibleRegionOptions options;
    options.whole_window = whole_window;
    options.clip_children = !whole_window && (w.style & WS_CLIPCHILDREN) != 0;
    options.clip_siblings = (w.style & WS_CLIPSIBLINGS) != 0;
    return options;
}

Region VisibleRegion(HWND hwnd, const VisibleRegionOptions& options) {
    std::lock_guard lock(WindowTableMutex());
    const Window* w = FindWin(hwnd);
    if (w == nullptr || !ReallyVisible(hwnd)) return Region();
    Region region(options.whole_window ? WindowScreenRect(*w) : ClientScreenRect(*w));
    if (options.clip_children || IsDesktop(hwnd)) {
        SubtractShownWindows(region, w->children, w->children.size());
    }
    bool clip_siblings = options.clip_siblings;
    for (const Window* cur = w; cur != nullptr && !IsDesktop(cur->handle);) {
        const Window* parent = FindWin(cur->parent);
        if (parent == nullptr) break;
        region = Region::Combine(region, Region(ClientScreenRect(*parent)), Region::Op::And);
        if (IsTopLevel(*cur) || clip_siblings || (cur->style & WS_CLIPSIBLINGS) != 0) {
            SubtractShownWindows(region, parent->children, IndexIn(*parent, cur->handle));
        }
        // The caller's option covers the window itself; ancestors are judged by their own style or
        // top-level position.
        clip_siblings = false;
        cur = parent;
    }
    return region;
}

}  // namespace win
