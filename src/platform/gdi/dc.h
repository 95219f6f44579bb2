// The device context: a surface, where the DC's device point (0, 0) lies on
// it, what of it may be drawn on, and the drawing state.
//
// Coordinates: logical (what the calls take) -> device: minus the window
// origin, plus the viewport origin -> surface: plus the DC's origin (a window
// DC's origin is the window's client area on the screen surface; 0, 0 for
// memory and screen DCs).
//
// Clipping: the visible region (surface coordinates; set by the window
// system for window DCs; none = the whole surface) meets the application's
// clip region (device coordinates, as SelectClipRgn takes it; none = no
// clipping) and the surface bounds.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace win {

// The part of a DC that SaveDC keeps and RestoreDC puts back.
struct DcState {
    HBITMAP bitmap = nullptr;  // memory DCs only
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;  // null: the stock SYSTEM_FONT
    HPALETTE palette = nullptr;
    bool palette_background = false;  // SelectPalette's force-background flag
    COLORREF text_colour = RGB(0, 0, 0);
    COLORREF bk_colour = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretch_mode = BLACKONWHITE;
    int poly_fill_mode = ALTERNATE;
    UINT text_align = 0;
    int text_char_extra = 0;
    POINT window_org{0, 0};
    POINT viewport_org{0, 0};
    POINT brush_org{0, 0};
    POINT current_pos{0, 0};
    std::optional<Region> clip;  // device coordinates
};

enum class DcKind { Memory, Screen, Window };

struct DeviceContext {
    DcKind kind = DcKind::Memory;
    std::shared_ptr<Surface> surface;
    POINT origin{0, 0};             // device (0, 0) on the surface
    std::optional<Region> visible;  // surface coordinates
    HWND window = nullptr;          // window DCs: the owner
    DcState state;
    std::vector<DcState> saved;

    // Logical point -> surface point.
    POINT ToSurface(POINT p) const {
        return POINT{p.x - state.window_org.x + state.viewport_org.x + origin.x,
                     p.y - state.window_org.y + state.viewport_org.y + origin.y};
    }
    LONG OffsetX() const { return origin.x - state.window_org.x + state.viewport_org.x; }
    LONG OffsetY() const { return origin.y - state.window_org.y + state.viewport_org.y; }

    // Where drawing may land, in surface coordinates (visible region, clip
    // region and surface bounds). Cached; call InvalidateClip after changing
    // origin, visible or state.clip (a surface of other bounds is noticed).
    const Region& EffectiveClip() const;
    void InvalidateClip() { clip_valid_ = false; }

  private:
    mutable Region effective_clip_;
    mutable RECT clip_bounds_{0, 0, 0, 0};  // the surface's bounds when it was made
    mutable bool clip_valid_ = false;
};

// The DC behind a handle, or null for an unknown handle. The caller shares
// its ownership: a DC deleted meanwhile by another thread lives on until
// the caller lets it go.
std::shared_ptr<DeviceContext> LookupDC(HDC hdc);
// The same, with ERROR_INVALID_HANDLE as the last error for an unknown handle.
std::shared_ptr<DeviceContext> LookupDCOrFail(HDC hdc);

// A DC looked up by a call that reads or writes its surface or its clip. A
// screen or window DC keeps the screen lock for as long as this lives: other
// threads draw on the screen, and RetargetScreenDCs moves such DCs onto a
// new screen surface. Memory DCs take no lock.
class DrawingDC {
  public:
    explicit DrawingDC(std::shared_ptr<DeviceContext> dc);
    DeviceContext* get() const { return dc_.get(); }
    DeviceContext* operator->() const { return dc_.get(); }
    DeviceContext& operator*() const { return *dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    friend bool operator==(const DrawingDC& d, std::nullptr_t) { return d.dc_ == nullptr; }

  private:
    std::shared_ptr<DeviceContext> dc_;
    std::unique_lock<std::recursive_mutex> screen_lock_;
};
// LookupDC / LookupDCOrFail for drawing.
DrawingDC LookupDrawingDC(HDC hdc);
DrawingDC LookupDrawingDCOrFail(HDC hdc);

// Sets one member of a DC's state and answers its previous value; `failure`
// for an unknown handle (ERROR_INVALID_HANDLE as the last error).
template <typename T>
T ExchangeDCState(HDC hdc, T DcState::*member, T value, T failure) {
    const std::shared_ptr<DeviceContext> dc = LookupDCOrFail(hdc);
    if (dc == nullptr) return failure;
    const T previous = dc->state.*member;
    dc->state.*member = value;
    return previous;
}

// ---- For the window system ----
// A DC drawing on the screen surface with its device (0, 0) at `origin`
// (surface coordinates) and limited to `visible` (surface coordinates; null
// = the whole screen). Default state; delete it with DeleteDC. `window` is
// remembered (GetDC/ReleaseDC bookkeeping).
HDC CreateScreenSurfaceDC(HWND window, POINT origin, const Region* visible);
// Moves a DC's device origin / changes its visible region (null = none).
BOOL SetDCOrigin(HDC hdc, POINT origin);
BOOL SetDCVisibleRegion(HDC hdc, const Region* visible);
// Back to the state of a new DC (objects, colours, modes, origins, clip,
// save stack); origin and visible region are kept.
BOOL ResetDCState(HDC hdc);
// GetDC/ReleaseDC for a non-null window are answered by the window system's
// provider (GetDC(NULL) is the screen DC). Without one they fail.
using WindowDCProvider = HDC (*)(HWND window);
using WindowDCReleaser = int (*)(HWND window, HDC hdc);
void SetWindowDCProvider(WindowDCProvider get, WindowDCReleaser release);

// The screen surface (made in the display format on first use; remade by
// SetDisplayDepth / SetDisplaySize, which move every screen and window DC
// onto the new one). Drawing on it from more than one thread takes
// ScreenMutex().
std::shared_ptr<Surface> ScreenSurface();
std::recursive_mutex& ScreenMutex();
// Called after every drawing call on the screen surface with the touched
// rectangle (surface coordinates), e.g. to mark it for presenting.
using ScreenDamageListener = void (*)(const RECT& rect);
void SetScreenDamageListener(ScreenDamageListener listener);
void ReportScreenDamage(const DeviceContext& dc, const RECT& surface_rect);
// Points every screen and window DC at the current screen surface.
void RetargetScreenDCs();

}  // namespace win
