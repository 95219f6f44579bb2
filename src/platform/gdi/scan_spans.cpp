/*
 * Keeps pixel runs, each a row with left included and right excluded, and offers set operations on
 * them. Adding does not sort or remove overlaps; Normalize does both. Subtract walks its two lists
 * side by side and relies on their order: a by row, b by row and then by left edge.
 */
#include "platform/gdi/scan_spans.h"

#include <algorithm>

namespace win {

void SpanList::Add(LONG y, LONG left, LONG right) {
    // Empty and reversed ranges are dropped here, so callers may pass them freely.
    if (left < right) spans_.push_back({y, left, right});
}

void SpanList::AddPixel(LONG x, LONG y) {
    if (!spans_.empty()) {
        Span& last = spans_.back();
        // Only the newest run is tried, which is enough for a horizontal line drawn either way:
        // the run 5 to 6 grows to 5 to 7 with pixel 6, or to 4 to 6 with pixel 4.
        if (last.y == y && last.right == x) {
            ++last.right;
            return;
        }
        if (last.y == y && last.left == x + 1) {
            --last.left;
            return;
        }
    }
    spans_.push_back({y, x, x + 1});
}

void SpanList::Append(const SpanList& other) {
    spans_.insert(spans_.end(), other.spans_.begin(), other.spans_.end());
}

void SpanList::Normalize() {
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
    });
    std::size_t out = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const Span& s = spans_[i];
        // Merging looks only at the last kept run, which works because of the sort. Touching runs
        // merge too: 2 to 5 and 5 to 8 become 2 to 8.
        if (out > 0 && spans_[out - 1].y == s.y && s.left <= spans_[out - 1].right) {
            // The maximum matters when s ends inside the kept run, which must not shrink.
            spans_[out - 1].right = std::max(spans_[out - 1].right, s.right);
        } else {
            // out never exceeds i, so writing in place does not overwrite a run still to be read.
            spans_[out++] = s;
        }
    }
    spans_.resize(out);
}

void SpanList::Offset(LONG dx, LONG dy) {
    for (Span& s : spans_) {
        s.y += dy;
        s.left += dx;
        s.right += dx;
    }
}

bool SpanList::Contains(LONG x, LONG y) const {
    return std::any_of(spans_.begin(), spans_.end(),
                       [&](const Span& s) { return s.y == y && s.left <= x && x < s.right; });
}

RECT SpanList::Bounds() const {
    if (spans_.empty()) return RECT{0, 0, 0, 0};
    RECT r{spans_[0].left, spans_[0].y, spans_[0].right, spans_[0].y + 1};
    for (const Span& s : spans_) {
        r.left = std::min(r.left, s.left);
        r.right = std::max(r.right, s.right);
        r.top = std::min(r.top, s.y);
        r.bottom = std::max(r.bottom, s.y + 1);
    }
    return r;
}

namespace {

// Subtracts the runs of one row of b, [bi, bend), from the run s of a.
void SubtractRow(const Span& s, const std::vector<Span>& b, std::size_t bi, std::size_t bend,
                 SpanList& out) {
    // left is the first pixel not yet dealt with. Cutting 2 to 4 and 6 to 7 from 0 to 10 emits 0
    // to 2, 4 to 6 and, after the loop, 7 to 10.
    LONG left = s.left;
    for (; bi < bend && left < s.right; ++bi) {
        const Span& cut = b[bi];
        if (cut.right <= left) continue;
        if (cut.left >= s.right) break;
        // Adds nothing when the cut starts at or before left.
        out.Add(s.y, left, std::min(cut.left, s.right));
        left = std::max(left, cut.right);
    }
    out.Add(s.y, left, s.right);
}

}  // namespace

SpanList SpanList::Subtract(const SpanList& a, const SpanList& b) {
    SpanList out;
    const std::vector<Span>& bs = b.spans_;
    std::size_t row = 0;
    for (const Span& s : a.spans_) {
        // row only moves forward, hence the need for a in row order. It stays at the start of the
        // matching rows, so further runs of a on that row meet the same cuts.
        while (row < bs.size() && bs[row].y < s.y)
            ++row;
        std::size_t end = row;
        while (end < bs.size() && bs[end].y == s.y)
            ++end;
        SubtractRow(s, bs, row, end, out);
    }
    return out;
}

}  // namespace win
