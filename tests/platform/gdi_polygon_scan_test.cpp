/*
 * Checks which pixels AddPolygonSpans fills, under both fill rules. Fill runs one polygon into a
 * fresh SpanList, and Picture draws the spans as text so that whole shapes can be compared at
 * once. Left and top edges are filled, right and bottom edges are not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/scan_polygon.h"

namespace win {
namespace {

std::vector<std::string> Picture(const SpanList& spans, LONG w, LONG h) {
    std::vector<std::string> rows;
    for (LONG y = 0; y < h; ++y) {
        std::string row;
        for (LONG x = 0; x < w; ++x)
            row += spans.Contains(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

SpanList Fill(std::vector<POINT> pts, int mode) {
    SpanList s;
    // The polygon routine takes an array of point counts, so a single polygon passes the address
    // of one count.
    INT n = static_cast<INT>(pts.size());
    AddPolygonSpans(pts.data(), &n, 1, mode, s);
    return s;
}

// A five-pointed star drawn point to point: its centre is wound twice.
const std::vector<POINT> kStar = {{5, 0}, {8, 10}, {0, 3}, {10, 3}, {2, 10}};

TEST(PolygonScan, StarCentreDependsOnTheFillRule) {
    SpanList alternate = Fill(kStar, ALTERNATE);
    SpanList winding = Fill(kStar, WINDING);
    // The outline goes round (5, 5) twice: an even count, which ALTERNATE leaves empty, but not
    // zero, so WINDING fills it.
    EXPECT_FALSE(alternate.Contains(5, 5));
    EXPECT_TRUE(winding.Contains(5, 5));
    // the points of the star are filled by both rules
    for (POINT p : {POINT{5, 1}, POINT{1, 3}, POINT{8, 3}, POINT{7, 8}, POINT{3, 9}}) {
        EXPECT_TRUE(alternate.Contains(p.x, p.y)) << p.x << "," << p.y;
        EXPECT_TRUE(winding.Contains(p.x, p.y)) << p.x << "," << p.y;
    }
    // winding fills a superset of alternate
    EXPECT_TRUE(SpanList::Subtract(alternate, winding).Empty());
}

TEST(PolygonScan, RectangleExcludesRightAndBottomEdges) {
    SpanList s = Fill({{1, 1}, {4, 1}, {4, 3}, {1, 3}}, ALTERNATE);
    EXPECT_EQ(Picture(s, 6, 5),
              (std::vector<std::string>{"......", ".###..", ".###..", "......", "......"}));
    // the same rectangle wound the other way
    SpanList r = Fill({{1, 1}, {1, 3}, {4, 3}, {4, 1}}, WINDING);
    EXPECT_EQ(Picture(r, 6, 5), Picture(s, 6, 5));
}

TEST(PolygonScan, TriangleIsPixelExact) {
    // Row y holds x from 0 up to but not including 6 - y: six pixels at the top, one in row 5 and
    // none in row 6.
    SpanList s = Fill({{0, 0}, {6, 0}, {0, 6}}, ALTERNATE);
    EXPECT_EQ(Picture(s, 7, 7),
              (std::vector<std::string>{"######.", "#####..", "####...", "###....", "##.....",
                                        "#......", "......."}));
}

TEST(PolygonScan, TwoPolygonsAndDegenerateInput) {
    std::vector<POINT> pts = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // The counts split one point array into two squares wound the same way. (1, 1) lies in both
    // and has winding number 2, while (3, 3) lies only in the larger.
    INT counts[] = {4, 4};
    SpanList alt, wind;
    AddPolygonSpans(pts.data(), counts, 2, ALTERNATE, alt);
    AddPolygonSpans(pts.data(), counts, 2, WINDING, wind);
    EXPECT_FALSE(alt.Contains(1, 1));  // inside both: even
    EXPECT_TRUE(alt.Contains(3, 3));
    EXPECT_TRUE(wind.Contains(1, 1));
    // Shapes without area fill nothing: three equal points, or a line of two.
    EXPECT_TRUE(Fill({{3, 3}, {3, 3}, {3, 3}}, ALTERNATE).Empty());
    EXPECT_TRUE(Fill({{0, 2}, {9, 2}}, WINDING).Empty());
}

TEST(PolygonScan, RowLimitScansOnlyThoseRows) {
    SpanList s;
    std::vector<POINT> pts = {{0, -100000}, {10, -100000}, {10, 100000}, {0, 100000}};
    INT n = 4;
    // The bottom is exclusive, so rows 2, 3 and 4 remain of the 200000 the polygon covers.
    RECT rows{0, 2, 10, 5};
    AddPolygonSpans(pts.data(), &n, 1, ALTERNATE, s, &rows);
    EXPECT_EQ(s.Spans().size(), 3u);
    EXPECT_EQ(s.Bounds().top, 2);
}

}  // namespace
}  // namespace win
