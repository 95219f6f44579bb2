/*
 * Turns the library's rectangles and point lists into platform ones and draws them in the context.
 * Rectangle and Rings can select objects first, which stay selected and so affect later calls; the
 * other shapes use whatever is current.
 */
#include "graphics/shapes.h"

#include <vector>

#include "graphics/brush.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "graphics/layer_namespace.h"
#include "graphics/pen.h"
#include "graphics/ring_outline.h"
#include "platform/gdi/shape.h"

namespace pw::gfx {

namespace {

// Gives an empty vector for null points or a count below 1, which the callers take as nothing to
// draw. Three points with close give four, the last equal to the first.
std::vector<win::POINT> ToWinPoints(const Point* points, int count, bool close) {
    std::vector<win::POINT> out;
    if (count <= 0 || points == nullptr) return out;
    out.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i)
        out.push_back(win::POINT{points[i].x, points[i].y});
    if (close) out.push_back(out.front());
    return out;
}

}  // namespace

void Rectangle(DC& dc, Pen* pen, Brush* brush, const Rect* r) {
    SelectPen(dc, pen);
    SelectBrush(dc, brush);
    const win::RECT area = DrawingArea(dc, r);
    win::Rectangle(dc.Handle(), area.left, area.top, area.right, area.bottom);
}

void Rings(DC& dc, Pen* pen, const Rect* r, int n) {
    // A null pen keeps the current one here, whereas in Rectangle it restores the initial pen.
    if (pen != nullptr) SelectPen(dc, pen);
    DrawRingOutlines(dc.Handle(), DrawingArea(dc, r), n);
}

void Ellipse(DC& dc, const Rect* r) {
    const win::RECT area = DrawingArea(dc, r);
    win::Ellipse(dc.Handle(), area.left, area.top, area.right, area.bottom);
}

void ClosedPolyline(DC& dc, const Point* points, int count) {
    const std::vector<win::POINT> path = ToWinPoints(points, count, true);
    if (path.empty()) return;
    win::Polyline(dc.Handle(), path.data(), static_cast<int>(path.size()));
}

void Polygon(DC& dc, const Point* points, int count) {
    // No repeated first point is needed, as the platform closes a polygon itself, unlike a
    // polyline.
    const std::vector<win::POINT> corners = ToWinPoints(points, count, false);
    if (corners.empty()) return;
    win::Polygon(dc.Handle(), corners.data(), static_cast<int>(corners.size()));
}

}  // namespace pw::gfx
