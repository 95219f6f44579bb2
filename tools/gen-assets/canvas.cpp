/*
 * Draws shapes into a 24-bit bitmap held in memory and copies the result out as an RgbImage. The
 * constructor ties a device context, a bitmap and a pointer to its pixels together; the drawing
 * calls work through the context, and Image reads the same pixels through the pointer. Ready must
 * be true before drawing, as the drawing calls do not check the context.
 */
#include "canvas.h"

#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"

// Lives for one drawing call: the constructor makes the tools and puts them into the context, the
// destructor undoes both. Copying is barred because two copies would delete the same handles.
class Canvas::ShapeTools {
  public:
    ShapeTools(win::HDC dc, win::COLORREF fill, win::COLORREF outline, int penWidth)
        : dc_(dc),
          brush_(win::CreateSolidBrush(fill)),
          pen_(win::CreatePen(win::PS_SOLID, penWidth, outline)) {
        oldBrush_ = win::SelectObject(dc_, brush_);
        oldPen_ = win::SelectObject(dc_, pen_);
    }
    ~ShapeTools() {
        // The old tools go back first, since GDI objects must not be deleted while they are
        // selected.
        win::SelectObject(dc_, oldBrush_);
        win::SelectObject(dc_, oldPen_);
        win::DeleteObject(brush_);
        win::DeleteObject(pen_);
    }
    ShapeTools(const ShapeTools&) = delete;
    ShapeTools& operator=(const ShapeTools&) = delete;

  private:
    win::HDC dc_;
    win::HBRUSH brush_;
    win::HPEN pen_;
    win::HGDIOBJ oldBrush_ = nullptr;
    win::HGDIOBJ oldPen_ = nullptr;
};

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = win::BI_RGB;
    dc_ = win::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = win::CreateDIBSection(dc_, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
    // On failure bits_ stays null, which Ready reports. A handle that was made is kept for the
    // destructor, which tests each one.
    if (dc_ == nullptr || bitmap_ == nullptr) return;
    initialBitmap_ = win::SelectObject(dc_, bitmap_);
    bits_ = static_cast<std::uint8_t*>(bits);
}

Canvas::~Canvas() {
    // The bitmap must leave the context before it is deleted.
    if (initialBitmap_ != nullptr) win::SelectObject(dc_, initialBitmap_);
    if (bitmap_ != nullptr) win::DeleteObject(bitmap_);
    if (dc_ != nullptr) win::DeleteDC(dc_);
}

void Canvas::FillRect(int x, int y, int w, int h, win::COLORREF colour) {
    // Right and bottom are exclusive, so exactly w by h pixels are filled.
    const win::RECT r{x, y, x + w, y + h};
    win::HBRUSH brush = win::CreateSolidBrush(colour);
    win::FillRect(dc_, &r, brush);
    win::DeleteObject(brush);
}

void Canvas::Ellipse(int left, int top, int right, int bottom, win::COLORREF fill) {
    // The outline takes the fill colour, so no border shows.
    Ellipse(left, top, right, bottom, fill, fill, 1);
}

void Canvas::Ellipse(int left, int top, int right, int bottom, win::COLORREF fill,
                     win::COLORREF outline, int penWidth) {
    ShapeTools tools(dc_, fill, outline, penWidth);
    win::Ellipse(dc_, left, top, right, bottom);
}

void Canvas::Polygon(const std::vector<win::POINT>& points, win::COLORREF fill) {
    Polygon(points, fill, fill, 1);
}

void Canvas::Polygon(const std::vector<win::POINT>& points, win::COLORREF fill,
                     win::COLORREF outline, int penWidth) {
    ShapeTools tools(dc_, fill, outline, penWidth);
    win::Polygon(dc_, points.data(), static_cast<int>(points.size()));
}

void Canvas::Line(int x1, int y1, int x2, int y2, win::COLORREF colour, int width) {
    ShapeTools tools(dc_, colour, colour, width);
    win::MoveToEx(dc_, x1, y1, nullptr);
    win::LineTo(dc_, x2, y2);
}

RgbImage Canvas::Image() const {
    RgbImage image(width_, height_);
    if (bits_ == nullptr) return image;
    // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a stride of 16.
    const int stride = (width_ * 3 + 3) & ~3;
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* in = bits_ + static_cast<std::size_t>(y) * stride;
        std::uint8_t* out = image.At(0, y);
        for (int x = 0; x < width_; ++x, in += 3, out += 3) {
            // The bitmap stores blue, green, red; the image wants red first.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return image;
}
