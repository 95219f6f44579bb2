// ResourceCanvas: the pixels of one small resource picture (a glyph or a
// cursor) and which of them the picture covers. Shapes are given in the
// coordinates of a unit square that the canvas maps onto an area of its
// pixels, so one drawing serves every glyph size; a pixel is covered when
// its centre lies inside the shape (hard edges, as a one-bit mask needs).
#pragma once

#include <cstdint>
#include <vector>

#include "rgb_image.h"

struct UnitPoint {
    double x;
    double y;
};

class ResourceCanvas {
  public:
    // A canvas of width x height pixels filled with the background colour
    // (0xRRGGBB), nothing covered.
    ResourceCanvas(int width, int height, std::uint32_t background);

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const RgbImage& Image() const { return image_; }
    bool Covered(int x, int y) const { return covered_[Index(x, y)]; }
    std::uint32_t Pixel(int x, int y) const;

    // Maps the unit square onto the square of the given side whose top left
    // pixel corner is (left, top).
    void SetUnitBox(double left, double top, double side);
    // The length of one pixel in unit coordinates.
    double PixelSize() const { return 1.0 / side_; }

    void Set(int x, int y, std::uint32_t colour);
    void FillRect(double x0, double y0, double x1, double y1, std::uint32_t colour);
    void FillCircle(double cx, double cy, double radius, std::uint32_t colour);
    // A ring between radius - width / 2 and radius + width / 2.
    void Ring(double cx, double cy, double radius, double width, std::uint32_t colour);
    // A straight stroke with round ends.
    void Line(UnitPoint a, UnitPoint b, double width, std::uint32_t colour);
    // Strokes through the points in order.
    void Polyline(const std::vector<UnitPoint>& points, double width, std::uint32_t colour);
    // Even-odd filled polygon.
    void FillPolygon(const std::vector<UnitPoint>& points, std::uint32_t colour);

  private:
    int Index(int x, int y) const { return y * image_.width + x; }
    UnitPoint CentreOf(int x, int y) const;
    // Calls inside(point) for the centre of every pixel of the unit-space
    // rectangle and paints the pixels it accepts.
    template <typename Inside>
    void Paint(double x0, double y0, double x1, double y1, std::uint32_t colour, Inside inside);

    RgbImage image_;
    std::vector<bool> covered_;
    double left_ = 0;
    double top_ = 0;
    double side_ = 1;
};
