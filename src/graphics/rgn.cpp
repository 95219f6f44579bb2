/*
 * Wraps one region handle. Make and Polygon delete the old region before creating a new one, so a
 * refused polygon leaves none, while Subtract changes the held region in place. The destructor and
 * both rebuilds release the handle through Delete.
 */
#include "graphics/rgn.h"

#include <vector>

#include "foundation/error_reporter.h"
#include "graphics/dc.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/shape.h"
#include "platform/user/message_box.h"

namespace pw::gfx {

Rgn::~Rgn() {
    Delete();
}

void Rgn::Make(const Rect& r, int kind) {
    Delete();
    // The platform's right and bottom edges are exclusive: x 10 and width 5 give 15, covering 10
    // to 14.
    const int right = r.x + r.width;
    const int bottom = r.y + r.height;
    handle_ = kind == kEllipse ? win::CreateEllipticRgn(r.x, r.y, right, bottom)
                               : win::CreateRectRgn(r.x, r.y, right, bottom);
}

void Rgn::Polygon(const Point* points, int count) {
    Delete();
    if (points == nullptr || count < 1 || count > kMaxPolygonPoints) return;
    std::vector<win::POINT> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        corners.push_back(win::POINT{points[i].x, points[i].y});
    handle_ = win::CreatePolygonRgn(corners.data(), count, win::ALTERNATE);
}

void Rgn::Polygon(std::initializer_list<Point> points) {
    Polygon(points.begin(), static_cast<int>(points.size()));
}

void Rgn::Subtract(const Rgn& other) {
    if (handle_ == nullptr || other.handle_ == nullptr) return;
    win::CombineRgn(handle_, handle_, other.handle_, win::RGN_DIFF);
}

void Rgn::Clip(DC& dc, const Rgn* region) {
    // The platform clips with a copy, so the region may be deleted afterwards. A Rgn without a
    // handle removes clipping, just as null does.
    win::SelectClipRgn(dc.Handle(), region != nullptr ? region->handle_ : nullptr);
}

void Rgn::Delete() {
    if (handle_ == nullptr) return;
    if (!win::DeleteObject(handle_)) {
        ShowErrorBox(DefaultOwner(), "DeleteRgn", "Error",
                     win::MB_OK | win::MB_ICONHAND | win::MB_TASKMODAL);
    }
    // Cleared even after a refusal, so the same handle is not deleted or reported again.
    handle_ = nullptr;
}

}  // namespace pw::gfx
