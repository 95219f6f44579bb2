/*
 * Builds the shared shapes from the canvas's fills and lines, in unit box coordinates. Edge widths
 * go through Stroke, which keeps thin lines visible on small canvases. Fills come before their
 * edges, except in Disc and RimmedStroke, which lay a smaller shape over a larger one.
 */
#include "resource_shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Strokes are at least this many pixels wide.
constexpr double kMinStroke = 1.2;

}  // namespace

double Stroke(const ResourceCanvas& c, double width) {
    // With a pixel size of 0.05 the minimum is 0.06: a width of 0.08 stays, while 0 asks for the
    // thinnest line.
    return std::max(width, kMinStroke * c.PixelSize());
}

void Closed(ResourceCanvas& c, std::vector<UnitPoint> points, std::uint32_t fill,
            std::uint32_t edge) {
    c.FillPolygon(points, fill);
    // The list must not be empty, as its first point is repeated to close the edge.
    points.push_back(points.front());
    c.Polyline(points, Stroke(c, 0), edge);
}

void Box(ResourceCanvas& c, double x0, double y0, double x1, double y1, std::uint32_t fill,
         std::uint32_t edge) {
    Closed(c, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, fill, edge);
}

void Disc(ResourceCanvas& c, double cx, double cy, double r, std::uint32_t fill,
          std::uint32_t edge) {
    c.FillCircle(cx, cy, r, edge);
    c.FillCircle(cx, cy, r - Stroke(c, 0), fill);
}

void RimmedStroke(ResourceCanvas& c, const std::vector<UnitPoint>& points, double width,
                  std::uint32_t fill, std::uint32_t rim) {
    c.Polyline(points, width, rim);
    c.Polyline(points, width - 2 * Stroke(c, 0), fill);
}

std::vector<UnitPoint> Arc(double cx, double cy, double r, double fromDegrees, double toDegrees) {
    constexpr int kSteps = 24;
    std::vector<UnitPoint> points;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = (fromDegrees + (toDegrees - fromDegrees) * i / kSteps) * kPi / 180;
        // The sine is subtracted because y grows downwards; 90 degrees is the top.
        points.push_back({cx + r * std::cos(t), cy - r * std::sin(t)});
    }
    return points;
}

void Pin(ResourceCanvas& c, std::uint32_t head) {
    c.Line({0.5, 0.45}, {0.5, 0.94}, Stroke(c, 0.08), kEdge);
    Disc(c, 0.5, 0.3, 0.24, head, kEdge);
}

void Folder(ResourceCanvas& c) {
    Closed(c, {{0.06, 0.2}, {0.36, 0.2}, {0.44, 0.3}, {0.88, 0.3}, {0.88, 0.84}, {0.06, 0.84}},
           kOchre, kEdge);
    Closed(c, {{0.06, 0.84}, {0.2, 0.46}, {0.98, 0.46}, {0.88, 0.84}}, kYellow, kEdge);
}
