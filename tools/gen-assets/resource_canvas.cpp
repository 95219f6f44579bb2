/*
 * Rasterises flat shapes without blending. A shape method works out a bounding box and a point
 * test and hands both to Paint, which tries the pixel centres in that box and passes accepted
 * pixels to Set. Set stores the colour and marks the pixel covered, so a later shape overwrites an
 * earlier one. SetUnitBox has to come before the shapes, because the default side of 1 squeezes
 * the unit square into a single pixel.
 */
#include "resource_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Projects p onto the line through a and b and clamps the position t to the segment, which is what
// rounds stroke ends. With a = (0, 0), b = (1, 0) and p = (1.5, 0), t drops from 1.5 to 1 and the
// distance is 0.5. If a equals b, t is 0 and the result is the distance to that point.
double DistanceToSegment(UnitPoint p, UnitPoint a, UnitPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool InsidePolygon(UnitPoint p, const std::vector<UnitPoint>& points) {
    bool inside = false;
    // Starting j at the last point includes the closing edge. For an empty list j wraps round, but
    // the loop body never runs.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const UnitPoint a = points[i];
        const UnitPoint b = points[j];
        // The first test skips horizontal edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

ResourceCanvas::ResourceCanvas(int width, int height, std::uint32_t background)
    : image_(width, height), covered_(static_cast<size_t>(width) * height, false) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Written directly because Set would also mark the background as covered.
            std::uint8_t* p = image_.At(x, y);
            p[0] = static_cast<std::uint8_t>(background >> 16);
            p[1] = static_cast<std::uint8_t>(background >> 8);
            p[2] = static_cast<std::uint8_t>(background);
        }
    }
}

std::uint32_t ResourceCanvas::Pixel(int x, int y) const {
    const std::uint8_t* p = &image_.rgb[static_cast<size_t>(Index(x, y)) * 3];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

void ResourceCanvas::SetUnitBox(double left, double top, double side) {
    left_ = left;
    top_ = top;
    side_ = side;
}

void ResourceCanvas::Set(int x, int y, std::uint32_t colour) {
    // Without the column check, an x past the right edge would index into the next row.
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    std::uint8_t* p = image_.At(x, y);
    p[0] = static_cast<std::uint8_t>(colour >> 16);
    p[1] = static_cast<std::uint8_t>(colour >> 8);
    p[2] = static_cast<std::uint8_t>(colour);
    covered_[Index(x, y)] = true;
}

UnitPoint ResourceCanvas::CentreOf(int x, int y) const {
    // The inverse of the mapping in Paint, so side_ must not be zero. With left_ = 2 and side_ =
    // 16, column 2 has its centre at 0.5 / 16 = 0.03125.
    return UnitPoint{(x + 0.5 - left_) / side_, (y + 0.5 - top_) / side_};
}

template <typename Inside>
void ResourceCanvas::Paint(double x0, double y0, double x1, double y1, std::uint32_t colour,
                           Inside inside) {
    // Rounding outwards keeps pixels that the box only partly touches; the point test then
    // decides. Clamping to the image saves looping over pixels that Set would reject.
    const int left = std::max(0, static_cast<int>(std::floor(left_ + x0 * side_)));
    const int top = std::max(0, static_cast<int>(std::floor(top_ + y0 * side_)));
    const int right = std::min(image_.width, static_cast<int>(std::ceil(left_ + x1 * side_)));
    const int bottom = std::min(image_.height, static_cast<int>(std::ceil(top_ + y1 * side_)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (inside(CentreOf(x, y))) Set(x, y, colour);
        }
    }
}

void ResourceCanvas::FillRect(double x0, double y0, double x1, double y1, std::uint32_t colour) {
    // Half-open bounds keep rectangles that share an edge from painting the same pixel twice.
    Paint(x0, y0, x1, y1, colour,
          [&](UnitPoint p) { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; });
}

void ResourceCanvas::FillCircle(double cx, double cy, double radius, std::uint32_t colour) {
    Paint(cx - radius, cy - radius, cx + radius, cy + radius, colour,
          [&](UnitPoint p) { return std::hypot(p.x - cx, p.y - cy) <= radius; });
}

void ResourceCanvas::Ring(double cx, double cy, double radius, double width, std::uint32_t colour) {
    const double outer = radius + width / 2;
    Paint(cx - outer, cy - outer, cx + outer, cy + outer, colour, [&](UnitPoint p) {
        return std::abs(std::hypot(p.x - cx, p.y - cy) - radius) <= width / 2;
    });
}

void ResourceCanvas::Line(UnitPoint a, UnitPoint b, double width, std::uint32_t colour) {
    const double half = width / 2;
    Paint(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
          std::max(a.y, b.y) + half, colour,
          [&](UnitPoint p) { return DistanceToSegment(p, a, b) <= half; });
}

void ResourceCanvas::Polyline(const std::vector<UnitPoint>& points, double width,
                              std::uint32_t colour) {
    // The round ends of consecutive strokes overlap and fill the joints. Fewer than two points
    // draw nothing.
    for (size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], width, colour);
}

void ResourceCanvas::FillPolygon(const std::vector<UnitPoint>& points, std::uint32_t colour) {
    if (points.size() < 3) return;
    double x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const UnitPoint& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Paint(x0, y0, x1, y1, colour, [&](UnitPoint p) { return InsidePolygon(p, points); });
}
