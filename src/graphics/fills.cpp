/*
 * Resolves the target area with DrawingArea, then fills or frames it through the platform. The
 * colour variants end in the same brush fill.
 */
#include "graphics/fills.h"

#include "graphics/brush.h"
#include "graphics/dc.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/shape.h"

namespace pw::gfx {

// Only a null pointer means the whole context; a Rect of zero size does not.
win::RECT DrawingArea(const DC& dc, const Rect* r) {
    if (r != nullptr) return ToWinRect(*r);
    return win::RECT{0, 0, dc.Width(), dc.Height()};
}

void FillBrush(DC& dc, win::HBRUSH brush, const Rect* r) {
    const win::RECT area = DrawingArea(dc, r);
    win::FillRect(dc.Handle(), &area, brush);
}

void FillBrush(DC& dc, const Brush& brush, const Rect* r) {
    FillBrush(dc, brush.Handle(), r);
}

void FillColour(DC& dc, win::COLORREF colour, const Rect* r) {
    win::HBRUSH brush = win::CreateSolidBrush(colour);
    FillBrush(dc, brush, r);
    // FillRect does not leave the brush selected in the context, so it can be deleted at once.
    win::DeleteObject(brush);
}

void FillAll(DC& dc, win::COLORREF colour) {
    FillColour(dc, colour, nullptr);
}

void FrameBrush(DC& dc, const Brush& brush, const Rect* r) {
    const win::RECT area = DrawingArea(dc, r);
    win::FrameRect(dc.Handle(), &area, brush.Handle());
}

}  // namespace pw::gfx
