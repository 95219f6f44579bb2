// The platform's line stepping: Bresenham along the major axis, the end point
// excluded. Where the ideal line passes exactly half-way between two pixels
// the one with the smaller minor coordinate is lit, whichever way the line is
// drawn, so a line and its reverse light the same pixels (apart from the end
// points).
#pragma once

#include <cstdint>

#include "platform/gdi/scan_spans.h"
#include "platform/kernel/win_types.h"

namespace win {

class LineStepper {
  public:
    LineStepper(POINT from, POINT to);

    // Number of pixels drawn: max(|dx|, |dy|).
    LONG Length() const { return length_; }
    // Position of pixel i (0 = the start point), computed directly.
    POINT At(LONG i) const;
    // The part [first, last) of [0, Length()) whose major coordinate lies in
    // the rectangle's range on that axis; pixels outside it cannot be visible.
    void ClipRange(const RECT& bounds, LONG* first, LONG* last) const;

    // Calls plot(x, y) for the pixels first .. last - 1, in drawing order.
    template <typename Plot>
    void Visit(LONG first, LONG last, Plot&& plot) const;
    template <typename Plot>
    void VisitAll(Plot&& plot) const {
        Visit(0, length_, plot);
    }

  private:
    LONG MinorOffset(LONG i) const;
    std::int64_t ErrorAt(LONG i, LONG minor) const;

    POINT from_;
    bool x_major_;
    LONG major_step_;  // +1 or -1 along the major axis
    LONG minor_step_;  // +1 or -1 along the minor axis
    LONG major_len_;   // |major delta|
    LONG minor_len_;   // |minor delta|
    LONG bias_;        // 1 when ties move the minor coordinate (minor delta < 0)
    LONG length_;
};

template <typename Plot>
void LineStepper::Visit(LONG first, LONG last, Plot&& plot) const {
    if (first >= last) return;
    LONG minor = MinorOffset(first);
    std::int64_t err = ErrorAt(first, minor);
    const std::int64_t err_add = 2 * static_cast<std::int64_t>(minor_len_);
    const std::int64_t err_sub = 2 * static_cast<std::int64_t>(major_len_);
    LONG major = first;
    for (LONG i = first; i < last; ++i) {
        LONG major_pos = major * major_step_;
        LONG minor_pos = minor * minor_step_;
        if (x_major_) {
            plot(from_.x + major_pos, from_.y + minor_pos);
        } else {
            plot(from_.x + minor_pos, from_.y + major_pos);
        }
        ++major;
        err += err_add;
        if (err + bias_ > 0) {
            ++minor;
            err -= err_sub;
        }
    }
}

// Pixels of a line drawn with a round pen of the given width (> 1), caps
// included at both ends. With a limit, only the part of the line that can
// reach the limit rectangle is stamped (pixels outside it may be left out).
void AddWideLine(POINT from, POINT to, LONG width, SpanList& out, const RECT* limit = nullptr);

}  // namespace win
