/*
 * Implements set operations on pixel regions by sweeping over edges. FromRects and Combine cut the
 * plane at each distinct top and bottom, so the covered columns are constant within a strip, then
 * compute that strip's spans and hand them to AppendBand. PushSpan and AppendBand merge touching
 * neighbours, which the member-wise equality in the header relies on. The queries use the sorted
 * order to stop early.
 */
#include "platform/gdi/region.h"

#include <algorithm>

namespace win {

namespace {

using XSpan = Region::XSpan;
using Band = Region::Band;

bool Inside(Region::Op op, bool a, bool b) {
    switch (op) {
        case Region::Op::And:
            return a && b;
        case Region::Op::Or:
            return a || b;
        case Region::Op::Xor:
            return a != b;
        case Region::Op::Diff:
            return a && !b;
    }
    return false;
}

// Appends [left, right) to sorted spans, merging with the last when touching.
void PushSpan(std::vector<XSpan>& out, LONG left, LONG right) {
    if (left >= right) return;
    // Spans must arrive by increasing left, so just the last one can touch the new one. [0, 5)
    // then [5, 9) gives [0, 9); [0, 9) then [2, 4) stays [0, 9) because of the max.
    if (!out.empty() && out.back().right >= left) {
        out.back().right = std::max(out.back().right, right);
        return;
    }
    out.push_back(XSpan{left, right});
}

// Treats each list as a flat run of edges: even i is the left of span i / 2, odd i its right, so
// passing an edge flips in_a or in_b. For Xor of [0, 10) and [4, 6) the edges 0, 4, 6, 10 switch
// the result on, off, on, off, giving [0, 4) and [6, 10).
std::vector<XSpan> CombineSpans(const std::vector<XSpan>& a, const std::vector<XSpan>& b,
                                Region::Op op) {
    std::vector<XSpan> out;
    std::size_t i = 0, j = 0;
    bool in_a = false, in_b = false;
    LONG start = 0;
    bool inside = Inside(op, false, false);
    // Walk every edge of both lists in x order; the state changes only there.
    while (i < a.size() * 2 || j < b.size() * 2) {
        const LONG xa = i < a.size() * 2 ? (i % 2 ? a[i / 2].right : a[i / 2].left) : 0;
        const LONG xb = j < b.size() * 2 ? (j % 2 ? b[j / 2].right : b[j / 2].left) : 0;
        // Equal edges are taken together so that the state is not tested halfway: for Or of [0, 5)
        // and [5, 9), x = 5 leaves a and enters b in one step and the span runs on. The 0 read
        // from an exhausted list is kept out by the index tests.
        const bool take_a = j >= b.size() * 2 || (i < a.size() * 2 && xa <= xb);
        const bool take_b = i >= a.size() * 2 || (j < b.size() * 2 && xb <= xa);
        const LONG x = take_a ? xa : xb;
        if (take_a) {
            in_a = !in_a;
            ++i;
        }
        if (take_b) {
            in_b = !in_b;
            ++j;
        }
        const bool now = Inside(op, in_a, in_b);
        if (now && !inside) start = x;
        if (!now && inside) PushSpan(out, start, x);
        inside = now;
    }
    return out;
}

// The cursor moves forward and never back, so calls sharing one must pass y in increasing order; a
// whole sweep then walks the bands once. A y in a gap between bands gives null.
const std::vector<XSpan>* SpansAt(const std::vector<Band>& bands, std::size_t& cursor, LONG y) {
    while (cursor < bands.size() && bands[cursor].bottom <= y)
        ++cursor;
    if (cursor < bands.size() && bands[cursor].top <= y) return &bands[cursor].spans;
    return nullptr;
}

}  // namespace

Region::Region(const RECT& rect) {
    SetRect(rect);
}

void Region::SetRect(const RECT& rect) {
    bands_.clear();
    if (rect.left < rect.right && rect.top < rect.bottom) {
        bands_.push_back(Band{rect.top, rect.bottom, {XSpan{rect.left, rect.right}}});
    }
}

void Region::AppendBand(LONG top, LONG bottom, std::vector<XSpan>&& spans) {
    // Strips must come top to bottom. An empty one is dropped and leaves a gap; one that touches
    // the last band with equal spans extends it instead of adding a second band.
    if (spans.empty() || top >= bottom) return;
    if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
        bands_.back().bottom = bottom;
        return;
    }
    bands_.push_back(Band{top, bottom, std::move(spans)});
}

Region Region::FromRects(const std::vector<RECT>& rects) {
    std::vector<RECT> sorted;
    std::vector<LONG> edges;
    sorted.reserve(rects.size());
    for (const RECT& r : rects) {
        if (r.left >= r.right || r.top >= r.bottom) continue;
        sorted.push_back(r);
        edges.push_back(r.top);
        edges.push_back(r.bottom);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const RECT& a, const RECT& b) { return a.top < b.top; });
    std::sort(edges.begin(), edges.end());
    // Rectangles {0, 0, 10, 10} and {5, 5, 15, 15} give the edges 0, 5, 10, 15 and so three
    // strips, with spans [0, 10), [0, 15) and [5, 15).
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    Region region;
    // Points into `sorted`, which must not change during the sweep.
    std::vector<const RECT*> active;
    std::vector<XSpan> spans;
    std::size_t next = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const LONG top = edges[e], bottom = edges[e + 1];
        // All tops and bottoms are edges, so a rectangle that is still active here spans the
        // strip's full height.
        std::erase_if(active, [top](const RECT* r) { return r->bottom <= top; });
        while (next < sorted.size() && sorted[next].top <= top)
            active.push_back(&sorted[next++]);
        spans.clear();
        for (const RECT* r : active)
            spans.push_back(XSpan{r->left, r->right});
        // PushSpan needs increasing left values, and `active` is ordered by top.
        std::sort(spans.begin(), spans.end(),
                  [](const XSpan& a, const XSpan& b) { return a.left < b.left; });
        std::vector<XSpan> merged;
        for (const XSpan& s : spans)
            PushSpan(merged, s.left, s.right);
        region.AppendBand(top, bottom, std::move(merged));
    }
    return region;
}

Region Region::Combine(const Region& a, const Region& b, Op op) {
    std::vector<LONG> edges;
    for (const Region* r : {&a, &b}) {
        for (const Band& band : r->bands_) {
            edges.push_back(band.top);
            edges.push_back(band.bottom);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // The span list for a region that has no band in the strip while the other one does.
    static const std::vector<XSpan> kNone;
    Region out;
    std::size_t cursor_a = 0, cursor_b = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const std::vector<XSpan>* sa = SpansAt(a.bands_, cursor_a, edges[e]);
        const std::vector<XSpan>* sb = SpansAt(b.bands_, cursor_b, edges[e]);
        if (sa == nullptr && sb == nullptr) continue;
        out.AppendBand(edges[e], edges[e + 1],
                       CombineSpans(sa ? *sa : kNone, sb ? *sb : kNone, op));
    }
    return out;
}

int Region::Complexity() const {
    if (bands_.empty()) return NULLREGION;
    if (bands_.size() == 1 && bands_[0].spans.size() == 1) return SIMPLEREGION;
    return COMPLEXREGION;
}

RECT Region::Box() const {
    if (bands_.empty()) return RECT{0, 0, 0, 0};
    RECT box{bands_.front().spans.front().left, bands_.front().top,
             bands_.front().spans.back().right, bands_.back().bottom};
    // Top and bottom follow from the first and last band, but the widest columns may be in any
    // band, so left and right need the scan.
    for (const Band& band : bands_) {
        box.left = std::min(box.left, band.spans.front().left);
        box.right = std::max(box.right, band.spans.back().right);
    }
    return box;
}

bool Region::Contains(LONG x, LONG y) const {
    for (const Band& band : bands_) {
        // The first band ending below y decides: y is either in the gap above it or settled by its
        // spans.
        if (y >= band.bottom) continue;
        if (y < band.top) return false;
        for (const XSpan& span : band.spans) {
            if (x < span.left) return false;
            if (x < span.right) return true;
        }
        return false;
    }
    return false;
}

bool Region::Intersects(const RECT& rect) const {
    bool found = false;
    // The walk passes on non-empty pieces only, so a single call proves a shared pixel.
    ForEachRectIn(rect, [&found](const RECT&) { found = true; });
    return found;
}

// The bands over the rectangle's rows must follow each other without a gap,
// each with one span over all its columns.
bool Region::Covers(const RECT& rect) const {
    if (rect.left >= rect.right || rect.top >= rect.bottom) return false;
    // Rows from rect.top up to this value are known to be covered; a band starting below it
    // reveals a gap.
    LONG covered_to = rect.top;
    for (const Band& band : bands_) {
        if (band.bottom <= covered_to) continue;
        if (band.top > covered_to) return false;
        bool spanned = false;
        for (const XSpan& span : band.spans) {
            // Spans within a band never touch, so two of them cannot cover the columns jointly;
            // one must hold them all.
            if (span.left <= rect.left && span.right >= rect.right) spanned = true;
        }
        if (!spanned) return false;
        covered_to = band.bottom;
        if (covered_to >= rect.bottom) return true;
    }
    return false;
}

// Moving everything by the same amount keeps order, gaps and merging intact, so no rebuild is
// needed.
void Region::Offset(LONG dx, LONG dy) {
    for (Band& band : bands_) {
        band.top += dy;
        band.bottom += dy;
        for (XSpan& span : band.spans) {
            span.left += dx;
            span.right += dx;
        }
    }
}

std::vector<RECT> Region::Rects() const {
    std::vector<RECT> out;
    for (const Band& band : bands_) {
        for (const XSpan& span : band.spans) {
            out.push_back(RECT{span.left, band.top, span.right, band.bottom});
        }
    }
    return out;
}

bool RectEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Disjoint inputs give crossed edges, such as left 6 and right 4 for [0, 4) and [6, 9); these
    // are returned as the zero rectangle.
    if (RectEmpty(r)) return RECT{0, 0, 0, 0};
    return r;
}

RECT OffsetRectBy(const RECT& r, LONG dx, LONG dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT NormalizedRect(const RECT& r) {
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom)};
}

}  // namespace win
