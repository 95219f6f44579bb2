/*
 * Hands out device contexts for windows, brackets painting and scrolls pixels. GetDCEx and
 * BeginPaint both end in MakeWindowDC, which clips a screen surface to the visible part of the
 * window and records the owner in a table; releasing looks the handle up there. Scrolling copies
 * the pixels that stay visible and reports the rest as exposed. Regions pass between screen,
 * window and client coordinates, so each offset has to match the region it is applied to.
 */
#include "platform/user/window_dc.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/backend/current_backend.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/last_error.h"
#include "platform/user/painting.h"
#include "platform/user/update_region.h"
#include "platform/user/user_errors.h"
#include "platform/user/visible_region.h"
#include "platform/user/window.h"

namespace win {
namespace {

// Maps each device context made here to its window until release. The mutex is needed because
// drawing threads obtain and release contexts too.
struct DcTable {
    std::mutex mutex;
    std::unordered_map<HDC, HWND> owners;
};

DcTable& Dcs() {
    static DcTable table;
    return table;
}

HDC ProvideDC(HWND hwnd) {
    return GetDCEx(hwnd, nullptr, DCX_CACHE);
}

// Answers 0 for a handle that is not in the table, including one already released, or one that
// belongs to another window. A null hwnd accepts any owner. The entry is erased under the lock, so
// two threads cannot both delete the same context.
int ReleaseProvidedDC(HWND hwnd, HDC hdc) {
    {
        std::lock_guard lock(Dcs().mutex);
        auto it = Dcs().owners.find(hdc);
        if (it == Dcs().owners.end() || (hwnd != nullptr && it->second != hwnd)) return 0;
        Dcs().owners.erase(it);
    }
    DeleteDC(hdc);
    return 1;
}

DWORD StyleFlags(const Window& w) {
    DWORD flags = 0;
    if ((w.style & WS_CLIPCHILDREN) != 0) flags |= DCX_CLIPCHILDREN;
    if ((w.style & WS_CLIPSIBLINGS) != 0) flags |= DCX_CLIPSIBLINGS;
    return flags;
}

}  // namespace

// `limit` is in screen coordinates, like the visible region it is intersected with; null means no
// further limit. The result is null, with the last error set, if the window does not exist.
HDC MakeWindowDC(HWND hwnd, DWORD dcx_flags, const Region* limit) {
    VisibleRegionOptions options;
    POINT origin{0, 0};
    {
        // Held just while the window record is read; w must not be used after this block.
        std::lock_guard lock(WindowTableMutex());
        const Window* w = FindWin(hwnd);
        if (w == nullptr) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        options.whole_window = (dcx_flags & DCX_WINDOW) != 0;
        options.clip_children = (dcx_flags & DCX_CLIPCHILDREN) != 0;
        options.clip_siblings = (dcx_flags & DCX_CLIPSIBLINGS) != 0;
        // The origin decides where (0,0) of the context falls: the window corner for a
        // whole-window context, the client corner otherwise.
        origin = options.whole_window ? WindowOrigin(*w) : ClientOrigin(*w);
        if (IsDesktop(hwnd)) origin = POINT{0, 0};
    }
    Region visible = VisibleRegion(hwnd, options);
    if (limit != nullptr) visible = Region::Combine(visible, *limit, Region::Op::And);
    HDC hdc = CreateScreenSurfaceDC(hwnd, origin, &visible);
    if (hdc != nullptr) {
        std::lock_guard lock(Dcs().mutex);
        Dcs().owners[hdc] = hwnd;
    }
    return hdc;
}

// May be called repeatedly; the provider functions are installed once.
void InstallWindowDCProvider() {
    static std::once_flag once;
    std::call_once(once, [] { SetWindowDCProvider(ProvideDC, ReleaseProvidedDC); });
}

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
    if (hwnd == nullptr) hwnd = DesktopHandle();
    {
        // Drawing threads get DCs too: the record is read under the table's lock.
        std::lock_guard lock(WindowTableMutex());
        const Window* w = WinOrFail(hwnd);
        if (w == nullptr) return nullptr;
        // The window's own clipping styles apply only to a client context whose caller named no
        // clipping. A WS_CLIPCHILDREN window asked with DCX_CACHE alone gets DCX_CLIPCHILDREN
        // added; with DCX_WINDOW it does not.
        if ((flags & (DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS)) == 0 && (flags & DCX_WINDOW) == 0) {
            flags |= StyleFlags(*w);
        }
    }
    // The caller keeps its region: it is copied, never deleted here.
    const std::shared_ptr<const RegionObject> given = LookupRegion(clip);
    // Intersection wins if both region flags are given. A region without either flag is ignored.
    if (given != nullptr && (flags & DCX_INTERSECTRGN) != 0) {
        return MakeWindowDC(hwnd, flags, &given->region);
    }
    if (given != nullptr && (flags & DCX_EXCLUDERGN) != 0) {
        // MakeWindowDC can only intersect, so exclusion is turned into intersection with the
        // complement, taken within the signed 16-bit coordinate range.
        Region everything(RECT{-32768, -32768, 32767, 32767});
        const Region outside = Region::Combine(everything, given->region, Region::Op::Diff);
        return MakeWindowDC(hwnd, flags, &outside);
    }
    return MakeWindowDC(hwnd, flags, nullptr);
}

HDC GetWindowDC(HWND hwnd) {
    return GetDCEx(hwnd, nullptr, DCX_WINDOW | DCX_CACHE);
}

HWND WindowFromDC(HDC hdc) {
    std::lock_guard lock(Dcs().mutex);
    auto it = Dcs().owners.find(hdc);
    return it == Dcs().owners.end() ? nullptr : it->second;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr || ps == nullptr) return nullptr;
    // Painting the frame can run window procedures, which may destroy the window, so the record is
    // looked up again afterwards.
    SendFramePaint(hwnd);
    w = FindWin(hwnd);
    if (w == nullptr) return nullptr;
    // The update region is in window coordinates and may cover the frame; only its client part is
    // painted here.
    Region area = Region::Combine(w->update, Region(w->client), Region::Op::And);
    const bool erase = w->erase_pending;
    // Cleared before WM_ERASEBKGND is sent, so whatever the handler invalidates stays pending for
    // the next paint.
    w->update.Clear();
    w->erase_pending = false;
    w->internal_paint = false;
    const POINT origin = IsDesktop(hwnd) ? POINT{0, 0} : WindowOrigin(*w);
    Region screen = area;
    screen.Offset(origin.x, origin.y);
    // GetDCEx is bypassed, so the clipping styles have to be passed explicitly.
    HDC hdc = MakeWindowDC(hwnd, StyleFlags(*w), &screen);
    std::memset(ps, 0, sizeof(*ps));
    ps->hdc = hdc;
    // From window to client coordinates: with the client at (4,23), an area of (10,30)-(60,80)
    // gives rcPaint (6,7)-(56,57).
    area.Offset(-w->client.left, -w->client.top);
    ps->rcPaint = area.Box();
    if (erase && hdc != nullptr) {
        // A zero answer means the background was not erased, so fErase tells the painter to do it.
        ps->fErase = SendTo(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    }
    return hdc;
}

// Only the context is given back; the update region was already cleared by BeginPaint.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (ps == nullptr || ps->hdc == nullptr) return FALSE;
    ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}

namespace {

// Copies the pixels of `area` (surface coordinates) by dx, dy. Everything is
// read before anything is written, so source and destination may overlap.
void CopySurfacePixels(Surface* surface, const Region& area, int dx, int dy, bool is_screen) {
    if (surface == nullptr || area.Empty() || (dx == 0 && dy == 0)) return;
    // Held from the first read to the last write, so other holders of this lock never see half a
    // copy.
    std::lock_guard lock(ScreenMutex());
    struct Block {
        RECT dst;
        std::vector<DWORD> pixels;
    };
    std::vector<Block> blocks;
    for (const RECT& r : area.Rects()) {
        const RECT src = IntersectRects(r, surface->Bounds());
        // Clipped a second time after the shift: on a surface 100 wide, 80 to 100 moved by 10
        // becomes 90 to 100, and its pixels are read from 80 to 90.
        const RECT dst = IntersectRects(OffsetRectBy(src, dx, dy), surface->Bounds());
        if (RectEmpty(dst)) continue;
        const int width = dst.right - dst.left;
        Block block{dst, std::vector<DWORD>(static_cast<size_t>(width) * (dst.bottom - dst.top))};
        for (int y = dst.top; y < dst.bottom; ++y) {
            surface->ReadRow(dst.left - dx, y - dy, width,
                             block.pixels.data() + static_cast<size_t>(y - dst.top) * width);
        }
        // Collected first and written in the second loop; writing at once could overwrite the
        // source of a later rectangle.
        blocks.push_back(std::move(block));
    }
    for (const Block& block : blocks) {
        const int width = block.dst.right - block.dst.left;
        for (int y = block.dst.top; y < block.dst.bottom; ++y) {
            surface->WriteRow(block.dst.left, y, width,
                              block.pixels.data() + static_cast<size_t>(y - block.dst.top) * width);
        }
        if (is_screen) MarkScreenDirty(block.dst);
    }
}

}  // namespace

void CopyScreenPixels(const Region& area, int dx, int dy) {
    CopySurfacePixels(ScreenSurface().get(), area, dx, dy, true);
}

// Scrolling a 100-pixel-high, fully visible area by dy = -10 keeps rows 0 to 90 and exposes 90 to
// 100. Pixels whose source was hidden cannot be copied, so their destination counts as exposed as
// well. The update region and rectangle are returned in client coordinates.
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                   LPRECT update_rect, UINT flags) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr) return ERROR;
    const POINT origin = ClientOrigin(*w);
    RECT area = scroll != nullptr ? *scroll
                                  : RECT{0, 0, w->client.right - w->client.left,
                                         w->client.bottom - w->client.top};
    if (clip != nullptr) area = IntersectRects(area, *clip);
    Region source(OffsetRectBy(area, origin.x, origin.y));
    const Region visible = VisibleRegion(hwnd, StyleClipping(*w, false));
    source = Region::Combine(source, visible, Region::Op::And);
    // Only pixels that stay inside the area and come from visible ones move.
    Region moved = source;
    moved.Offset(dx, dy);
    moved = Region::Combine(moved, Region(OffsetRectBy(area, origin.x, origin.y)), Region::Op::And);
    moved = Region::Combine(moved, visible, Region::Op::And);
    // Shifting the surviving destination back gives exactly the pixels to read.
    Region copy_from = moved;
    copy_from.Offset(-dx, -dy);
    CopyScreenPixels(copy_from, dx, dy);
    Region exposed =
        Region::Combine(Region(OffsetRectBy(area, origin.x, origin.y)), moved, Region::Op::Diff);
    exposed.Offset(-origin.x, -origin.y);
    if (const std::shared_ptr<RegionObject> out = LookupRegion(update)) out->region = exposed;
    if (update_rect != nullptr) *update_rect = exposed.Box();
    if ((flags & SW_INVALIDATE) != 0) {
        Region local = exposed;
        // ChangeUpdateRegion gets window coordinates, as used by w->update, so the client offset
        // is added.
        local.Offset(w->client.left, w->client.top);
        ChangeUpdateRegion(hwnd, local, RDW_INVALIDATE | ((flags & SW_ERASE) ? RDW_ERASE : 0));
    }
    if ((flags & SW_SCROLLCHILDREN) != 0) {
        // Runs over a copy of the list, so changes to w->children during SetWindowPos do not
        // disturb the loop.
        for (HWND child : std::vector<HWND>(w->children)) {
            RECT r{};
            GetWindowRect(child, &r);
            POINT p{r.left, r.top};
            ScreenToClient(hwnd, &p);
            // SWP_NOREDRAW because the children's pixels are not to be repainted for this move.
            SetWindowPos(child, nullptr, p.x + dx, p.y + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
    }
    return exposed.Complexity();
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    return ScrollWindowEx(hwnd, dx, dy, scroll, clip, nullptr, nullptr, SW_INVALIDATE | SW_ERASE) !=
           ERROR;
}

// Works like ScrollWindowEx, but within the clip of the context and on whatever surface it draws
// to. Nothing is invalidated: the caller learns of the exposed part through `update` and
// `update_rect`. Unlike there, a null scroll rectangle fails.
BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
              LPRECT update_rect) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    if (dc == nullptr || scroll == nullptr) return FALSE;
    RECT area = *scroll;
    if (clip != nullptr) area = IntersectRects(area, *clip);
    // The context's offsets lead from its own coordinates to those of the surface; they are taken
    // off again before the result is returned.
    const RECT surface_area = OffsetRectBy(area, dc->OffsetX(), dc->OffsetY());
    Region allowed = Region::Combine(Region(surface_area), dc->EffectiveClip(), Region::Op::And);
    Region moved = allowed;
    moved.Offset(dx, dy);
    moved = Region::Combine(moved, allowed, Region::Op::And);
    Region copy_from = moved;
    copy_from.Offset(-dx, -dy);
    // Only a context on the screen surface marks the screen dirty; a memory bitmap needs no
    // refresh.
    CopySurfacePixels(dc->surface.get(), copy_from, dx, dy, dc->surface == ScreenSurface());
    Region exposed = Region::Combine(Region(surface_area), moved, Region::Op::Diff);
    exposed.Offset(-dc->OffsetX(), -dc->OffsetY());
    if (const std::shared_ptr<RegionObject> out = LookupRegion(update)) out->region = exposed;
    if (update_rect != nullptr) *update_rect = exposed.Box();
    return TRUE;
}

}  // namespace win
