// Shared by the line, shape and text calls: painting pixel runs on a DC with
// the pen or brush and the DC's mix mode, reporting the touched area once at
// the end. The caller holds the DC as a DrawingDC (the screen lock).
#pragma once

#include "platform/gdi/paint.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/scan_spans.h"

namespace win {

class ShapePainter {
  public:
    explicit ShapePainter(DeviceContext& dc);
    ~ShapePainter();
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;

    DeviceContext& Dc() { return dc_; }
    const PenStroke& Stroke() const { return stroke_; }
    // Logical to surface coordinates.
    POINT ToSurface(POINT p) const { return dc_.ToSurface(p); }
    RECT ToSurface(const RECT& r) const;

    // Runs in surface coordinates, with the mix mode of the DC.
    void PaintWithPen(const SpanList& spans);
    void PaintWithBrush(const SpanList& spans);
    void PaintWithBackground(const SpanList& spans);
    void Paint(const SpanList& spans, const Pattern& pattern, BYTE rop3);
    // Remembers a touched rectangle (surface coordinates) for the damage report.
    void Touch(const RECT& r);

    // A one-pixel line from a to b (surface coordinates, end excluded) in the
    // pen's dash pattern; dash_pos counts the pixels drawn before it.
    void StrokeThinLine(POINT a, POINT b, LONG* dash_pos);
    // A closed or open path of thin or wide segments (surface coordinates).
    void StrokePath(const POINT* points, int count, bool closed);

  private:
    DeviceContext& dc_;
    PenStroke stroke_;
    BYTE rop3_;
    RECT touched_{0, 0, 0, 0};
};

}  // namespace win
