/*
 * Builds regions from ellipses, polygons and rounded rectangles and probes them with single
 * points, their bounding box or a comparison with another region. Points are chosen on both sides
 * of an edge, so a shift of one pixel shows. Bad arguments must give a null handle.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/shape.h"

namespace win {
namespace {

RECT Box(HRGN rgn) {
    RECT r{};
    GetRgnBox(rgn, &r);
    return r;
}

TEST(ShapeRegion, EllipticRegionIsInscribedInItsBox) {
    HRGN rgn = CreateEllipticRgn(2, 3, 12, 9);
    ASSERT_NE(rgn, nullptr);
    RECT b = Box(rgn);
    EXPECT_EQ(b.left, 2);
    EXPECT_EQ(b.top, 3);
    EXPECT_EQ(b.right, 12);
    EXPECT_EQ(b.bottom, 9);
    EXPECT_TRUE(PtInRegion(rgn, 7, 6));
    EXPECT_FALSE(PtInRegion(rgn, 2, 3));   // corner
    EXPECT_FALSE(PtInRegion(rgn, 11, 8));  // corner
    EXPECT_FALSE(PtInRegion(rgn, 12, 6));  // right edge excluded
    EXPECT_TRUE(PtInRegion(rgn, 2, 6));
    RECT same{12, 9, 2, 3};  // corners in either order
    HRGN other = CreateEllipticRgnIndirect(&same);
    EXPECT_TRUE(EqualRgn(rgn, other));
    DeleteObject(rgn);
    DeleteObject(other);
    EXPECT_EQ(CreateEllipticRgnIndirect(nullptr), nullptr);
}

TEST(ShapeRegion, PolygonRegionFromThreePointsIsATriangle) {
    POINT tri[] = {{0, 0}, {8, 0}, {0, 8}};
    HRGN rgn = CreatePolygonRgn(tri, 3, ALTERNATE);
    ASSERT_NE(rgn, nullptr);
    EXPECT_TRUE(PtInRegion(rgn, 0, 0));
    // The slanted edge is x + y = 8: (3, 3) sums to 6 and lies inside, (4, 4) sums to 8 and does
    // not.
    EXPECT_TRUE(PtInRegion(rgn, 3, 3));
    EXPECT_FALSE(PtInRegion(rgn, 4, 4));
    EXPECT_FALSE(PtInRegion(rgn, 7, 7));
    // Copying the region onto itself changes nothing; the call serves to get its complexity as the
    // return value.
    EXPECT_EQ(CombineRgn(rgn, rgn, nullptr, RGN_COPY), COMPLEXREGION);
    DeleteObject(rgn);
}

TEST(ShapeRegion, RectangularPolygonEqualsTheRectangle) {
    POINT square[] = {{1, 2}, {6, 2}, {6, 9}, {1, 9}};
    HRGN poly = CreatePolygonRgn(square, 4, WINDING);
    HRGN rect = CreateRectRgn(1, 2, 6, 9);
    EXPECT_TRUE(EqualRgn(poly, rect));
    DeleteObject(poly);
    DeleteObject(rect);
}

TEST(ShapeRegion, StarRegionFollowsTheFillMode) {
    POINT star[] = {{8, 0}, {13, 15}, {0, 5}, {16, 5}, {3, 15}};
    HRGN alternate = CreatePolygonRgn(star, 5, ALTERNATE);
    HRGN winding = CreatePolygonRgn(star, 5, WINDING);
    // The outline winds twice round the centre, an even count that ALTERNATE leaves out and
    // WINDING keeps. The tip at (8, 2) is enclosed once and belongs to both.
    EXPECT_FALSE(PtInRegion(alternate, 8, 8));
    EXPECT_TRUE(PtInRegion(winding, 8, 8));
    EXPECT_TRUE(PtInRegion(alternate, 8, 2));
    DeleteObject(alternate);
    DeleteObject(winding);
}

TEST(ShapeRegion, RoundRectRegionCutsTheCorners) {
    HRGN rgn = CreateRoundRectRgn(0, 0, 20, 10, 8, 8);
    EXPECT_FALSE(PtInRegion(rgn, 0, 0));
    EXPECT_TRUE(PtInRegion(rgn, 10, 0));
    EXPECT_TRUE(PtInRegion(rgn, 0, 5));
    DeleteObject(rgn);
}

TEST(ShapeRegion, BadArgumentsFail) {
    POINT one[] = {{1, 1}};
    EXPECT_EQ(CreatePolygonRgn(one, 1, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    POINT tri[] = {{0, 0}, {8, 0}, {0, 8}};
    // 7 is neither ALTERNATE (1) nor WINDING (2).
    EXPECT_EQ(CreatePolygonRgn(tri, 3, 7), nullptr);
}

}  // namespace
}  // namespace win
