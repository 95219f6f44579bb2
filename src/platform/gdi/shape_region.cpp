/*
 * Makes region objects from ellipses, rounded rectangles and polygons. The creators rasterise with
 * the scan functions that drawing also uses, but pass no row limit, so the whole shape is covered.
 * RegionFromSpans then turns the runs into a region and registers it under a new handle.
 */
#include <memory>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/scan_ellipse.h"
#include "platform/gdi/scan_polygon.h"
#include "platform/gdi/shape.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Each run becomes a rectangle one row high: row 5, columns 2 to 9 gives 2,5,9,6. An empty list is
// not an error and still registers a region object. Ownership moves to RegisterObject, and the
// caller gets the handle.
HRGN RegionFromSpans(const SpanList& spans) {
    std::vector<RECT> rects;
    rects.reserve(spans.Spans().size());
    for (const Span& s : spans.Spans())
        rects.push_back(RECT{s.left, s.y, s.right, s.y + 1});
    auto object = std::make_unique<RegionObject>();
    object->region = Region::FromRects(rects);
    return static_cast<HRGN>(RegisterObject(std::move(object)));
}

}  // namespace

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    SpanList spans;
    // Normalizing lets the caller give the corners in either order.
    AddEllipseSpans(NormalizedRect(RECT{left, top, right, bottom}), spans);
    return RegionFromSpans(spans);
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int corner_width,
                        int corner_height) {
    SpanList spans;
    AddRoundRectSpans(NormalizedRect(RECT{left, top, right, bottom}), corner_width, corner_height,
                      spans);
    return RegionFromSpans(spans);
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fill_mode) {
    // The fill mode comes straight from the caller here, so it is checked along with the pointers,
    // which must be valid before the loop below reads counts.
    if (!points || !counts || polygons <= 0 || (fill_mode != ALTERNATE && fill_mode != WINDING)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    for (int i = 0; i < polygons; ++i) {
        // Two points is the same minimum that PolyPolygon sets. All polygons are checked before
        // rasterising, so one short polygon refuses the whole call.
        if (counts[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    }
    SpanList spans;
    AddPolygonSpans(points, counts, polygons, fill_mode, spans);
    return RegionFromSpans(spans);
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fill_mode) {
    // Gives the single count an address, so one polygon passes through the same checks as many.
    INT n = count;
    return CreatePolyPolygonRgn(points, &n, 1, fill_mode);
}

}  // namespace win
