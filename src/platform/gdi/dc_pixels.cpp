/*
 * Hands out a raw pointer into a DC's surface and later ends that access. After a successful lock
 * on a screen or window DC, ScreenMutex stays held until the matching unlock, which must come from
 * the same thread. Both calls convert the rectangle through the DC's current origins, so those
 * must not change in between.
 */
#include "platform/gdi/dc_pixels.h"

#include "platform/gdi/dc.h"

namespace win {

namespace {

RECT SurfaceRect(const DeviceContext& dc, const RECT& rect) {
    const POINT p = dc.ToSurface(POINT{rect.left, rect.top});
    return RECT{p.x, p.y, p.x + (rect.right - rect.left), p.y + (rect.bottom - rect.top)};
}

}  // namespace

BOOL LockDCPixels(HDC hdc, const RECT& rect, DCPixels* pixels) {
    const std::shared_ptr<DeviceContext> dc = LookupDCOrFail(hdc);
    if (dc == nullptr || pixels == nullptr) return FALSE;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return FALSE;
    const bool screen = dc->kind != DcKind::Memory;
    if (screen) ScreenMutex().lock();
    const RECT r = SurfaceRect(*dc, rect);
    // Tested under the lock, because RetargetScreenDCs may swap the surface; a failure here has to
    // release the mutex itself.
    if (!dc->surface || dc->surface->Bits() < 8 || !dc->EffectiveClip().Covers(r)) {
        if (screen) ScreenMutex().unlock();
        return FALSE;
    }
    Surface& surface = *dc->surface;
    const int bytes_per_pixel = surface.Bits() / 8;
    pixels->first = surface.Row(r.top) + static_cast<std::ptrdiff_t>(r.left) * bytes_per_pixel;
    pixels->row_step = surface.RowStep();
    pixels->bits_per_pixel = surface.Bits();
    const ChannelMasks& masks = surface.Format().masks;
    pixels->masks[0] = masks.red;
    pixels->masks[1] = masks.green;
    pixels->masks[2] = masks.blue;
    return TRUE;
}

// Call this before deleting the DC: the mutex is released only if the handle is still found.
// Memory DCs took no lock, so nothing is undone for them.
void UnlockDCPixels(HDC hdc, const RECT& rect) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr || dc->kind == DcKind::Memory) return;
    ReportScreenDamage(*dc, SurfaceRect(*dc, rect));
    ScreenMutex().unlock();
}

}  // namespace win
