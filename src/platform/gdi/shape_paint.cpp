/*
 * Paints runs of pixels on a DC and strokes thin or wide paths with its pen. The constructor takes
 * the pen's stroke and the mix mode once, so a change to either on the DC does not reach a live
 * painter, whereas the brush, background and clip are read when painting. The painting calls end
 * in Paint, which draws the runs and adds their visible bounds to touched_. The destructor reports
 * that union as one damage rectangle.
 */
#include "platform/gdi/shape_paint.h"

#include <algorithm>

#include "platform/gdi/scan_line.h"

namespace win {

ShapePainter::ShapePainter(DeviceContext& dc)
    : dc_(dc), stroke_(StrokeForPen(dc.state.pen)), rop3_(Rop3FromRop2(dc.state.rop2)) {}

// The callers declare the painter after their DrawingDC, so it is destroyed first and the report
// is made while the DC is still held.
ShapePainter::~ShapePainter() {
    if (!RectEmpty(touched_)) ReportScreenDamage(dc_, touched_);
}

RECT ShapePainter::ToSurface(const RECT& r) const {
    return OffsetRectBy(r, dc_.OffsetX(), dc_.OffsetY());
}

void ShapePainter::Touch(const RECT& r) {
    if (RectEmpty(r)) return;
    // The first rectangle replaces the empty one instead of joining it. Otherwise a touch of 50,50
    // to 60,60 would grow to reach the origin.
    if (RectEmpty(touched_)) {
        touched_ = r;
        return;
    }
    touched_.left = std::min(touched_.left, r.left);
    touched_.top = std::min(touched_.top, r.top);
    touched_.right = std::max(touched_.right, r.right);
    touched_.bottom = std::max(touched_.bottom, r.bottom);
}

void ShapePainter::Paint(const SpanList& spans, const Pattern& pattern, BYTE rop3) {
    if (pattern.null || spans.Empty()) return;
    for (const Span& s : spans.Spans())
        PaintSpan(dc_, s.y, s.left, s.right, pattern, rop3);
    Touch(IntersectRects(spans.Bounds(), dc_.EffectiveClip().Box()));
}

void ShapePainter::PaintWithPen(const SpanList& spans) {
    if (stroke_.null) return;
    Paint(spans, PatternForColour(dc_, stroke_.colour), rop3_);
}

void ShapePainter::PaintWithBrush(const SpanList& spans) {
    Paint(spans, PatternForBrush(dc_, dc_.state.brush), rop3_);
}

void ShapePainter::PaintWithBackground(const SpanList& spans) {
    Paint(spans, PatternForColour(dc_, dc_.state.bk_colour), rop3_);
}

namespace {

// Which runs of a dash pattern a pixel falls in: true for "on".
bool DashOn(const std::vector<LONG>& dashes, LONG pos) {
    LONG period = 0;
    for (LONG d : dashes)
        period += d;
    // Needs a non-negative position and a period above zero. With dashes 3 and 1, position 7
    // becomes 3, passes the first run and lands in the second, so it is off; even entries are on
    // and odd ones off.
    pos %= period;
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        if (pos < dashes[i]) return i % 2 == 0;
        pos -= dashes[i];
    }
    return true;
}

}  // namespace

void ShapePainter::StrokeThinLine(POINT a, POINT b, LONG* dash_pos) {
    LineStepper steps(a, b);
    LONG first = 0, last = 0;
    steps.ClipRange(dc_.EffectiveClip().Box(), &first, &last);
    SpanList on, off;
    // Counting starts at the first visited step, not at zero, so clipping does not shift the
    // dashes. The full length, clipped steps included, is then added to dash_pos for the next
    // segment.
    LONG i = first;
    const bool dashed = !stroke_.dashes.empty();
    steps.Visit(first, last, [&](LONG x, LONG y) {
        if (!dashed || DashOn(stroke_.dashes, *dash_pos + i)) {
            on.AddPixel(x, y);
        } else {
            off.AddPixel(x, y);
        }
        ++i;
    });
    *dash_pos += steps.Length();
    PaintWithPen(on);
    // Gaps show the background colour in opaque mode and stay untouched otherwise. A solid line
    // has no off pixels, and Paint returns at once for an empty list.
    if (dc_.state.bk_mode == OPAQUE) PaintWithBackground(off);
}

void ShapePainter::StrokePath(const POINT* points, int count, bool closed) {
    if (stroke_.null || count < 2) return;
    // A closed path has one more segment, which the modulo below leads back to the start: with 4
    // points, segment 3 runs from point 3 to point 0.
    int segments = closed ? count : count - 1;
    if (stroke_.width <= 1) {
        // Shared by all segments, so the dash pattern runs on around corners instead of restarting
        // at each point.
        LONG dash_pos = 0;
        for (int i = 0; i < segments; ++i) {
            StrokeThinLine(points[i], points[(i + 1) % count], &dash_pos);
        }
        return;
    }
    SpanList wide;
    RECT limit = dc_.EffectiveClip().Box();
    for (int i = 0; i < segments; ++i) {
        AddWideLine(points[i], points[(i + 1) % count], stroke_.width, wide, &limit);
    }
    // Wide segments overlap where they meet. Merging them before the single paint keeps a mix mode
    // such as XOR from being applied twice at the joints.
    wide.Normalize();
    PaintWithPen(wide);
}

}  // namespace win
