// Rgn: a platform region (rectangle, ellipse or polygon).
#pragma once

#include <initializer_list>

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

class Rgn {
  public:
    static constexpr int kRectangle = 1;
    static constexpr int kEllipse = 2;
    static constexpr int kMaxPolygonPoints = 19;

    Rgn() = default;
    Rgn(const Rect& r, int kind) { Make(r, kind); }
    ~Rgn();

    Rgn(const Rgn&) = delete;
    Rgn& operator=(const Rgn&) = delete;

    // Replaces the region by exactly r, or the ellipse inscribed in r for
    // kEllipse.
    void Make(const Rect& r, int kind = kRectangle);
    // Replaces the region by the polygon through the points (alternate
    // rule); more than kMaxPolygonPoints, or fewer than one, leave no region.
    void Polygon(const Point* points, int count);
    void Polygon(std::initializer_list<Point> points);
    // This region becomes this minus other.
    void Subtract(const Rgn& other);
    // Makes region dc's clip region; null removes clipping.
    static void Clip(DC& dc, const Rgn* region);
    // Deletes the handle; "DeleteRgn" is reported when the platform refuses.
    void Delete();

    win::HRGN Handle() const { return handle_; }

  private:
    win::HRGN handle_ = nullptr;
};

}  // namespace pw::gfx
