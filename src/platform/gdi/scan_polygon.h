// Polygon interiors as pixel runs. Pixel (x, y) is inside when the point
// (x, y) is; points on a left or top edge count as inside, points on a right
// or bottom edge do not, so a rectangular polygon fills exactly the rectangle
// with its right and bottom edges excluded.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/gdi/scan_spans.h"

namespace win {

// Fills one or more closed polygons (counts[i] points each, taken one after
// another from points) by the given rule, ALTERNATE or WINDING. When rows is
// given, only the rows rows->top .. rows->bottom - 1 are scanned.
void AddPolygonSpans(const POINT* points, const INT* counts, int polygons, int fill_mode,
                     SpanList& out, const RECT* rows = nullptr);

}  // namespace win
