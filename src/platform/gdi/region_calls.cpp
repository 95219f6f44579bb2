// Region objects, region painting and the DC's clip region.
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/paint.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Sets the last error for an unknown handle, so callers just test for null. The shared_ptr keeps
// the object alive while they work on it.
std::shared_ptr<RegionObject> RegionOrFail(HRGN rgn) {
    const std::shared_ptr<RegionObject> object = LookupRegion(rgn);
    if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

// A region given in logical coordinates, in surface coordinates.
Region ToSurface(const DeviceContext& dc, const Region& region) {
    // Moves a copy, so the region object behind the handle stays in place.
    Region moved = region;
    moved.Offset(dc.OffsetX(), dc.OffsetY());
    return moved;
}

// The clip region as it stands, device coordinates; with no clip region
// the whole surface counts.
Region CurrentClip(const DeviceContext& dc) {
    if (dc.state.clip) return *dc.state.clip;
    // Subtracting the DC origin turns surface bounds into the device coordinates that state.clip
    // uses. Without a surface the result is an empty region.
    RECT bounds = dc.surface ? dc.surface->Bounds() : RECT{0, 0, 0, 0};
    return Region(OffsetRectBy(bounds, -dc.origin.x, -dc.origin.y));
}

// Describes the effective clip rather than state.clip, so callers that change state.clip call
// InvalidateClip first.
int ClipComplexity(const DeviceContext& dc) {
    return dc.EffectiveClip().Complexity();
}

// Leaves out the DC origin, so that the result matches state.clip. With window origin 10 and
// viewport origin 0, x = 15 becomes 5.
RECT LogicalToDevice(const DeviceContext& dc, const RECT& r) {
    const LONG dx = dc.state.viewport_org.x - dc.state.window_org.x;
    const LONG dy = dc.state.viewport_org.y - dc.state.window_org.y;
    return NormalizedRect(OffsetRectBy(r, dx, dy));
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto object = std::make_unique<RegionObject>();
    // Corners may come in either order. Equal left and right, or top and bottom, still produce a
    // valid handle, to an empty region.
    object->region = Region(NormalizedRect(RECT{left, top, right, bottom}));
    return static_cast<HRGN>(RegisterObject(std::move(object)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    if (object == nullptr) return FALSE;
    object->region.SetRect(NormalizedRect(RECT{left, top, right, bottom}));
    return TRUE;
}

// The destination must already be a region object, since its contents are replaced. It may also be
// one of the sources, because Combine builds a separate result before the assignment.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    const std::shared_ptr<RegionObject> out = RegionOrFail(dest);
    const std::shared_ptr<RegionObject> a = RegionOrFail(src1);
    if (out == nullptr || a == nullptr) return ERROR;
    // Copying is finished before src2 is looked up, so src2 may be null here without setting an
    // error.
    if (mode == RGN_COPY) {
        out->region = a->region;
        return out->region.Complexity();
    }
    const std::shared_ptr<RegionObject> b = RegionOrFail(src2);
    if (b == nullptr) return ERROR;
    Region::Op op;
    switch (mode) {
        case RGN_AND:
            op = Region::Op::And;
            break;
        case RGN_OR:
            op = Region::Op::Or;
            break;
        case RGN_XOR:
            op = Region::Op::Xor;
            break;
        case RGN_DIFF:
            op = Region::Op::Diff;
            break;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
    }
    out->region = Region::Combine(a->region, b->region, op);
    return out->region.Complexity();
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    if (object == nullptr) return ERROR;
    object->region.Offset(dx, dy);
    return object->region.Complexity();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    return object != nullptr && object->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    if (object == nullptr || rect == nullptr) return FALSE;
    // Intersects takes a rectangle with reversed corners as empty, hence the normalising.
    return object->region.Intersects(NormalizedRect(*rect)) ? TRUE : FALSE;
}

int GetRgnBox(HRGN rgn, LPRECT out) {
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    if (object == nullptr || out == nullptr) return ERROR;
    *out = object->region.Box();
    return object->region.Complexity();
}

BOOL EqualRgn(HRGN a, HRGN b) {
    const std::shared_ptr<RegionObject> ra = RegionOrFail(a);
    const std::shared_ptr<RegionObject> rb = RegionOrFail(b);
    if (ra == nullptr || rb == nullptr) return ERROR;
    // Comparing the representation is enough, because equal pixel sets are stored as equal bands
    // and spans.
    return ra->region == rb->region ? TRUE : FALSE;
}

namespace {

// Common path of FillRgn, PaintRgn and InvertRgn: moves the region to surface coordinates, paints
// it, then reports damage. A null pattern is replaced by a default one.
BOOL PaintRegionWith(HDC hdc, HRGN rgn, const Pattern* pattern, BYTE rop) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    if (dc == nullptr || object == nullptr) return FALSE;
    const Region region = ToSurface(*dc, object->region);
    PaintRegion(*dc, region, pattern != nullptr ? *pattern : Pattern{}, rop);
    // The damage is the overlap of two bounding boxes, so it can be larger than the area painted,
    // for instance when the region has holes.
    ReportScreenDamage(*dc, IntersectRects(region.Box(), dc->EffectiveClip().Box()));
    return TRUE;
}

}  // namespace

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr) return FALSE;
    // Tested before the pattern is built, so a bad brush handle fails with an error code and
    // paints nothing.
    if (LookupBrush(brush) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const Pattern pattern = PatternForBrush(*dc, brush);
    return PaintRegionWith(hdc, rgn, &pattern, 0xF0);
}

BOOL PaintRgn(HDC hdc, HRGN rgn) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr) return FALSE;
    const Pattern pattern = PatternForBrush(*dc, dc->state.brush);
    // The DC holds a binary raster operation, while PaintRegionWith takes a ternary code, so it is
    // converted first.
    return PaintRegionWith(hdc, rgn, &pattern, Rop3FromRop2(dc->state.rop2));
}

BOOL InvertRgn(HDC hdc, HRGN rgn) {
    // Raster operation 0x55 inverts the destination and uses neither pattern nor source, so no
    // brush is involved.
    return PaintRegionWith(hdc, rgn, nullptr, 0x55);
}

BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int width, int height) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    if (dc == nullptr || object == nullptr || LookupBrush(brush) == nullptr) return FALSE;
    if (width < 1 || height < 1) return FALSE;
    // The frame is the region minus the region shrunk by width x height:
    // a pixel stays inside the shrunk region only when all its neighbours
    // within that distance are in the region.
    Region inner = object->region;
    // With columns [0, 10) and width 2 the moved copies are [-2, 8) and [2, 12), which leaves [2,
    // 8) as the inner part and columns 0, 1, 8 and 9 as the frame. With columns [0, 3) nothing is
    // left inside, and the whole region becomes frame.
    for (int dx : {-width, width}) {
        Region moved = object->region;
        moved.Offset(dx, 0);
        inner = Region::Combine(inner, moved, Region::Op::And);
    }
    for (int dy : {-height, height}) {
        // Starts again from the object's region, not from `inner`, so the vertical shifts do not
        // add to the horizontal ones.
        Region moved = object->region;
        moved.Offset(0, dy);
        inner = Region::Combine(inner, moved, Region::Op::And);
    }
    // The shrinking is done in logical coordinates; the finished frame is moved to the surface
    // once.
    const Region frame = ToSurface(*dc, Region::Combine(object->region, inner, Region::Op::Diff));
    PaintRegion(*dc, frame, PatternForBrush(*dc, brush), 0xF0);
    ReportScreenDamage(*dc, IntersectRects(frame.Box(), dc->EffectiveClip().Box()));
    return TRUE;
}

// Takes the region in device coordinates, without the window and viewport shift that
// IntersectClipRect applies. Returns the complexity of the resulting effective clip, or ERROR.
int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr) return ERROR;
    // A null region is accepted with RGN_COPY alone and removes the clip region, so that the whole
    // surface counts again.
    if (rgn == nullptr) {
        if (mode != RGN_COPY) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
        }
        dc->state.clip.reset();
        dc->InvalidateClip();
        return ClipComplexity(*dc);
    }
    const std::shared_ptr<RegionObject> object = RegionOrFail(rgn);
    if (object == nullptr) return ERROR;
    Region next;
    switch (mode) {
        case RGN_COPY:
            // The clip gets its own copy, so later changes to the region object do not affect the
            // DC.
            next = object->region;
            break;
        case RGN_AND:
            next = Region::Combine(CurrentClip(*dc), object->region, Region::Op::And);
            break;
        case RGN_OR:
            next = Region::Combine(CurrentClip(*dc), object->region, Region::Op::Or);
            break;
        case RGN_XOR:
            next = Region::Combine(CurrentClip(*dc), object->region, Region::Op::Xor);
            break;
        case RGN_DIFF:
            // With no clip region set, CurrentClip supplies the whole surface, so this cuts a hole
            // into it.
            next = Region::Combine(CurrentClip(*dc), object->region, Region::Op::Diff);
            break;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
    }
    // Reached after handle and mode have been accepted; a failed call leaves the old clip in
    // force.
    dc->state.clip = std::move(next);
    dc->InvalidateClip();
    return ClipComplexity(*dc);
}

int SelectClipRgn(HDC hdc, HRGN rgn) {
    return ExtSelectClipRgn(hdc, rgn, RGN_COPY);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr) return ERROR;
    const Region rect(LogicalToDevice(*dc, RECT{left, top, right, bottom}));
    // The DC has a clip region from here on, even if the rectangle covers the whole surface, and
    // GetClipRgn then returns 1.
    dc->state.clip = Region::Combine(CurrentClip(*dc), rect, Region::Op::And);
    dc->InvalidateClip();
    return ClipComplexity(*dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr) return ERROR;
    const Region rect(LogicalToDevice(*dc, RECT{left, top, right, bottom}));
    // On a 100 x 100 surface with all origins at 0 and no clip region, excluding (0, 0, 100, 40)
    // leaves the rows from 40 to 99.
    dc->state.clip = Region::Combine(CurrentClip(*dc), rect, Region::Op::Diff);
    dc->InvalidateClip();
    return ClipComplexity(*dc);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr) return ERROR;
    // With no clip region there is nothing to move: the whole surface stays visible. dx and dy are
    // applied as they are, as device distances.
    if (dc->state.clip) {
        dc->state.clip->Offset(dx, dy);
        dc->InvalidateClip();
    }
    return ClipComplexity(*dc);
}

int GetClipBox(HDC hdc, LPRECT out) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr || out == nullptr) return ERROR;
    const Region& clip = dc->EffectiveClip();
    RECT box = clip.Box();
    // The effective clip is in surface coordinates, so the offsets are taken off to give logical
    // ones: with OffsetX() 20, a left edge of 20 is reported as 0. An empty clip keeps its zero
    // box.
    if (!clip.Empty()) box = OffsetRectBy(box, -dc->OffsetX(), -dc->OffsetY());
    *out = box;
    return clip.Complexity();
}

// Returns 1 after copying the clip region in device coordinates, 0 without touching `out` when the
// DC has none, and -1 for a bad handle.
int GetClipRgn(HDC hdc, HRGN out) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    const std::shared_ptr<RegionObject> object = RegionOrFail(out);
    if (dc == nullptr || object == nullptr) return -1;
    if (!dc->state.clip) return 0;
    object->region = *dc->state.clip;
    return 1;
}

BOOL PtVisible(HDC hdc, int x, int y) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr) return FALSE;
    const POINT p = dc->ToSurface(POINT{x, y});
    return dc->EffectiveClip().Contains(p.x, p.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (dc == nullptr || rect == nullptr) return FALSE;
    // Normalised first, as Intersects would find nothing in a reversed rectangle, then moved to
    // the surface coordinates of the effective clip.
    const RECT r = OffsetRectBy(NormalizedRect(*rect), dc->OffsetX(), dc->OffsetY());
    return dc->EffectiveClip().Intersects(r) ? TRUE : FALSE;
}

}  // namespace win
