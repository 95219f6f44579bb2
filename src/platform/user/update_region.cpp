/*
 * Tracks what each window still has to repaint, as an update region in window coordinates plus
 * flags for erase, frame and internal paint, and turns that state into paint messages.
 * RedrawWindow and its wrappers convert client areas to window coordinates and pass them down the
 * tree with the window table locked. Painting then happens at once, through messages sent by
 * UpdateNow, or later, when TakePaint makes up a WM_PAINT for the calling thread. TakePaint leaves
 * the update region in place, so a window keeps being reported until its area is validated.
 */
#include "platform/user/update_region.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/thread_id.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/visible_region.h"
#include "platform/user/window.h"

namespace win {
namespace {

// RDW_ALLCHILDREN wins over RDW_NOCHILDREN; with neither, a WS_CLIPCHILDREN parent stops the walk,
// since it does not draw over its children.
bool ReachesChildren(const Window& w, UINT flags) {
    if ((flags & RDW_ALLCHILDREN) != 0) return true;
    if ((flags & RDW_NOCHILDREN) != 0) return false;
    return (w.style & WS_CLIPCHILDREN) == 0;
}

// Invalidation runs before validation, so with both flags set the area ends up validated. The
// caller gives window coordinates and holds the table lock.
void ApplyToWindow(Window& w, const Region& local, UINT flags) {
    const RECT client = w.client;
    const Region area = (flags & RDW_FRAME) != 0 ? Region(w.LocalRect()) : Region(client);
    const Region part = Region::Combine(local, area, Region::Op::And);
    if ((flags & RDW_INVALIDATE) != 0) {
        w.update = Region::Combine(w.update, part, Region::Op::Or);
        if ((flags & RDW_ERASE) != 0 && !part.Empty()) w.erase_pending = true;
        if ((flags & RDW_FRAME) != 0) {
            // Whatever lies outside the client area is frame: with client (4,20)-(96,96), the part
            // (0,0)-(50,50) leaves the strips above y 20 and left of x 4.
            const Region frame = Region::Combine(part, Region(client), Region::Op::Diff);
            if (!frame.Empty()) w.frame_pending = true;
        }
    }
    if ((flags & RDW_INTERNALPAINT) != 0) w.internal_paint = true;
    if ((flags & RDW_NOINTERNALPAINT) != 0) w.internal_paint = false;
    if ((flags & RDW_VALIDATE) != 0) {
        w.update = Region::Combine(w.update, part, Region::Op::Diff);
        if ((flags & RDW_NOERASE) != 0) w.erase_pending = false;
        if ((flags & RDW_NOFRAME) != 0) w.frame_pending = false;
        // An empty region has nothing to erase; frame_pending stays as it was unless RDW_NOFRAME
        // clears it.
        if (w.update.Empty()) w.erase_pending = false;
    }
}

void ChangeTree(HWND hwnd, const Region& local, UINT flags) {
    Window* w = FindWin(hwnd);
    if (w == nullptr || !ReallyVisible(hwnd)) return;
    ApplyToWindow(*w, local, flags);
    if (!ReachesChildren(*w, flags)) return;
    const Region in_client = Region::Combine(local, Region(w->client), Region::Op::And);
    for (HWND child : w->children) {
        const Window* c = FindWin(child);
        if (c == nullptr) continue;
        Region child_local = in_client;
        // Child rectangles are relative to the parent's client corner: with client at (4,23) and
        // the child at (10,10), point (20,40) becomes (6,7).
        child_local.Offset(-(w->client.left + c->rect.left), -(w->client.top + c->rect.top));
        // A child's frame lies inside the parent's client area, so invalidation adds RDW_FRAME;
        // otherwise ApplyToWindow would clip the child's border away and leave it stale.
        ChangeTree(child, child_local, flags | (flags & RDW_INVALIDATE ? RDW_FRAME : 0));
    }
}

// Searches depth first, the window before its children. One belonging to another thread is passed
// over but its children are still tried; one off screen hides its whole subtree.
bool FindPaintIn(HWND hwnd, const MessageFilter& filter, DWORD thread, HWND& found) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr || !OnScreen(*w)) return false;
    if (w->thread == thread && NeedsPaint(*w) && filter.AllowsWindow(hwnd)) {
        found = hwnd;
        return true;
    }
    for (HWND child : w->children) {
        if (FindPaintIn(child, filter, thread, found)) return true;
    }
    return false;
}

}  // namespace

void ChangeUpdateRegion(HWND hwnd, const Region& local, UINT flags) {
    std::lock_guard lock(WindowTableMutex());
    ChangeTree(hwnd, local, flags);
}

void ExposeScreenRegion(const Region& screen, HWND except) {
    if (screen.Empty()) return;
    std::lock_guard lock(WindowTableMutex());
    for (HWND hwnd : AllWindowHandles()) {
        if (hwnd == except || IsChild(except, hwnd)) continue;
        Window* w = FindWin(hwnd);
        if (w == nullptr || !ReallyVisible(hwnd)) continue;
        Region local = Region::Combine(screen, Region(WindowScreenRect(*w)), Region::Op::And);
        if (local.Empty()) continue;
        const POINT origin = IsDesktop(hwnd) ? POINT{0, 0} : WindowOrigin(*w);
        local.Offset(-origin.x, -origin.y);
        // The loop visits descendants itself, so each window is changed directly, without
        // ChangeTree.
        ApplyToWindow(*w, local, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}

void InvalidateWholeTree(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    ChangeUpdateRegion(hwnd, Region(w->LocalRect()),
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool NeedsPaint(const Window& w) {
    return !w.update.Empty() || w.internal_paint || w.frame_pending;
}

bool TakePaint(MSG& out, const MessageFilter& filter, bool remove) {
    if (!filter.AllowsMessage(WM_PAINT)) return false;
    HWND found = nullptr;
    {
        std::lock_guard lock(WindowTableMutex());
        const DWORD thread = GetCurrentThreadId();
        const Window* desktop = FindWin(DesktopHandle());
        for (HWND top : desktop->children) {
            if (FindPaintIn(top, filter, thread, found)) break;
        }
        if (found == nullptr && desktop->thread == thread && NeedsPaint(*desktop) &&
            filter.AllowsWindow(desktop->handle)) {
            found = desktop->handle;
        }
        if (found == nullptr) return false;
        Window* w = FindWin(found);
        // An internal paint has no area that could be validated, so removing the message must
        // clear the flag, or the same WM_PAINT would return endlessly. A peek leaves it set.
        if (remove && w->update.Empty() && !w->frame_pending) w->internal_paint = false;
    }
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    out = MSG{found, WM_PAINT, 0, 0, GetTickCount(), cursor};
    return true;
}

bool PaintPending() {
    MSG unused;
    return TakePaint(unused, MessageFilter{}, false);
}

void SendFramePaint(HWND hwnd) {
    Window* w = FindWin(hwnd);
    if (w == nullptr || !w->frame_pending) return;
    // Cleared before sending, so a nested call does not send the message twice and a frame
    // invalidation made by the handler is kept.
    w->frame_pending = false;
    const Region& local = w->update;
    Region screen = Region::Combine(local, Region(w->LocalRect()), Region::Op::And);
    const POINT origin = WindowOrigin(*w);
    screen.Offset(origin.x, origin.y);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    if (const std::shared_ptr<RegionObject> object = LookupRegion(rgn)) object->region = screen;
    SendTo(hwnd, WM_NCPAINT, reinterpret_cast<WPARAM>(rgn), 0);
    DeleteObject(rgn);
    // The handler may have destroyed the window, so w is not reused. The frame part leaves the
    // update region; the client part waits for WM_PAINT.
    if (Window* again = FindWin(hwnd)) {
        again->update = Region::Combine(again->update, Region(again->client), Region::Op::And);
    }
}

// ---- The calls ----

namespace {

// The region (client coordinates) of a rectangle or region argument, in the
// window's coordinates; the whole client area (or window with RDW_FRAME).
Region LocalArea(const Window& w, const RECT* rect, HRGN rgn, UINT flags) {
    // A region handle takes precedence over a rectangle; one that cannot be found leaves the area
    // empty.
    Region area;
    if (rgn != nullptr) {
        if (const std::shared_ptr<const RegionObject> object = LookupRegion(rgn))
            area = object->region;
    } else if (rect != nullptr) {
        area = Region(NormalizedRect(*rect));
    } else {
        return (flags & RDW_FRAME) != 0 ? Region(w.LocalRect()) : Region(w.client);
    }
    area.Offset(w.client.left, w.client.top);
    return area;
}

void UpdateNow(HWND hwnd, bool erase_only) {
    Window* w = FindWin(hwnd);
    if (w == nullptr || !ReallyVisible(hwnd)) return;
    if (erase_only) {
        SendFramePaint(hwnd);
    } else if (NeedsPaint(*w)) {
        SendTo(hwnd, WM_PAINT, 0, 0);
    }
    w = FindWin(hwnd);
    if (w == nullptr) return;
    // Copied because handlers may add or destroy children during the loop; a handle that FindWin
    // no longer knows is skipped in the nested call.
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
        UpdateNow(child, erase_only);
}

}  // namespace

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
    if (hwnd == nullptr) {
        hwnd = DesktopHandle();
        flags |= RDW_ALLCHILDREN;
    }
    Window* w = WinOrFail(hwnd);
    if (w == nullptr) return FALSE;
    // With RDW_UPDATENOW alone the regions stay as they are and just the pending painting is sent.
    if ((flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT)) != 0) {
        ChangeUpdateRegion(hwnd, LocalArea(*w, rect, rgn, flags), flags);
    }
    if ((flags & RDW_UPDATENOW) != 0) {
        UpdateNow(hwnd, false);
    } else if ((flags & RDW_ERASENOW) != 0) {
        UpdateNow(hwnd, true);
    }
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
    // Refused here because LocalArea would turn an unknown handle into an empty area and
    // RedrawWindow would still report success.
    if (rgn != nullptr && LookupRegion(rgn) == nullptr) return FALSE;
    return RedrawWindow(hwnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) {
    return RedrawWindow(hwnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT out, BOOL erase) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr) return FALSE;
    Region in_client = Region::Combine(w->update, Region(w->client), Region::Op::And);
    in_client.Offset(-w->client.left, -w->client.top);
    if (out != nullptr) *out = in_client.Box();
    if (erase && w->erase_pending && !in_client.Empty()) {
        HDC hdc = GetDCEx(hwnd, nullptr, DCX_CACHE);
        // Cleared before the message goes out, so a handler that asks again does not trigger a
        // second erase.
        w->erase_pending = false;
        SendTo(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        ReleaseDC(hwnd, hdc);
    }
    return in_client.Empty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN out, BOOL erase) {
    Window* w = WinOrFail(hwnd);
    const std::shared_ptr<RegionObject> target = LookupRegion(out);
    if (w == nullptr || target == nullptr) return ERROR;
    Region in_client = Region::Combine(w->update, Region(w->client), Region::Op::And);
    in_client.Offset(-w->client.left, -w->client.top);
    target->region = in_client;
    // Runs after the region is computed and stored, so what the erase handler invalidates or
    // validates does not change the result returned below.
    GetUpdateRect(hwnd, nullptr, erase);
    return in_client.Complexity();
}

BOOL UpdateWindow(HWND hwnd) {
    if (WinOrFail(hwnd) == nullptr) return FALSE;
    UpdateNow(hwnd, false);
    return TRUE;
}

BOOL LockWindowUpdate(HWND) {
    return TRUE;
}

}  // namespace win
