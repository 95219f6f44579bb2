// SetWindowPos: WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, the new place and
// z-order, the screen kept right (moved pixels copied, uncovered windows
// marked for repainting), activation and WM_WINDOWPOSCHANGED.
#include <algorithm>

#include "platform/user/focus.h"
#include "platform/user/non_client.h"
#include "platform/user/system_info.h"
#include "platform/user/update_region.h"
#include "platform/user/visible_region.h"
#include "platform/user/window.h"
#include "platform/user/window_dc.h"
#include "platform/user/window_geometry.h"

namespace win {
namespace {

// Set in WM_WINDOWPOSCHANGED when the client area did not move / resize.
constexpr UINT kNoClientSize = 0x0800;
constexpr UINT kNoClientMove = 0x1000;

// Covers the frame as well as the client area. The region is in screen coordinates, so callers
// subtract WindowOrigin before they pass a part of it to ChangeUpdateRegion.
Region WholeVisible(HWND hwnd) {
    VisibleRegionOptions options;
    options.whole_window = true;
    return VisibleRegion(hwnd, options);
}

bool OwnedBy(HWND hwnd, HWND owner) {
    // Climbs the owner chain until it meets `owner` or a window without one. If A is owned by B
    // and B by C, OwnedBy(A, C) compares B first, then C.
    for (const Window* w = FindWin(hwnd); w != nullptr && w->owner != nullptr;
         w = FindWin(w->owner)) {
        if (w->owner == owner) return true;
    }
    return false;
}

// The top-level windows owned (directly or not) by `owner`, front first.
std::vector<HWND> OwnedWindows(HWND owner) {
    std::vector<HWND> owned;
    const Window* w = FindWin(owner);
    if (w == nullptr || !IsTopLevel(*w)) return owned;
    for (HWND top : FindWin(w->parent)->children) {
        if (OwnedBy(top, owner)) owned.push_back(top);
    }
    return owned;
}

// Changes the topmost bit only for the two topmost values; any other `after` leaves it as it was.
void Reorder(Window& w, HWND after) {
    Window* parent = FindWin(w.parent);
    if (parent == nullptr) return;
    if (after == HWND_TOPMOST) w.ex_style |= WS_EX_TOPMOST;
    if (after == HWND_NOTOPMOST) w.ex_style &= ~WS_EX_TOPMOST;
    // A window can't be its own neighbour: once unlinked below, its handle would no longer be
    // there to link after.
    if (after == w.handle) return;
    UnlinkChild(*parent, w.handle);
    LinkChild(*parent, w.handle, after);
    if (after != HWND_TOP && after != HWND_TOPMOST) return;
    // Owned windows stay in front of their owner.
    const std::vector<HWND> owned = OwnedWindows(w.handle);
    // Each window is linked at the top in turn, so going from back to front keeps their order: for
    // owned windows A, B (front first), B goes up, then A above it, giving A, B, owner.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        UnlinkChild(*parent, *it);
        LinkChild(*parent, *it, HWND_TOP);
    }
}

// Owned windows that came forward with their owner show what they uncovered.
void RepaintOwned(const std::vector<std::pair<HWND, Region>>& before) {
    for (const auto& [hwnd, old_region] : before) {
        const Window* w = FindWin(hwnd);
        if (w == nullptr) continue;
        // Only what is visible now and was not before needs painting; `before` must therefore be
        // recorded ahead of the z-order change.
        Region fresh = Region::Combine(WholeVisible(hwnd), old_region, Region::Op::Diff);
        const POINT origin = WindowOrigin(*w);
        fresh.Offset(-origin.x, -origin.y);
        ChangeUpdateRegion(hwnd, fresh, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

// Gives the client rectangle relative to the window's own corner. The window must exist, and
// WM_NCCALCSIZE can run code that destroys it, so the caller has to look it up again.
RECT NewClient(HWND hwnd, const WINDOWPOS& pos, bool recalc) {
    Window* w = FindWin(hwnd);
    if (!recalc) return w->client;
    NCCALCSIZE_PARAMS params{};
    // All three rectangles go out in the parent's coordinates: the new window, the old window and
    // the old client area. The answer comes back in the first one.
    params.rgrc[0] = RECT{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    params.rgrc[1] = w->rect;
    params.rgrc[2] = OffsetRectBy(w->client, w->rect.left, w->rect.top);
    // The handler sees a copy, so what it writes through lppos does not reach the caller's
    // position.
    WINDOWPOS copy = pos;
    params.lppos = &copy;
    SendTo(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    // With the window at (100, 50), an answer that starts at (104, 73) is stored as (4, 23).
    return OffsetRectBy(params.rgrc[0], -pos.x, -pos.y);
}

// What Apply really altered. `shown` and `hidden` are transitions: SWP_SHOWWINDOW on a window that
// is already visible leaves `shown` false.
struct Change {
    bool moved;
    bool sized;
    bool client_moved;
    bool client_sized;
    bool shown;
    bool hidden;
};

Change Apply(HWND hwnd, const WINDOWPOS& pos, const RECT& client) {
    std::lock_guard lock(WindowTableMutex());
    Window& w = *FindWin(hwnd);
    Change c{};
    const RECT rect{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    // The comparisons need the old rectangles, so they come before w.rect and w.client are
    // overwritten.
    c.moved = rect.left != w.rect.left || rect.top != w.rect.top;
    c.sized = pos.cx != w.Width() || pos.cy != w.Height();
    c.client_sized = client.right - client.left != w.client.right - w.client.left ||
                     client.bottom - client.top != w.client.bottom - w.client.top;
    // The client rectangle is relative to the window, so a move of the whole window moves the
    // client area even when that rectangle stays the same.
    c.client_moved = c.moved || client.left != w.client.left || client.top != w.client.top;
    w.rect = rect;
    w.client = client;
    // normal_rect is the place to restore to, so a minimised or maximised window must not
    // overwrite it. Callers that change those style bits do so before SetWindowPos for this
    // reason.
    if ((w.style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0) w.normal_rect = rect;
    if ((pos.flags & SWP_NOZORDER) == 0) Reorder(w, pos.hwndInsertAfter);
    if ((pos.flags & SWP_SHOWWINDOW) != 0 && !w.Visible()) {
        w.style |= WS_VISIBLE;
        c.shown = true;
    }
    if ((pos.flags & SWP_HIDEWINDOW) != 0 && w.Visible()) {
        w.style &= ~WS_VISIBLE;
        c.hidden = true;
    }
    return c;
}

// Keeps the screen right after the change: what the window left uncovered
// is repainted by the windows beneath, the window's moved pixels follow it
// and whatever of it is newly visible is repainted.
void Repaint(HWND hwnd, const Region& before, const Change& c, const WINDOWPOS& pos,
             const POINT& old_origin) {
    const Region after = WholeVisible(hwnd);
    ExposeScreenRegion(Region::Combine(before, after, Region::Op::Diff), hwnd);
    const Window* w = FindWin(hwnd);
    // A window that is hidden or fully covered has nothing of its own to paint; the windows
    // beneath were dealt with above.
    if (w == nullptr || after.Empty()) return;
    // Old pixels are of no use when the window was not on screen, or when its size or frame
    // changed, so everything is painted anew.
    if (c.shown || c.sized || (pos.flags & SWP_FRAMECHANGED) != 0) {
        InvalidateWholeTree(hwnd);
        return;
    }
    const POINT origin = WindowOrigin(*w);
    const int dx = origin.x - old_origin.x;
    const int dy = origin.y - old_origin.y;
    Region kept = before;
    // With nothing kept, the whole visible part ends up in `fresh`.
    if ((pos.flags & SWP_NOCOPYBITS) != 0) kept.Clear();
    kept.Offset(dx, dy);
    // A window 100 wide moves from x = -30 to 0, so dx is 30. Its visible 0..70 shifts to 30..100,
    // all of it within the new 0..100. The source is then 0..70, and `fresh` is the strip 0..30.
    kept = Region::Combine(kept, after, Region::Op::And);
    Region source = kept;
    source.Offset(-dx, -dy);
    CopyScreenPixels(source, dx, dy);
    Region fresh = Region::Combine(after, kept, Region::Op::Diff);
    fresh.Offset(-origin.x, -origin.y);
    ChangeUpdateRegion(hwnd, fresh, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Fills in the current place or size where the flags say to ignore the caller's, so later steps
// can compare and store `pos` without looking at SWP_NOMOVE or SWP_NOSIZE. Negative sizes become
// 0.
void Normalize(const Window& w, WINDOWPOS& pos) {
    if ((pos.flags & SWP_NOMOVE) != 0) {
        pos.x = w.rect.left;
        pos.y = w.rect.top;
    }
    if ((pos.flags & SWP_NOSIZE) != 0) {
        pos.cx = w.Width();
        pos.cy = w.Height();
    }
    pos.cx = std::max(pos.cx, 0);
    pos.cy = std::max(pos.cy, 0);
}

}  // namespace

MINMAXINFO DefaultMinMaxInfo(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    MINMAXINFO info{};
    LONG width = GetSystemMetrics(SM_CXSCREEN);
    LONG height = GetSystemMetrics(SM_CYSCREEN);
    if (w != nullptr && w->Child()) {
        if (const Window* parent = FindWin(w->parent)) {
            width = parent->client.right - parent->client.left;
            height = parent->client.bottom - parent->client.top;
        }
    }
    const int frame = w != nullptr ? FrameMetricsFor(w->style, w->ex_style).frame : 0;
    // A maximised window hangs its frame over the edges: on a 640 by 480 screen with a frame of 4
    // it is 648 by 488 at (-4, -4). A child window uses its parent's client area in place of the
    // screen.
    info.ptMaxSize = POINT{width + 2 * frame, height + 2 * frame};
    info.ptMaxPosition = POINT{-frame, -frame};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    return info;
}

POINT ClientPosInParent(const Window& w) {
    // A window at (100, 50) whose client area starts at (4, 23) answers (104, 73).
    return POINT{w.rect.left + w.client.left, w.rect.top + w.client.top};
}

WPARAM SizeKind(const Window& w) {
    if ((w.style & WS_MINIMIZE) != 0) return SIZE_MINIMIZED;
    if ((w.style & WS_MAXIMIZE) != 0) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

// Messages sent on the way can run code that destroys the window, so `w` is looked up again after
// each of them, and a window lost before Apply makes the call fail.
BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int width, int height, UINT flags) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr || IsDesktop(hwnd)) return FALSE;
    WINDOWPOS pos{hwnd, insert_after, x, y, width, height, flags};
    Normalize(*w, pos);
    if ((flags & SWP_NOSENDCHANGING) == 0) {
        SendTo(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if ((w = FindWin(hwnd)) == nullptr) return FALSE;
        // The handler may have rewritten the position, the size or the flags, so the same rules
        // are applied again.
        Normalize(*w, pos);
    }
    // The visible region and the origin must be taken before Apply, as Repaint works out the
    // uncovered area and the distance moved from them.
    const Region before = WholeVisible(hwnd);
    const POINT old_origin = WindowOrigin(*w);
    const bool recalc =
        pos.cx != w->Width() || pos.cy != w->Height() || (pos.flags & SWP_FRAMECHANGED) != 0;
    const RECT client = NewClient(hwnd, pos, recalc);
    if ((w = FindWin(hwnd)) == nullptr) return FALSE;
    std::vector<std::pair<HWND, Region>> owned_before;
    // Reorder may bring owned windows forward too, so their visible regions are recorded while the
    // old order still stands.
    if ((pos.flags & SWP_NOZORDER) == 0) {
        for (HWND owned : OwnedWindows(hwnd))
            owned_before.emplace_back(owned, WholeVisible(owned));
    }
    const Change change = Apply(hwnd, pos, client);
    if ((pos.flags & SWP_NOREDRAW) == 0) {
        Repaint(hwnd, before, change, pos, old_origin);
        RepaintOwned(owned_before);
    }
    if (change.hidden) HandOffFrom(hwnd, false);
    if ((pos.flags & SWP_NOACTIVATE) == 0 && CanActivate(hwnd)) ActivateWindow(hwnd, WA_ACTIVE);
    // The change is already done by now, so a window destroyed during activation still counts as
    // success.
    if (!IsWindow(hwnd)) return TRUE;
    WINDOWPOS done = pos;
    // These two flags let ReportPositionChange leave out WM_SIZE and WM_MOVE when the client area
    // kept its size or place.
    if (!change.client_sized) done.flags |= kNoClientSize;
    if (!change.client_moved) done.flags |= kNoClientMove;
    SendTo(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
    // The zeros are ignored because of the two flags. SWP_NOACTIVATE is not given, so the window
    // is also activated where CanActivate allows it.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The first size/move answer of WM_WINDOWPOSCHANGED default processing.
void ReportPositionChange(HWND hwnd, const WINDOWPOS& pos) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    if ((pos.flags & kNoClientMove) == 0) {
        const POINT p = ClientPosInParent(*w);
        // Each coordinate is cut to 16 bits: -4 travels as 0xFFFC, and the receiver must read it
        // as signed.
        SendTo(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }
    // The WM_MOVE handler may have destroyed the window, hence the second lookup.
    if ((w = FindWin(hwnd)) != nullptr && (pos.flags & kNoClientSize) == 0) {
        SendTo(hwnd, WM_SIZE, SizeKind(*w),
               MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                          static_cast<WORD>(w->client.bottom - w->client.top)));
    }
}

// WM_WINDOWPOSCHANGING default processing: windows with a caption or a
// sizing frame stay within the limits that WM_GETMINMAXINFO answers.
void ApplyTrackLimits(HWND hwnd, WINDOWPOS& pos) {
    const Window* w = FindWin(hwnd);
    // Children, minimised windows and calls that leave the size alone are not limited.
    if (w == nullptr || (pos.flags & SWP_NOSIZE) != 0 || w->Child() ||
        (w->style & (WS_CAPTION | WS_THICKFRAME)) == 0 || (w->style & WS_MINIMIZE) != 0) {
        return;
    }
    MINMAXINFO info = DefaultMinMaxInfo(hwnd);
    SendTo(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // std::clamp needs its lower bound not to exceed the upper one, and a handler may answer
    // otherwise. With a minimum of 200 and a maximum of 100 both bounds become 200, so the minimum
    // wins.
    pos.cx = std::clamp<int>(pos.cx, info.ptMinTrackSize.x,
                             std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    pos.cy = std::clamp<int>(pos.cy, info.ptMinTrackSize.y,
                             std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
}

}  // namespace win
