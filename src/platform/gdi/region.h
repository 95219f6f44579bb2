// Region: a set of pixels held as y-bands of sorted, non-overlapping x-spans.
//
// Each band covers the rows [top, bottom) and holds spans [left, right) in
// increasing order with gaps between them; bands are sorted, do not overlap,
// and two touching bands never hold the same spans (they are merged), so two
// equal pixel sets always have equal representations.
#pragma once

#include <vector>

#include "platform/gdi/gdi.h"

namespace win {

class Region {
  public:
    struct XSpan {
        LONG left;
        LONG right;
        bool operator==(const XSpan&) const = default;
    };
    struct Band {
        LONG top;
        LONG bottom;
        std::vector<XSpan> spans;
        bool operator==(const Band&) const = default;
    };

    Region() = default;
    explicit Region(const RECT& rect);
    // The union of any rectangles (they may overlap, touch or be empty). Shape
    // rasterisers pass one rectangle per pixel run: {left, y, right, y + 1}.
    static Region FromRects(const std::vector<RECT>& rects);

    enum class Op { And, Or, Xor, Diff };
    static Region Combine(const Region& a, const Region& b, Op op);

    bool Empty() const { return bands_.empty(); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    // The smallest rectangle holding the region; all zero when empty.
    RECT Box() const;
    bool Contains(LONG x, LONG y) const;
    // True when any pixel of the rectangle is in the region.
    bool Intersects(const RECT& rect) const;
    // True when every pixel of a non-empty rectangle is in the region.
    bool Covers(const RECT& rect) const;
    void Offset(LONG dx, LONG dy);
    void SetRect(const RECT& rect);
    void Clear() { bands_.clear(); }

    const std::vector<Band>& Bands() const { return bands_; }
    // The region as rectangles, band by band, left to right.
    std::vector<RECT> Rects() const;
    // Calls fn(const RECT&) for each rectangle of the region cut to `bounds`,
    // top to bottom, left to right.
    template <typename Fn>
    void ForEachRectIn(const RECT& bounds, Fn&& fn) const;

    bool operator==(const Region&) const = default;

  private:
    void AppendBand(LONG top, LONG bottom, std::vector<XSpan>&& spans);

    std::vector<Band> bands_;
};

template <typename Fn>
void Region::ForEachRectIn(const RECT& bounds, Fn&& fn) const {
    if (bounds.left >= bounds.right || bounds.top >= bounds.bottom) return;
    for (const Band& band : bands_) {
        if (band.bottom <= bounds.top) continue;
        if (band.top >= bounds.bottom) break;
        const LONG top = band.top > bounds.top ? band.top : bounds.top;
        const LONG bottom = band.bottom < bounds.bottom ? band.bottom : bounds.bottom;
        for (const XSpan& span : band.spans) {
            if (span.right <= bounds.left) continue;
            if (span.left >= bounds.right) break;
            const LONG left = span.left > bounds.left ? span.left : bounds.left;
            const LONG right = span.right < bounds.right ? span.right : bounds.right;
            fn(RECT{left, top, right, bottom});
        }
    }
}

// Rectangle helpers shared by the drawing code.
bool RectEmpty(const RECT& r);
RECT IntersectRects(const RECT& a, const RECT& b);
RECT OffsetRectBy(const RECT& r, LONG dx, LONG dy);
bool SameRect(const RECT& a, const RECT& b);
// Puts left <= right and top <= bottom.
RECT NormalizedRect(const RECT& r);

}  // namespace win
