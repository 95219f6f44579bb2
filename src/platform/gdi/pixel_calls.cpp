// Single pixels and colour matching: GetPixel, SetPixel, GetNearestColor.
#include "platform/gdi/dc.h"
#include "platform/gdi/paint.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// The surface point of a logical point when the DC may touch it.
bool Reachable(const DeviceContext& dc, int x, int y, POINT* out) {
    // Without a surface the out point stays unset, so callers may use it only after a true result.
    if (!dc.surface) return false;
    *out = dc.ToSurface(POINT{x, y});
    return dc.EffectiveClip().Contains(out->x, out->y);
}

}  // namespace

// Returns CLR_INVALID both for a bad DC and for a point outside the clip, and sets no last error
// itself.
COLORREF GetPixel(HDC hdc, int x, int y) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    POINT p;
    if (dc == nullptr || !Reachable(*dc, x, y, &p)) return CLR_INVALID;
    return dc->surface->ColourOf(dc->surface->PixelValue(p.x, p.y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    if (dc == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return CLR_INVALID;
    }
    POINT p;
    if (!Reachable(*dc, x, y, &p)) return CLR_INVALID;
    const DWORD value = PixelForColour(*dc, colour);
    dc->surface->SetPixelValue(p.x, p.y, value);
    // Right and bottom are exclusive: a pixel at (5, 7) reports {5, 7, 6, 8}.
    ReportScreenDamage(*dc, RECT{p.x, p.y, p.x + 1, p.y + 1});
    // Converting the stored value back gives the colour that really shows, which can differ from
    // the one asked for when the surface format cannot hold it.
    return dc->surface->ColourOf(value);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF colour) {
    // A clipped pixel therefore counts as failure.
    return SetPixel(hdc, x, y, colour) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetNearestColor(HDC hdc, COLORREF colour) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    if (dc == nullptr || !dc->surface) {
        SetLastError(ERROR_INVALID_HANDLE);
        return CLR_INVALID;
    }
    // The same round trip as in SetPixel, without writing a pixel.
    return dc->surface->ColourOf(PixelForColour(*dc, colour));
}

}  // namespace win
