/*
 * Walks a line pixel by pixel and builds the runs of a thick line from that walk. The LineStepper
 * constructor splits the line into a major and a minor axis, each with a length and a sign.
 * MinorOffset and ErrorAt compute the state at any pixel directly, so a clipped walk lights the
 * same pixels as the full one. AddWideLine clips the walk, stamps a disc at each visited pixel
 * into RowExtents and emits the rows at the end.
 */
#include "platform/gdi/scan_line.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/gdi/scan_ellipse.h"

namespace win {

LineStepper::LineStepper(POINT from, POINT to) : from_(from) {
    LONG dx = to.x - from.x;
    LONG dy = to.y - from.y;
    // Exact diagonals count as y-major, since the comparison is strict.
    x_major_ = std::labs(dx) > std::labs(dy);
    LONG major = x_major_ ? dx : dy;
    LONG minor = x_major_ ? dy : dx;
    major_step_ = major < 0 ? -1 : 1;
    minor_step_ = minor < 0 ? -1 : 1;
    major_len_ = std::labs(major);
    minor_len_ = std::labs(minor);
    // When the minor coordinate falls, the smaller coordinate on a tie is the one a step further
    // on, so the tie has to round up instead of down.
    bias_ = minor < 0 ? 1 : 0;
    length_ = major_len_;
}

// Offset along the minor axis (in steps) of pixel i: the ideal offset
// i * minor / major rounded to the nearest integer, ties towards the smaller
// coordinate.
LONG LineStepper::MinorOffset(LONG i) const {
    // A line of no length would divide by zero below.
    if (major_len_ == 0) return 0;
    std::int64_t d = major_len_;
    // With major 2, minor 1 and i = 1 the ideal offset is one half: 3 / 4 gives 0 steps, and with
    // the bias 4 / 4 gives 1 step.
    std::int64_t num = 2 * static_cast<std::int64_t>(i) * minor_len_ + d - 1 + bias_;
    return static_cast<LONG>(num / (2 * d));
}

// The error term Visit starts from. It must agree with MinorOffset: Visit adds 2 * minor per pixel
// and steps once the sum plus the bias is above 0.
std::int64_t LineStepper::ErrorAt(LONG i, LONG minor) const {
    std::int64_t d = major_len_;
    return 2 * static_cast<std::int64_t>(i) * minor_len_ - d -
           2 * static_cast<std::int64_t>(minor) * d;
}

POINT LineStepper::At(LONG i) const {
    LONG major_pos = i * major_step_;
    LONG minor_pos = MinorOffset(i) * minor_step_;
    if (x_major_) return POINT{from_.x + major_pos, from_.y + minor_pos};
    return POINT{from_.x + minor_pos, from_.y + major_pos};
}

void LineStepper::ClipRange(const RECT& bounds, LONG* first, LONG* last) const {
    LONG start = x_major_ ? from_.x : from_.y;
    LONG lo = x_major_ ? bounds.left : bounds.top;
    LONG hi = x_major_ ? bounds.right : bounds.bottom;
    // Pixel i lies at start + i * step; keep the i with lo <= pos < hi.
    std::int64_t a, b;
    if (major_step_ > 0) {
        a = static_cast<std::int64_t>(lo) - start;
        b = static_cast<std::int64_t>(hi) - start;
    } else {
        // Walking backwards the position is start - i, so the bounds swap and shift by one: start
        // 10, lo 3 and hi 8 give i from 3 to 7, positions 7 down to 3.
        a = static_cast<std::int64_t>(start) - hi + 1;
        b = static_cast<std::int64_t>(start) - lo + 1;
    }
    a = std::clamp<std::int64_t>(a, 0, length_);
    b = std::clamp<std::int64_t>(b, 0, length_);
    *first = static_cast<LONG>(a);
    *last = static_cast<LONG>(std::max(a, b));
}

namespace {

// Accumulates, row by row, the widest extent of the stamped pen discs; a
// capsule is convex, so one run per row describes it exactly.
class RowExtents {
  public:
    // Rows start with left above right, so a row that is never stamped is dropped by SpanList::Add
    // in Emit.
    RowExtents(LONG top, LONG bottom)
        : top_(top),
          left_(bottom - top, std::numeric_limits<LONG>::max()),
          right_(bottom - top, std::numeric_limits<LONG>::min()) {}

    void Stamp(LONG x, LONG y, const SpanList& disc) {
        for (const Span& s : disc.Spans()) {
            LONG offset = s.y + y - top_;
            if (offset < 0 || offset >= static_cast<LONG>(left_.size())) continue;
            std::size_t row = static_cast<std::size_t>(offset);
            left_[row] = std::min(left_[row], s.left + x);
            right_[row] = std::max(right_[row], s.right + x);
        }
    }

    void Emit(SpanList& out) const {
        for (std::size_t row = 0; row < left_.size(); ++row) {
            out.Add(top_ + static_cast<LONG>(row), left_[row], right_[row]);
        }
    }

  private:
    LONG top_;
    std::vector<LONG> left_;
    std::vector<LONG> right_;
};

}  // namespace

void AddWideLine(POINT from, POINT to, LONG width, SpanList& out, const RECT* limit) {
    LONG half = width / 2;
    SpanList disc;
    // The box is placed around pixel 0: width 5 covers -2 to 2, width 4 covers -2 to 1.
    AddEllipseSpans(RECT{-half, -half, width - half, width - half}, disc);
    LONG top = std::min(from.y, to.y) - half;
    LONG bottom = std::max(from.y, to.y) + width - half;
    LineStepper steps(from, to);
    LONG first = 0, last = steps.Length();
    if (limit) {
        // No disc pixel is further than width from its centre, so centres outside this enlarged
        // rectangle cannot touch the limit.
        RECT reach{limit->left - width, limit->top - width, limit->right + width,
                   limit->bottom + width};
        steps.ClipRange(reach, &first, &last);
        top = std::max(top, reach.top);
        bottom = std::min(bottom, reach.bottom);
        // RowExtents sizes its vectors by bottom - top, which must not be negative.
        if (top >= bottom) return;
    }
    RowExtents rows(top, bottom);
    steps.Visit(first, last, [&](LONG x, LONG y) { rows.Stamp(x, y, disc); });
    // The walk leaves out the end point, so its cap is stamped here; a line of no length becomes a
    // single disc.
    rows.Stamp(to.x, to.y, disc);
    rows.Emit(out);
}

}  // namespace win
