#include "platform/gdi/scan_ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace win {

namespace {

// How many pixels row `row` of an ellipse w x h leaves out on each side.
// A pixel is inside when its centre lies in the ellipse with half-axes w/2
// and h/2; the middle row always spans the full width and no row is empty, so
// the shape reaches every side of its box even when it is very flat.
LONG EllipseRowIndent(LONG w, LONG h, LONG row) {
    LONG dist = std::labs(2 * row + 1 - h);  // distance from the centre, in half pixels
    if (dist <= 1) return 0;
    double ratio = static_cast<double>(dist) / h;
    double extent = w * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));  // in half pixels
    LONG indent = static_cast<LONG>(std::ceil((w - 1 - extent) / 2 - 1e-9));
    return std::clamp<LONG>(indent, 0, (w - 1) / 2);
}

// The rows of the box to produce: all, or those inside the limit.
void RowRange(const RECT& box, const RECT* rows, LONG* first, LONG* last) {
    LONG h = box.bottom - box.top;
    *first = 0;
    *last = h;
    if (!rows) return;
    *first = std::clamp<LONG>(rows->top - box.top, 0, h);
    *last = std::clamp<LONG>(rows->bottom - box.top, *first, h);
}

RECT Inset(const RECT& box, LONG by) {
    return RECT{box.left + by, box.top + by, box.right - by, box.bottom - by};
}

}  // namespace

void AddEllipseSpans(const RECT& box, SpanList& out, const RECT* rows) {
    LONG w = box.right - box.left;
    LONG h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return;
    LONG first, last;
    RowRange(box, rows, &first, &last);
    for (LONG row = first; row < last; ++row) {
        LONG indent = EllipseRowIndent(w, h, row);
        out.Add(box.top + row, box.left + indent, box.right - indent);
    }
}

void AddRoundRectSpans(const RECT& box, LONG corner_w, LONG corner_h, SpanList& out,
                       const RECT* rows) {
    LONG w = box.right - box.left;
    LONG h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return;
    corner_w = std::clamp<LONG>(corner_w, 0, w);
    corner_h = std::clamp<LONG>(corner_h, 0, h);
    LONG first, last;
    RowRange(box, rows, &first, &last);
    if (corner_w == 0 || corner_h == 0) {
        for (LONG row = first; row < last; ++row)
            out.Add(box.top + row, box.left, box.right);
        return;
    }
    LONG top_rows = corner_h / 2;
    LONG bottom_start = h - (corner_h - top_rows);
    for (LONG row = first; row < last; ++row) {
        LONG indent = 0;
        if (row < top_rows) {
            indent = EllipseRowIndent(corner_w, corner_h, row);
        } else if (row >= bottom_start) {
            indent = EllipseRowIndent(corner_w, corner_h, row - (h - corner_h));
        }
        out.Add(box.top + row, box.left + indent, box.right - indent);
    }
}

SpanList EllipseOutline(const RECT& box, LONG width) {
    SpanList outer, inner;
    AddEllipseSpans(box, outer);
    AddEllipseSpans(Inset(box, width), inner);
    return SpanList::Subtract(outer, inner);
}

SpanList RoundRectOutline(const RECT& box, LONG corner_w, LONG corner_h, LONG width) {
    SpanList outer, inner;
    AddRoundRectSpans(box, corner_w, corner_h, outer);
    AddRoundRectSpans(Inset(box, width), corner_w - 2 * width, corner_h - 2 * width, inner);
    return SpanList::Subtract(outer, inner);
}

}  // namespace win
