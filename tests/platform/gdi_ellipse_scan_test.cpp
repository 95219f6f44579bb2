/*
 * Checks the span lists that describe filled ellipses, ellipse outlines and rounded rectangles,
 * without any device context. Small shapes are turned into rows of text through SpanList::Contains
 * and compared with drawings. Larger ones are checked by their properties: bounds, one run per
 * row, mirror symmetry, and set differences that must come out empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/scan_ellipse.h"

namespace win {
namespace {

// The shape as rows of '#' and '.', over the box.
std::vector<std::string> Picture(const SpanList& spans, const RECT& box) {
    std::vector<std::string> rows;
    for (LONG y = box.top; y < box.bottom; ++y) {
        std::string row;
        for (LONG x = box.left; x < box.right; ++x)
            row += spans.Contains(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

SpanList Filled(const RECT& box) {
    SpanList s;
    AddEllipseSpans(box, s);
    return s;
}

TEST(EllipseScan, SmallShapesArePixelExact) {
    EXPECT_EQ(Picture(Filled({0, 0, 5, 5}), {0, 0, 5, 5}),
              (std::vector<std::string>{".###.", "#####", "#####", "#####", ".###."}));
    EXPECT_EQ(Picture(EllipseOutline({0, 0, 10, 10}, 1), {0, 0, 10, 10}),
              (std::vector<std::string>{"...####...", ".##....##.", ".#......#.", "#........#",
                                        "#........#", "#........#", "#........#", ".#......#.",
                                        ".##....##.", "...####..."}));
    // The picture is larger than the ellipse's box, so a pixel set outside the box would show.
    EXPECT_EQ(Picture(Filled({2, 1, 4, 3}), {0, 0, 6, 4}),
              (std::vector<std::string>{"......", "..##..", "..##..", "......"}));
}

TEST(EllipseScan, TouchesEveryEdgeOfItsBoxAndIsSymmetric) {
    const LONG sizes[] = {1, 2, 3, 4, 5, 7, 8, 13, 32, 101};
    for (LONG w : sizes) {
        for (LONG h : sizes) {
            SCOPED_TRACE(testing::Message() << w << " x " << h);
            RECT box{-3, 4, -3 + w, 4 + h};
            SpanList s = Filled(box);
            RECT b = s.Bounds();
            EXPECT_EQ(b.left, box.left);
            EXPECT_EQ(b.top, box.top);
            EXPECT_EQ(b.right, box.right);  // right and bottom excluded
            EXPECT_EQ(b.bottom, box.bottom);
            // Must hold before the loop below, which indexes the spans by row and takes them as
            // ordered from top to bottom.
            ASSERT_EQ(s.Spans().size(), static_cast<std::size_t>(h));  // one run per row
            for (LONG i = 0; i < h; ++i) {
                const Span& top = s.Spans()[i];
                const Span& mirror = s.Spans()[h - 1 - i];
                EXPECT_EQ(top.left - box.left, box.right - top.right);
                EXPECT_EQ(top.left, mirror.left);
                EXPECT_EQ(top.right, mirror.right);
            }
        }
    }
}

TEST(EllipseScan, OutlineAndInsideMakeTheFilledShape) {
    for (LONG width : {1, 2, 3}) {
        RECT box{0, 0, 17, 11};
        SpanList outline = EllipseOutline(box, width);
        SpanList inside;
        // The inner ellipse's box is shrunk by the pen width on each side: for width 3 it is {3,
        // 3, 14, 8}.
        AddEllipseSpans({width, width, 17 - width, 11 - width}, inside);
        SpanList all = outline;
        all.Append(inside);
        all.Normalize();
        SpanList filled = Filled(box);
        // Two empty differences, one each way, mean both lists cover exactly the same pixels.
        EXPECT_TRUE(SpanList::Subtract(filled, all).Empty());
        EXPECT_TRUE(SpanList::Subtract(all, filled).Empty());
        // Removing from the inside what lies outside the outline leaves their overlap, which must
        // be empty: no pixel belongs to both.
        EXPECT_TRUE(SpanList::Subtract(inside, SpanList::Subtract(inside, outline)).Empty());
    }
}

TEST(EllipseScan, EmptyBoxDrawsNothing) {
    EXPECT_TRUE(Filled({5, 5, 5, 9}).Empty());
    // A right edge left of the left edge counts as empty; the box is not swapped round.
    EXPECT_TRUE(Filled({5, 5, 2, 9}).Empty());
}

TEST(EllipseScan, RoundRectKeepsStraightSidesAndRoundsCorners) {
    SpanList s;
    AddRoundRectSpans({0, 0, 12, 8}, 4, 4, s);
    EXPECT_EQ(
        Picture(s, {0, 0, 12, 8}),
        (std::vector<std::string>{".##########.", "############", "############", "############",
                                  "############", "############", "############", ".##########."}));
    SpanList square;
    // A zero corner size gives a plain rectangle, with one full-width run in each of the 6 rows.
    AddRoundRectSpans({0, 0, 6, 6}, 0, 0, square);
    EXPECT_EQ(square.Spans().size(), 6u);
    EXPECT_EQ(square.Bounds().right, 6);
}

}  // namespace
}  // namespace win
