/*
 * Keeps the table of device contexts and the drawing state each of them carries. Handles are
 * looked up to shared pointers, so a context in use outlives its removal from the table. Every
 * selected object is retained once by the current state and once more by each saved state, and the
 * calls that select, save, restore, reset or delete must keep those counts balanced. Changes to
 * the surface, the origin or the visible region drop the cached clip, which is rebuilt when it is
 * next asked for. The remaining calls read or exchange single fields of the state.
 */
#include "platform/gdi/dc.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// The mutex guards the map and the counter, not the contents of the contexts, which are used after
// it has been released.
struct DcTable {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<DeviceContext>> dcs;
    std::uintptr_t next = 0x40000002;  // apart from the object handles
};

DcTable& Dcs() {
    // The table is never destroyed, so it stays usable while other static objects are being torn
    // down.
    static DcTable* table = new DcTable;
    return *table;
}

// Both stay null until SetWindowDCProvider is called, and GetDC and ReleaseDC check for that.
std::atomic<WindowDCProvider> g_window_dc_provider{nullptr};
std::atomic<WindowDCReleaser> g_window_dc_releaser{nullptr};

// Takes one count for each object a state refers to. Each call must be matched by one ReleaseState
// for the same set of handles.
void RetainState(const DcState& state, HDC owner) {
    for (HGDIOBJ h : {static_cast<HGDIOBJ>(state.bitmap), static_cast<HGDIOBJ>(state.brush),
                      static_cast<HGDIOBJ>(state.pen), static_cast<HGDIOBJ>(state.font),
                      static_cast<HGDIOBJ>(state.palette)}) {
        RetainSelection(h, owner);
    }
}

// The list has to name the same fields as RetainState; a field in just one of them would leave its
// object's count wrong.
void ReleaseState(const DcState& state) {
    for (HGDIOBJ h : {static_cast<HGDIOBJ>(state.bitmap), static_cast<HGDIOBJ>(state.brush),
                      static_cast<HGDIOBJ>(state.pen), static_cast<HGDIOBJ>(state.font),
                      static_cast<HGDIOBJ>(state.palette)}) {
        ReleaseSelection(h);
    }
}

DcState DefaultState(DcKind kind) {
    DcState state;
    state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    state.palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    // Screen and window DCs draw on the screen surface, so no bitmap is chosen for them here.
    if (kind == DcKind::Memory) state.bitmap = DefaultBitmap();
    return state;
}

HDC RegisterDC(std::shared_ptr<DeviceContext> dc) {
    DcTable& table = Dcs();
    std::lock_guard lock(table.mutex);
    // Handles run 0x40000002, 0x40000006 and so on. The counter moves forward and deleted keys are
    // not put back for reuse.
    const std::uintptr_t key = table.next;
    table.next += 4;
    HDC handle = reinterpret_cast<HDC>(key);
    // The objects are retained under the lock, before another thread can find the DC.
    RetainState(dc->state, handle);
    table.dcs.emplace(key, std::move(dc));
    return handle;
}

// Null when the handle names no bitmap. A DC given that result has no surface, and Blit returns
// FALSE for it.
std::shared_ptr<Surface> SurfaceOfBitmap(HBITMAP bitmap) {
    const std::shared_ptr<BitmapObject> object = LookupBitmap(bitmap);
    return object != nullptr ? object->surface : nullptr;
}

// Puts a saved or default state in place of the current one.
void ReplaceState(HDC hdc, DeviceContext& dc, DcState&& next) {
    // The new state is retained before the old one is released. An object present in both would
    // otherwise lose its last count in between.
    RetainState(next, hdc);
    ReleaseState(dc.state);
    dc.state = std::move(next);
    // Has to follow the assignment, since it reads the bitmap of the new state. Other kinds of DC
    // keep their surface.
    if (dc.kind == DcKind::Memory) dc.surface = SurfaceOfBitmap(dc.state.bitmap);
    dc.InvalidateClip();
}

void Fail(DWORD error) {
    SetLastError(error);
}

}  // namespace

const Region& DeviceContext::EffectiveClip() const {
    // Without a surface the bounds are empty and so is the clip, so nothing can be drawn.
    const RECT bounds = surface ? surface->Bounds() : RECT{0, 0, 0, 0};
    // Comparing the bounds catches a surface of another size even if nobody invalidated the cache.
    // The returned reference is to the cached region, so its contents change when the clip is next
    // rebuilt.
    if (clip_valid_ && SameRect(bounds, clip_bounds_)) return effective_clip_;
    Region clip(bounds);
    if (visible) clip = Region::Combine(clip, *visible, Region::Op::And);
    if (state.clip) {
        // The application's clip is relative to the DC's origin, while the visible region is used
        // as surface coordinates. A copy is shifted, so the stored clip stays as it was set.
        Region app = *state.clip;
        app.Offset(origin.x, origin.y);
        clip = Region::Combine(clip, app, Region::Op::And);
    }
    effective_clip_ = std::move(clip);
    clip_bounds_ = bounds;
    clip_valid_ = true;
    return effective_clip_;
}

std::shared_ptr<DeviceContext> LookupDC(HDC hdc) {
    if (hdc == nullptr) return nullptr;
    DcTable& table = Dcs();
    std::lock_guard lock(table.mutex);
    auto it = table.dcs.find(reinterpret_cast<std::uintptr_t>(hdc));
    // The caller gets its own share, so another thread deleting the DC does not free it during
    // use.
    return it == table.dcs.end() ? nullptr : it->second;
}

std::shared_ptr<DeviceContext> LookupDCOrFail(HDC hdc) {
    std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return dc;
}

DrawingDC::DrawingDC(std::shared_ptr<DeviceContext> dc)
    : dc_(std::move(dc)), screen_lock_(ScreenMutex(), std::defer_lock) {
    // Memory DCs draw into their own bitmap and skip the lock. For the others it is held as long
    // as this object lives, so callers should keep the object for the whole drawing call.
    if (dc_ != nullptr && dc_->kind != DcKind::Memory) screen_lock_.lock();
}

DrawingDC LookupDrawingDC(HDC hdc) {
    return DrawingDC(LookupDC(hdc));
}

DrawingDC LookupDrawingDCOrFail(HDC hdc) {
    return DrawingDC(LookupDCOrFail(hdc));
}

void RetargetScreenDCs() {
    // Drawing calls read a screen DC's surface under the screen lock. The
    // cached clips notice the new surface's bounds themselves.
    std::lock_guard screen_lock(ScreenMutex());
    std::shared_ptr<Surface> screen = ScreenSurface();
    // The order is screen lock first, then table lock. LookupDC has let go of the table before
    // DrawingDC locks the screen, so the two are not nested the other way round.
    DcTable& table = Dcs();
    std::lock_guard lock(table.mutex);
    for (auto& [key, dc] : table.dcs) {
        if (dc->kind != DcKind::Memory) dc->surface = screen;
    }
}

HDC CreateCompatibleDC(HDC hdc) {
    // The given DC is merely checked for existence. Nothing is taken over from it, and null is
    // accepted; the new DC starts with the default state and the default bitmap.
    if (hdc != nullptr && LookupDC(hdc) == nullptr) {
        Fail(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto dc = std::make_shared<DeviceContext>();
    dc->kind = DcKind::Memory;
    dc->state = DefaultState(DcKind::Memory);
    dc->surface = SurfaceOfBitmap(dc->state.bitmap);
    return RegisterDC(std::move(dc));
}

HDC CreateScreenSurfaceDC(HWND window, POINT origin, const Region* visible) {
    auto dc = std::make_shared<DeviceContext>();
    dc->kind = window != nullptr ? DcKind::Window : DcKind::Screen;
    dc->window = window;
    dc->surface = ScreenSurface();
    dc->origin = origin;
    // The region is copied, so the caller may free or change its own.
    if (visible != nullptr) dc->visible = *visible;
    dc->state = DefaultState(dc->kind);
    return RegisterDC(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
    // Carries the DC out of the locked block, so its objects are released after the table has been
    // unlocked.
    std::shared_ptr<DeviceContext> doomed;
    {
        DcTable& table = Dcs();
        std::lock_guard lock(table.mutex);
        auto it = table.dcs.find(reinterpret_cast<std::uintptr_t>(hdc));
        if (it == table.dcs.end()) {
            Fail(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        doomed = std::move(it->second);
        table.dcs.erase(it);
    }
    ReleaseState(doomed->state);
    // Each saved level holds counts of its own, besides those of the current state.
    for (const DcState& saved : doomed->saved)
        ReleaseState(saved);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    // No window means the whole screen, with its origin at 0, 0 and no visible region to restrict
    // it.
    if (hwnd == nullptr) return CreateScreenSurfaceDC(nullptr, POINT{0, 0}, nullptr);
    WindowDCProvider provider = g_window_dc_provider.load();
    if (provider == nullptr) {
        Fail(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return provider(hwnd);
}

int ReleaseDC(HWND hwnd, HDC hdc) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) return 0;
    // Memory DCs do not come from GetDC and have to be removed with DeleteDC.
    if (dc->kind == DcKind::Memory) return 0;
    if (hwnd != nullptr && dc->kind == DcKind::Window) {
        WindowDCReleaser releaser = g_window_dc_releaser.load();
        // Whoever supplied the window's DC decides what becomes of it. Without a releaser it is
        // deleted like a screen DC.
        if (releaser != nullptr) return releaser(hwnd, hdc);
    }
    return DeleteDC(hdc) ? 1 : 0;
}

// Until this is called with a provider, GetDC fails for windows.
void SetWindowDCProvider(WindowDCProvider get, WindowDCReleaser release) {
    g_window_dc_provider.store(get);
    g_window_dc_releaser.store(release);
}

BOOL SetDCOrigin(HDC hdc, POINT origin) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) return FALSE;
    dc->origin = origin;
    // The application's clip is stored relative to the origin, so the cached result no longer fits
    // once that has moved.
    dc->InvalidateClip();
    return TRUE;
}

BOOL SetDCVisibleRegion(HDC hdc, const Region* visible) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) return FALSE;
    if (visible != nullptr) {
        dc->visible = *visible;
    } else {
        dc->visible.reset();
    }
    dc->InvalidateClip();
    return TRUE;
}

BOOL ResetDCState(HDC hdc) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) return FALSE;
    // Saved levels are discarded together with their counts, so an earlier SaveDC can no longer be
    // restored.
    for (const DcState& saved : dc->saved)
        ReleaseState(saved);
    dc->saved.clear();
    DcState fresh = DefaultState(dc->kind);
    // A memory DC keeps its bitmap and thereby its surface. Just the rest of the state returns to
    // the defaults.
    if (dc->kind == DcKind::Memory) fresh.bitmap = dc->state.bitmap;
    ReplaceState(hdc, *dc, std::move(fresh));
    return TRUE;
}

int SaveDC(HDC hdc) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) return 0;
    // The saved copy needs its own counts, because the current state may drop these objects while
    // the copy still names them.
    RetainState(dc->state, hdc);
    dc->saved.push_back(dc->state);
    // The depth doubles as the level to hand to RestoreDC: 1 after the first save. Zero therefore
    // stands for failure.
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) return FALSE;
    const int depth = static_cast<int>(dc->saved.size());
    // Negative numbers count back from the newest level: at depth 3, -1 is level 3 and -3 is level
    // 1. Zero fails the check below.
    const int level = saved < 0 ? depth + 1 + saved : saved;
    if (level < 1 || level > depth) {
        Fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DcState restored = std::move(dc->saved[level - 1]);
    // Levels above the restored one are dropped. At depth 3, restoring level 2 takes index 1,
    // releases index 2 and leaves one level saved.
    for (int i = level; i < depth; ++i)
        ReleaseState(dc->saved[i]);
    dc->saved.resize(level - 1);
    // `restored` was retained when saved; ReplaceState retains again.
    ReplaceState(hdc, *dc, std::move(restored));
    // dc->state now names the restored objects, so this removes the count left from saving and
    // leaves one.
    ReleaseState(dc->state);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    const std::shared_ptr<GdiObject> object = LookupObject(h);
    if (dc == nullptr || object == nullptr) {
        Fail(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    HGDIOBJ previous = nullptr;
    switch (object->Kind()) {
        case ObjectKind::Bitmap: {
            // The other kinds of DC have no bitmap to exchange. No error code is set for this
            // refusal.
            if (dc->kind != DcKind::Memory) return nullptr;
            previous = dc->state.bitmap;
            // Selecting the current bitmap again changes neither the counts nor the surface.
            if (previous == h) return previous;
            // This can fail, so it comes before anything is given up; the old bitmap then stays
            // selected.
            if (!RetainBitmapSelection(h, hdc)) {
                Fail(ERROR_INVALID_PARAMETER);
                return nullptr;
            }
            ReleaseSelection(previous);
            dc->state.bitmap = static_cast<HBITMAP>(h);
            // The surface must follow the bitmap, since drawing goes to the surface and not to the
            // handle.
            dc->surface = static_cast<const BitmapObject&>(*object).surface;
            dc->InvalidateClip();
            return previous;
        }
        case ObjectKind::Brush:
            previous = dc->state.brush;
            dc->state.brush = static_cast<HBRUSH>(h);
            break;
        case ObjectKind::Pen:
            previous = dc->state.pen;
            dc->state.pen = static_cast<HPEN>(h);
            break;
        case ObjectKind::Font:
            // A null font in the state stands for the system font, and callers are given that
            // object's handle instead.
            previous = dc->state.font != nullptr ? dc->state.font : GetStockObject(SYSTEM_FONT);
            dc->state.font = static_cast<HFONT>(h);
            break;
        case ObjectKind::Region: {
            // The region sets the clip and is not kept as a selected object, so this returns
            // early, past the counting below. The result is the region code, cast to a handle.
            const int result = SelectClipRgn(hdc, static_cast<HRGN>(h));
            return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(result));
        }
        case ObjectKind::Palette:
            // Palettes are not selected through this call; Win32 has SelectPalette for them.
            Fail(ERROR_INVALID_PARAMETER);
            return nullptr;
    }
    // Retaining first matters when the object is already selected: releasing it first could drop
    // its last count.
    RetainSelection(h, hdc);
    ReleaseSelection(previous);
    return previous;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) return nullptr;
    switch (type) {
        case OBJ_BITMAP:
            return dc->state.bitmap;
        case OBJ_BRUSH:
            return dc->state.brush;
        case OBJ_PEN:
            return dc->state.pen;
        case OBJ_FONT:
            return dc->state.font != nullptr ? dc->state.font : GetStockObject(SYSTEM_FONT);
        case OBJ_PAL:
            return dc->state.palette;
        default:
            return nullptr;
    }
}

namespace {

// Runs fn on the DC after the table lock has been released, so fn may itself look up handles. For
// an unknown handle fn is not run and the error is set.
template <typename Fn>
BOOL WithDC(HDC hdc, Fn&& fn) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) {
        Fail(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    fn(*dc);
    return TRUE;
}

// The member pointer picks which origin to change. The callers here pass false for clip_changes,
// because EffectiveClip uses the DC's own origin and none of these points.
BOOL SetPoint(HDC hdc, POINT DcState::*member, POINT value, LPPOINT old, bool clip_changes) {
    return WithDC(hdc, [&](DeviceContext& dc) {
        if (old != nullptr) *old = dc.state.*member;
        dc.state.*member = value;
        if (clip_changes) dc.InvalidateClip();
    });
}

BOOL OffsetPoint(HDC hdc, POINT DcState::*member, int dx, int dy, LPPOINT old) {
    return WithDC(hdc, [&](DeviceContext& dc) {
        if (old != nullptr) *old = dc.state.*member;
        (dc.state.*member).x += dx;
        (dc.state.*member).y += dy;
    });
}

BOOL GetPoint(HDC hdc, POINT DcState::*member, LPPOINT out) {
    return WithDC(hdc, [&](DeviceContext& dc) {
        if (out != nullptr) *out = dc.state.*member;
    });
}

// Unlike WithDC this sets no error code; an unknown handle shows just in the failure value.
template <typename T>
T GetValue(HDC hdc, T DcState::*member, T failure) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    return dc == nullptr ? failure : dc->state.*member;
}

}  // namespace

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) {
    return SetPoint(hdc, &DcState::window_org, POINT{x, y}, old, false);
}

BOOL GetWindowOrgEx(HDC hdc, LPPOINT out) {
    return GetPoint(hdc, &DcState::window_org, out);
}

BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
    return OffsetPoint(hdc, &DcState::window_org, dx, dy, old);
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) {
    return SetPoint(hdc, &DcState::viewport_org, POINT{x, y}, old, false);
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT out) {
    return GetPoint(hdc, &DcState::viewport_org, out);
}

BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
    return OffsetPoint(hdc, &DcState::viewport_org, dx, dy, old);
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
    return WithDC(hdc, [&](DeviceContext& dc) {
        for (int i = 0; i < count; ++i) {
            // With window origin 10 and viewport origin 100, logical 15 becomes 105. The DC's
            // origin on the surface is not added, so the result is relative to the DC.
            points[i].x += dc.state.viewport_org.x - dc.state.window_org.x;
            points[i].y += dc.state.viewport_org.y - dc.state.window_org.y;
        }
    });
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
    return WithDC(hdc, [&](DeviceContext& dc) {
        for (int i = 0; i < count; ++i) {
            // The exact inverse of LPtoDP: with the same origins, 105 becomes 15 again.
            points[i].x -= dc.state.viewport_org.x - dc.state.window_org.x;
            points[i].y -= dc.state.viewport_org.y - dc.state.window_org.y;
        }
    });
}

BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old) {
    return SetPoint(hdc, &DcState::brush_org, POINT{x, y}, old, false);
}

BOOL GetBrushOrgEx(HDC hdc, LPPOINT out) {
    return GetPoint(hdc, &DcState::brush_org, out);
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT out) {
    return GetPoint(hdc, &DcState::current_pos, out);
}

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    return ExchangeDCState(hdc, &DcState::text_colour, colour, CLR_INVALID);
}

COLORREF GetTextColor(HDC hdc) {
    return GetValue(hdc, &DcState::text_colour, CLR_INVALID);
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
    return ExchangeDCState(hdc, &DcState::bk_colour, colour, CLR_INVALID);
}

COLORREF GetBkColor(HDC hdc) {
    return GetValue(hdc, &DcState::bk_colour, CLR_INVALID);
}

int SetBkMode(HDC hdc, int mode) {
    // An unknown mode leaves the state alone and returns 0, the same value as for a bad handle.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return ExchangeDCState(hdc, &DcState::bk_mode, mode, 0);
}

int GetBkMode(HDC hdc) {
    return GetValue(hdc, &DcState::bk_mode, 0);
}

int SetROP2(HDC hdc, int mode) {
    // The sixteen mix modes are numbered without gaps, so a range check covers them.
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return ExchangeDCState(hdc, &DcState::rop2, mode, 0);
}

int GetROP2(HDC hdc) {
    return GetValue(hdc, &DcState::rop2, 0);
}

int SetStretchBltMode(HDC hdc, int mode) {
    // All modes in the range are stored, but Blit treats just BLACKONWHITE and WHITEONBLACK
    // specially; with the others it picks the nearest pixel.
    if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return ExchangeDCState(hdc, &DcState::stretch_mode, mode, 0);
}

int GetStretchBltMode(HDC hdc) {
    return GetValue(hdc, &DcState::stretch_mode, 0);
}

int SetPolyFillMode(HDC hdc, int mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return ExchangeDCState(hdc, &DcState::poly_fill_mode, mode, 0);
}

int GetPolyFillMode(HDC hdc) {
    return GetValue(hdc, &DcState::poly_fill_mode, 0);
}

}  // namespace win
