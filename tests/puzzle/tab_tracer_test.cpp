#include "puzzle/tab_tracer.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace pw::puzzle;

namespace {

std::vector<TracerStep> Steps(TabTracer& tracer, const Rect& rect, int tabDirection) {
    tracer.Begin(rect, 0, tabDirection, Point{0, 0});
    std::vector<TracerStep> steps;
    TraceTab(tracer, [&](const TracerStep& step) { steps.push_back(step); });
    return steps;
}

std::vector<TracerStep> UprightSteps(const Rect& rect, int tabDirection, bool maskMode) {
    UprightTracer tracer(maskMode);
    return Steps(tracer, rect, tabDirection);
}

using Pixels = std::set<std::pair<int, int>>;

// The pixels a mask would cover: each step's column and mirror, from the upper run's
// end down to the lower run's end.
Pixels MaskPixels(TabTracer& tracer, const Rect& rect) {
    Pixels pixels;
    for (const TracerStep& step : Steps(tracer, rect, 1)) {
        for (int y = step.upperEnd; y <= step.lowerEnd; ++y) {
            pixels.insert({step.column, y});
            pixels.insert({step.mirror, y});
        }
    }
    return pixels;
}

struct ExpectedStep {
    int column, mirror;
    int lowerStart, lowerEnd, upperEnd, upperStart;
    int lower, upper, mirrorLower, mirrorUpper;
};

void ExpectSteps(const std::vector<TracerStep>& steps, const std::vector<ExpectedStep>& expected) {
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const TracerStep& s = steps[i];
        const ExpectedStep& e = expected[i];
        EXPECT_EQ(s.column, e.column);
        EXPECT_EQ(s.mirror, e.mirror);
        EXPECT_EQ(s.lowerStart, e.lowerStart);
        EXPECT_EQ(s.lowerEnd, e.lowerEnd);
        EXPECT_EQ(s.upperEnd, e.upperEnd);
        EXPECT_EQ(s.upperStart, e.upperStart);
        EXPECT_EQ(s.lower, e.lower);
        EXPECT_EQ(s.upper, e.upper);
        EXPECT_EQ(s.mirrorLower, e.mirrorLower);
        EXPECT_EQ(s.mirrorUpper, e.mirrorUpper);
    }
}

const Rect kNineBySeven = MakeRect(0, 0, 9, 7);

// Columns 0 and 8 cover rows 2-4, columns 1 and 7 rows 1-5, columns 2 to 6 rows 0-6.
const std::vector<ExpectedStep> kOutwardNineBySeven = {
    {0, 8, 3, 4, 2, 3, 192, 192, 64, 64}, {1, 7, 5, 5, 1, 1, 163, 220, 36, 93},
    {2, 6, 6, 6, 0, 0, 135, 248, 8, 121}, {3, 5, 6, 6, 0, 0, 99, 226, 30, 157},
    {4, 4, 6, 6, 0, 0, 71, 198, 58, 185},
};

TEST(UprightTracerTest, OutwardTabOfNineBySeven) {
    ExpectSteps(UprightSteps(kNineBySeven, 1, false), kOutwardNineBySeven);
}

TEST(UprightTracerTest, MaskModeTracesAnInwardTabLikeAnOutwardOne) {
    ExpectSteps(UprightSteps(kNineBySeven, -1, true), kOutwardNineBySeven);
}

// The hole grows one pixel outwards: every column moves out, the flat top and bottom
// move to rows -1 and 7, and column 3 is stepped twice, first moved to column 2. The
// light is that of the column before the move.
TEST(UprightTracerTest, InwardTabOfNineBySevenGrowsOutwards) {
    ExpectSteps(UprightSteps(kNineBySeven, -1, false), {
                                                           {-1, 9, 3, 4, 2, 3, 192, 192, 64, 64},
                                                           {0, 8, 5, 5, 1, 1, 163, 220, 36, 93},
                                                           {1, 7, 6, 6, 0, 0, 135, 248, 8, 121},
                                                           {2, 6, 7, 7, -1, -1, 99, 226, 30, 157},
                                                           {3, 5, 7, 7, -1, -1, 99, 226, 30, 157},
                                                           {4, 4, 7, 7, -1, -1, 71, 198, 58, 185},
                                                       });
}

TEST(UprightTracerTest, EvenWidthNeverReachesTheLastColumn) {
    const std::vector<TracerStep> steps = UprightSteps(MakeRect(0, 0, 10, 7), 1, true);
    ASSERT_EQ(steps.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(steps[i].column, i);
        EXPECT_EQ(steps[i].mirror, 8 - i);
    }
    UprightTracer tracer(true);
    for (const auto& [x, y] : MaskPixels(tracer, MakeRect(0, 0, 10, 7)))
        EXPECT_NE(x, 9);
}

TEST(UprightTracerTest, FollowsTheRectangleAnywhereInTheAtlas) {
    UprightTracer atOrigin(true);
    UprightTracer moved(true);
    Pixels shifted;
    for (const auto& [x, y] : MaskPixels(atOrigin, kNineBySeven))
        shifted.insert({x + 37, y + 12});
    EXPECT_EQ(MaskPixels(moved, MakeRect(37, 12, 9, 7)), shifted);
}

// Odd tab sizes, as the cut makes them, in both orientations.
const Rect kOddRects[] = {MakeRect(0, 0, 9, 7),     MakeRect(3, 5, 13, 21), MakeRect(0, 0, 7, 7),
                          MakeRect(2, 1, 5, 11),    MakeRect(10, 4, 23, 9), MakeRect(0, 0, 5, 5),
                          MakeRect(40, 60, 31, 17), MakeRect(7, 9, 11, 29)};

// A tab of odd size is symmetric about its centre column and row and stays inside its
// rectangle, touching all four sides.
TEST(UprightTracerTest, MaskOfAnOddTabIsSymmetricAndFillsItsRectangle) {
    for (const Rect& rect : kOddRects) {
        SCOPED_TRACE(testing::Message()
                     << rect.x << "," << rect.y << "," << rect.width << "," << rect.height);
        UprightTracer tracer(true);
        const Pixels pixels = MaskPixels(tracer, rect);
        const int cx = rect.x + rect.width / 2;
        const int cy = rect.y + rect.height / 2;
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        for (const auto& [x, y] : pixels) {
            EXPECT_TRUE(pixels.count({2 * cx - x, y})) << x << "," << y;
            EXPECT_TRUE(pixels.count({x, 2 * cy - y})) << x << "," << y;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        EXPECT_EQ(left, rect.x);
        EXPECT_EQ(right, rect.Right());
        EXPECT_EQ(top, rect.y);
        EXPECT_EQ(bottom, rect.Bottom());
    }
}

// The transposed tracer covers exactly the transpose of what the upright tracer covers
// on the transposed rectangle, so a turned piece's tab keeps its shape.
TEST(TransposedTracerTest, MaskIsTheTransposedUprightMask) {
    for (const Rect& rect : kOddRects) {
        SCOPED_TRACE(testing::Message()
                     << rect.x << "," << rect.y << "," << rect.width << "," << rect.height);
        UprightTracer upright(true);
        Pixels expected;
        for (const auto& [x, y] :
             MaskPixels(upright, MakeRect(rect.y, rect.x, rect.height, rect.width))) {
            expected.insert({y, x});
        }
        TransposedTracer transposed(true);
        EXPECT_EQ(MaskPixels(transposed, rect), expected);
    }
}

TEST(TransposedTracerTest, WalksTheTransposedRectangle) {
    TransposedTracer tracer(true);
    tracer.Begin(MakeRect(3, 5, 13, 21), 0, 1, Point{0, 0});
    EXPECT_EQ(tracer.TracedRect(), MakeRect(5, 3, 21, 13));
    EXPECT_EQ(tracer.Kind(), TabTracer::kElliptical);
}

// Every step of the transposed tracer is one row (the same for the lower and the
// upper run); the extra columns of a stretched step repeat its rows and light and
// walk outwards from the centre column.
TEST(TransposedTracerTest, ExtraColumnsRepeatTheRowsOfTheirStep) {
    TransposedTracer tracer(false);
    const std::vector<TracerStep> steps = Steps(tracer, MakeRect(0, 0, 7, 9), 1);
    ASSERT_FALSE(steps.empty());
    // The first step lies on the rectangle's bottom and top rows, at the centre column.
    EXPECT_EQ(steps[0].column, 3);
    EXPECT_EQ(steps[0].mirror, 3);
    EXPECT_EQ(steps[0].lowerStart, 8);
    EXPECT_EQ(steps[0].upperStart, 0);
    EXPECT_EQ(steps[0].lower, 64);
    EXPECT_EQ(steps[0].upper, 192);
    for (size_t i = 1; i < steps.size(); ++i) {
        const TracerStep& s = steps[i];
        EXPECT_EQ(s.lowerStart, s.lowerEnd);
        EXPECT_EQ(s.upperStart, s.upperEnd);
        EXPECT_EQ(s.column + s.mirror, 6);
        if (s.lowerStart == steps[i - 1].lowerStart) {
            EXPECT_EQ(s.column, steps[i - 1].column - 1);
            EXPECT_EQ(s.lower, steps[i - 1].lower);
            EXPECT_EQ(s.upper, steps[i - 1].upper);
        }
    }
}

// The transposed light: with q = 9 / 4 and u = 2 along the transposed columns.
TEST(TransposedTracerTest, LightOfTheTransposedColumns) {
    TransposedTracer tracer(false);
    std::vector<std::pair<int, int>> lights;
    int lastRow = -1;
    for (const TracerStep& s : Steps(tracer, MakeRect(0, 0, 7, 9), 1)) {
        if (s.lowerStart == lastRow) continue;
        lastRow = s.lowerStart;
        lights.push_back({s.lower, s.upper});
        EXPECT_EQ(s.mirrorLower, std::abs(s.upper - 256));
        EXPECT_EQ(s.mirrorUpper, std::abs(s.lower - 256));
    }
    const std::vector<std::pair<int, int>> expected = {
        {64, 192}, {92, 220}, {120, 248}, {156, 226}, {184, 198}};
    EXPECT_EQ(lights, expected);
}

// An inward tab's bevel lies one pixel outside the traced ellipse, on the piece's own
// pixels: no pixel of its runs is one the mask's hole covers, in either variant.
TEST(TabTracerTest, InwardOutlineLiesOutsideTheHole) {
    for (const Rect& rect : kOddRects) {
        SCOPED_TRACE(testing::Message()
                     << rect.x << "," << rect.y << "," << rect.width << "," << rect.height);
        UprightTracer uprightMask(true);
        UprightTracer uprightBevel(false);
        TransposedTracer transposedMask(true);
        TransposedTracer transposedBevel(false);
        const std::pair<TabTracer*, TabTracer*> pairs[] = {{&uprightMask, &uprightBevel},
                                                           {&transposedMask, &transposedBevel}};
        for (const auto& [mask, bevel] : pairs) {
            const Pixels hole = MaskPixels(*mask, rect);
            for (const TracerStep& s : Steps(*bevel, rect, -1)) {
                for (int x : {s.column, s.mirror}) {
                    for (int y = s.lowerStart; y <= s.lowerEnd; ++y) {
                        EXPECT_FALSE(hole.count({x, y})) << x << "," << y;
                    }
                    for (int y = s.upperEnd; y <= s.upperStart; ++y) {
                        EXPECT_FALSE(hole.count({x, y})) << x << "," << y;
                    }
                }
            }
        }
    }
}

}  // namespace
