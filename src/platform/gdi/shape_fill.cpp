/*
 * Draws filled shapes by turning them into horizontal runs and painting these through a
 * ShapePainter, the inside with the brush first and the outline with the pen after it. Rectangle,
 * Ellipse and RoundRect share DrawShape, which rasterises an outer and an inner shape in logical
 * coordinates and takes the difference as the outline. Polygon goes through PolyPolygon, which
 * converts its points to surface coordinates before filling and then strokes each polygon as a
 * closed path. Both ways limit rasterising to the rows of the clip box, and both succeed without
 * painting when the DC has no surface.
 */
#include <algorithm>
#include <vector>

#include "platform/gdi/scan_ellipse.h"
#include "platform/gdi/scan_polygon.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/shape_paint.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

enum class ShapeKind { Rectangle, Ellipse, RoundRect };

struct ShapeRequest {
    ShapeKind kind;
    RECT box;  // logical, normalized
    // Read for RoundRect alone; the rectangle and ellipse calls leave both at zero.
    LONG corner_w = 0;
    LONG corner_h = 0;
};

void AddRectSpans(const RECT& box, SpanList& out, const RECT& rows) {
    // Rows are clamped before the loop, so a tall box costs no more runs than there are visible
    // rows: a box of rows 0 to 1000 with visible rows 200 to 300 adds 100 runs. Columns are left
    // uncut.
    LONG top = std::max(box.top, rows.top), bottom = std::min(box.bottom, rows.bottom);
    for (LONG y = top; y < bottom; ++y)
        out.Add(y, box.left, box.right);
}

// The shape's runs in the rows of `rows` (logical; the rest cannot be seen).
void AddShape(const ShapeRequest& shape, const RECT& box, LONG shrink, const RECT& rows,
              SpanList& out) {
    switch (shape.kind) {
        case ShapeKind::Rectangle:
            AddRectSpans(box, out, rows);
            break;
        case ShapeKind::Ellipse:
            AddEllipseSpans(box, out, &rows);
            break;
        case ShapeKind::RoundRect:
            // The corner sizes are full widths, so the inner curve loses the pen width on both
            // sides: a corner of 20 under a pen of 3 becomes 14. The outer shape passes a shrink
            // of 0.
            AddRoundRectSpans(box, shape.corner_w - 2 * shrink, shape.corner_h - 2 * shrink, out,
                              &rows);
            break;
    }
}

RECT Inset(const RECT& r, LONG by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// The box the pen's outer edge follows: a wide pen is centred on the
// shape's edge pixels, an inside-frame pen stays within the box.
RECT PenBox(const RECT& box, const PenStroke& stroke) {
    if (stroke.inside_frame || stroke.width <= 1) return box;
    // The box grows by width - 1 in each direction, with the odd pixel going right and down. Width
    // 5 gives 2 before and 2 after, width 4 gives 1 before and 2 after. DrawShape then insets by
    // the full width to find the inner edge.
    LONG before = (stroke.width - 1) / 2, after = stroke.width / 2;
    return RECT{box.left - before, box.top - before, box.right + after, box.bottom + after};
}

BOOL DrawShape(HDC hdc, ShapeRequest shape) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Swapped corners are put in order first, because the emptiness test and the scan functions
    // work on the ordered box.
    shape.box = NormalizedRect(shape.box);
    if (RectEmpty(shape.box) || !dc->surface) return TRUE;
    ShapePainter painter(*dc);
    const PenStroke& stroke = painter.Stroke();
    // The clip box is in surface coordinates while the shape is still logical, so the DC offset is
    // taken off. With an offset of 10, clip rows 50 to 80 become logical rows 40 to 70.
    RECT rows = OffsetRectBy(dc->EffectiveClip().Box(), -dc->OffsetX(), -dc->OffsetY());
    SpanList inside, outline;
    if (stroke.null) {
        RECT smaller{shape.box.left, shape.box.top, shape.box.right - 1, shape.box.bottom - 1};
        AddShape(shape, smaller, 0, rows, inside);
    } else {
        RECT outer = PenBox(shape.box, stroke);
        SpanList whole;
        AddShape(shape, outer, 0, rows, whole);
        AddShape(shape, Inset(outer, stroke.width), stroke.width, rows, inside);
        // Subtract needs both lists normalized. Its result shares no pixel with the inside, so a
        // mix mode that depends on the destination is applied once per pixel.
        whole.Normalize();
        inside.Normalize();
        outline = SpanList::Subtract(whole, inside);
    }
    // The runs were built in logical coordinates and the painter expects surface ones, so this
    // shift must come before painting.
    inside.Offset(dc->OffsetX(), dc->OffsetY());
    outline.Offset(dc->OffsetX(), dc->OffsetY());
    painter.PaintWithBrush(inside);
    painter.PaintWithPen(outline);
    return TRUE;
}

// Checks the pointers before reading counts and needs at least two points per polygon. The length
// of the point array can't be checked here: the caller must supply as many points as the counts
// add up to.
bool ValidPolygons(const POINT* points, const INT* counts, int polygons) {
    if (!points || !counts || polygons <= 0) return false;
    return std::all_of(counts, counts + polygons, [](INT n) { return n >= 2; });
}

}  // namespace

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, ShapeRequest{ShapeKind::Rectangle, RECT{left, top, right, bottom}});
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, ShapeRequest{ShapeKind::Ellipse, RECT{left, top, right, bottom}});
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int corner_width,
               int corner_height) {
    return DrawShape(hdc, ShapeRequest{ShapeKind::RoundRect, RECT{left, top, right, bottom},
                                       corner_width, corner_height});
}

BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!ValidPolygons(points, counts, polygons)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!dc->surface) return TRUE;
    ShapePainter painter(*dc);
    std::vector<POINT> surface;
    // The points of all polygons lie end to end, and start is the index of the current polygon's
    // first point. Counts of 3 and 4 put the second polygon at index 3. The stroke loop below
    // walks the converted points the same way.
    for (int p = 0, start = 0; p < polygons; start += counts[p], ++p) {
        for (int i = 0; i < counts[p]; ++i)
            surface.push_back(painter.ToSurface(points[start + i]));
    }
    SpanList inside;
    // No offset is taken off here, unlike in DrawShape, because the points are already in surface
    // coordinates.
    RECT rows = dc->EffectiveClip().Box();
    AddPolygonSpans(surface.data(), counts, polygons, dc->state.poly_fill_mode, inside, &rows);
    painter.PaintWithBrush(inside);
    for (int p = 0, start = 0; p < polygons; start += counts[p], ++p) {
        painter.StrokePath(surface.data() + start, counts[p], true);
    }
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
    // A local copy gives PolyPolygon an address to read as a count array of one element; it also
    // does the checks on points and count.
    INT n = count;
    return PolyPolygon(hdc, points, &n, 1);
}

}  // namespace win
