// Ellipses and rounded rectangles inscribed in a rectangle whose right and
// bottom edges are excluded: the filled shape touches all four sides of the
// box and is symmetric about both of its axes.
#pragma once

#include "platform/gdi/scan_spans.h"
#include "platform/kernel/win_types.h"

namespace win {

// The filled ellipse inscribed in box. When rows is given, only the rows
// rows->top .. rows->bottom - 1 are produced.
void AddEllipseSpans(const RECT& box, SpanList& out, const RECT* rows = nullptr);
// The filled rectangle with corners rounded by ellipses corner_w x corner_h.
void AddRoundRectSpans(const RECT& box, LONG corner_w, LONG corner_h, SpanList& out,
                       const RECT* rows = nullptr);

// Pixels of the filled shape that an outline of the given width covers: the
// shape minus the same shape shrunk by width on every side (normalized).
SpanList EllipseOutline(const RECT& box, LONG width);
SpanList RoundRectOutline(const RECT& box, LONG corner_w, LONG corner_h, LONG width);

}  // namespace win
