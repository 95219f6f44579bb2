// Canvas: a 24-bit bitmap section with a memory context, drawn with our GDI
// and read back as an RgbImage.
#pragma once

#include <vector>

#include "platform/gdi/gdi.h"
#include "rgb_image.h"

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Ready() const { return bits_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void FillRect(int x, int y, int w, int h, win::COLORREF colour);
    // Outline colour = fill colour unless given.
    void Ellipse(int left, int top, int right, int bottom, win::COLORREF fill);
    void Ellipse(int left, int top, int right, int bottom, win::COLORREF fill,
                 win::COLORREF outline, int penWidth);
    void Polygon(const std::vector<win::POINT>& points, win::COLORREF fill);
    void Polygon(const std::vector<win::POINT>& points, win::COLORREF fill, win::COLORREF outline,
                 int penWidth);
    void Line(int x1, int y1, int x2, int y2, win::COLORREF colour, int width);

    RgbImage Image() const;

  private:
    // Selects a pen and brush for one shape and deletes them afterwards.
    class ShapeTools;

    int width_;
    int height_;
    win::HDC dc_ = nullptr;
    win::HBITMAP bitmap_ = nullptr;
    win::HGDIOBJ initialBitmap_ = nullptr;
    std::uint8_t* bits_ = nullptr;
};
