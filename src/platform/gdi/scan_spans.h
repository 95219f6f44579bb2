// Horizontal pixel runs: the common output of every shape rasteriser, so that
// a shape is painted (with its mix mode and clip) in one pass and no pixel of
// it is touched twice.
#pragma once

#include <vector>

#include "platform/kernel/win_types.h"

namespace win {

// Pixels (left .. right - 1, y).
struct Span {
    LONG y;
    LONG left;
    LONG right;
};

class SpanList {
  public:
    void Add(LONG y, LONG left, LONG right);
    // Extends the last run when the pixel continues it (line stepping).
    void AddPixel(LONG x, LONG y);
    void Append(const SpanList& other);
    // Sorts by row then column and merges runs that overlap or touch.
    void Normalize();
    void Offset(LONG dx, LONG dy);
    void Clear() { spans_.clear(); }

    bool Empty() const { return spans_.empty(); }
    const std::vector<Span>& Spans() const { return spans_; }
    bool Contains(LONG x, LONG y) const;
    // The smallest rectangle holding every pixel; all zero when empty.
    RECT Bounds() const;

    // Pixels of a that are not in b; both must be normalized.
    static SpanList Subtract(const SpanList& a, const SpanList& b);

  private:
    std::vector<Span> spans_;
};

}  // namespace win
