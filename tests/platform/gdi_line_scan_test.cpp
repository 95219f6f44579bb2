/*
 * Checks which pixels thin and wide lines light. LineStepper's output is compared with
 * hand-written pixel lists and with a slow integer reference, and its indexed access and clipping
 * are then compared with its own full walk. The start pixel belongs to a line and the end pixel
 * does not, so a line from a point to itself is empty. AddWideLine is tested through the SpanList
 * it fills, which is normalized before its bounds, membership and run count are relied on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/gdi/scan_line.h"

namespace win {
namespace {

// Keeps visiting order as well as position, so a comparison with Same also fails when the right
// pixels come in the wrong order.
std::vector<POINT> Pixels(POINT a, POINT b) {
    std::vector<POINT> out;
    LineStepper(a, b).VisitAll([&](LONG x, LONG y) { out.push_back({x, y}); });
    return out;
}

bool Same(const std::vector<POINT>& a, const std::vector<POINT>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
}

// Reference: the minor coordinate is the ideal one rounded to nearest, exact
// halves going to the smaller coordinate (2 * value compared in integers).
LONG RoundHalfDown(LONG num, LONG den) {  // round(num / den), den > 0
    // Integer division truncates towards zero, so a negative num leaves a negative remainder. The
    // correction below turns that into a floor: -1/2 gives q = 0, r = -1, then q = -1, r = 1, and
    // the half stays at -1, the smaller value.
    LONG q = num / den, r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    return 2 * r > den ? q + 1 : q;
}

// Steps one pixel at a time along the longer axis and rounds the other. For (0,2) to (4,0), n is
// 4; at i = 1 the offset is -2/4, which rounds to -1 and gives (1,1). When both points are equal n
// is 0, so the loop never divides by it.
std::vector<POINT> Reference(POINT a, POINT b) {
    LONG dx = b.x - a.x, dy = b.y - a.y;
    LONG n = std::max(std::labs(dx), std::labs(dy));
    std::vector<POINT> out;
    for (LONG i = 0; i < n; ++i) {
        // An exact diagonal takes the else branch, but there i * dx / n is a whole number, so
        // either axis would give the same pixels.
        if (std::labs(dx) > std::labs(dy)) {
            out.push_back({a.x + i * (dx > 0 ? 1 : -1), a.y + RoundHalfDown(i * dy, n)});
        } else {
            out.push_back({a.x + RoundHalfDown(i * dx, n), a.y + i * (dy > 0 ? 1 : -1)});
        }
    }
    return out;
}

struct OctantCase {
    POINT from, to;
    std::vector<POINT> pixels;
};

TEST(LineScan, KnownPixelsInEveryOctant) {
    const OctantCase cases[] = {
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {{0, 2}, {4, 0}, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
        {{4, 0}, {0, 2}, {{4, 0}, {3, 0}, {2, 1}, {1, 1}}},
        {{0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {{2, 4}, {0, 0}, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
        {{2, 0}, {0, 4}, {{2, 0}, {1, 1}, {1, 2}, {0, 3}}},
        {{0, 4}, {2, 0}, {{0, 4}, {0, 3}, {1, 2}, {1, 1}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {{1, 1}, {1, 1}, {}},
    };
    for (const OctantCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
        EXPECT_TRUE(Same(Pixels(c.from, c.to), c.pixels));
    }
}

TEST(LineScan, MatchesRoundingRuleAndReverseLightsSamePixels) {
    // The 225 end points around (3, -2) cover every octant, both axes, the diagonals, many exact
    // halves and the zero-length line.
    for (LONG x = -7; x <= 7; ++x) {
        for (LONG y = -7; y <= 7; ++y) {
            POINT a{3, -2}, b{3 + x, -2 + y};
            SCOPED_TRACE(testing::Message() << "to " << b.x << "," << b.y);
            std::vector<POINT> forward = Pixels(a, b);
            ASSERT_TRUE(Same(forward, Reference(a, b)));
            std::vector<POINT> backward = Pixels(b, a);
            // forward without its start == backward without its start, reversed
            if (forward.empty()) continue;
            // Each direction omits its own end point, so the two walks differ only there. Dropping
            // the start of both leaves the shared inner pixels; the empty line was skipped above
            // because begin() + 1 would be invalid for it.
            std::vector<POINT> f(forward.begin() + 1, forward.end());
            std::vector<POINT> r(backward.rbegin(), backward.rend() - 1);
            EXPECT_TRUE(Same(f, r));
        }
    }
}

TEST(LineScan, AtAgreesWithStepping) {
    LineStepper s({-3, 10}, {40, -7});
    std::vector<POINT> all = Pixels({-3, 10}, {40, -7});
    // This must be fatal, since the loop indexes the vector up to Length().
    ASSERT_EQ(all.size(), static_cast<std::size_t>(s.Length()));
    for (LONG i = 0; i < s.Length(); ++i) {
        EXPECT_EQ(s.At(i).x, all[i].x);
        EXPECT_EQ(s.At(i).y, all[i].y);
    }
}

TEST(LineScan, ClipRangeKeepsExactlyThePixelsInsideOnTheMajorAxis) {
    const RECT bounds{0, 0, 10, 10};
    const POINT ends[][2] = {{{-20, 3}, {30, 8}},
                             {{30, 8}, {-20, 3}},
                             {{4, -50}, {6, 60}},
                             {{6, 60}, {4, -50}},
                             {{2, 2}, {5, 5}}};
    for (const auto& e : ends) {
        LineStepper s(e[0], e[1]);
        LONG first, last;
        s.ClipRange(bounds, &first, &last);
        std::vector<POINT> clipped, filtered;
        s.Visit(first, last, [&](LONG x, LONG y) { clipped.push_back({x, y}); });
        // ClipRange is held to the major axis alone, so the filter tests just that coordinate.
        // Pixels that leave the bounds on the minor axis stay in both lists.
        bool x_major = std::labs(e[1].x - e[0].x) > std::labs(e[1].y - e[0].y);
        s.VisitAll([&](LONG x, LONG y) {
            LONG m = x_major ? x : y;
            if (m >= 0 && m < 10) filtered.push_back({x, y});
        });
        EXPECT_TRUE(Same(clipped, filtered));
    }
}

// Width 3 reaches one pixel to each side of the line and past each end. With exclusive right and
// bottom edges, x runs from 2 - 1 to 12 + 2 and y from 5 - 1 to 5 + 2.
TEST(LineScan, WideLineIsACapsuleWithRoundCaps) {
    SpanList out;
    AddWideLine({2, 5}, {12, 5}, 3, out);
    out.Normalize();
    RECT b = out.Bounds();
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.right, 14);
    EXPECT_EQ(b.top, 4);
    EXPECT_EQ(b.bottom, 7);
    EXPECT_TRUE(out.Contains(7, 4));
    EXPECT_TRUE(out.Contains(12, 5));
    // one run per row
    EXPECT_EQ(out.Spans().size(), 3u);
}

TEST(LineScan, LimitedWideLineKeepsThePixelsInTheLimit) {
    const RECT limit{0, 0, 20, 20};
    SpanList full, limited;
    AddWideLine({-50, -40}, {60, 70}, 4, full);
    AddWideLine({-50, -40}, {60, 70}, 4, limited, &limit);
    full.Normalize();
    limited.Normalize();
    // Only pixels inside the limit are compared; the limited list may hold others outside it.
    for (LONG y = 0; y < 20; ++y) {
        for (LONG x = 0; x < 20; ++x)
            EXPECT_EQ(full.Contains(x, y), limited.Contains(x, y));
    }
    // The line spans 200 million rows, but the limit has 20. The small run count shows that output
    // follows the limit and not the line's length.
    SpanList far;
    AddWideLine({0, -100000000}, {0, 100000000}, 3, far, &limit);
    EXPECT_LE(far.Spans().size(), 30u);
}

}  // namespace
}  // namespace win
