// Regions: combining, testing points and rectangles, the banded form, and
// painting regions.
#include <gtest/gtest.h>

#include "gdi_test_support.h"
#include "platform/gdi/region.h"

namespace {

using namespace win;
using gdi_test::DibRecipe;
using gdi_test::MemoryDC;

// One CombineRgn call with its expected return code and bounding box, plus sample points that must
// lie inside or outside the result.
struct CombineCase {
    const char* name;
    RECT a;
    RECT b;
    int mode;
    int complexity;
    RECT box;
    std::vector<POINT> inside;
    std::vector<POINT> outside;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, ResultComplexityBoxAndPixels) {
    const CombineCase& c = GetParam();
    HRGN a = CreateRectRgnIndirect(&c.a);
    HRGN b = CreateRectRgnIndirect(&c.b);
    // CombineRgn replaces the contents of an existing region and does not create one, so an empty
    // region is made first.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.complexity);
    RECT box;
    // The box call must report the same complexity as the combine did. For an empty result the box
    // is all zeros.
    EXPECT_EQ(GetRgnBox(out, &box), c.complexity);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
    for (POINT p : c.inside)
        EXPECT_TRUE(PtInRegion(out, p.x, p.y)) << p.x << "," << p.y;
    for (POINT p : c.outside)
        EXPECT_FALSE(PtInRegion(out, p.x, p.y)) << p.x << "," << p.y;
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(out);
}

// The two squares share (5, 5) to (10, 10), the area that And keeps and that Xor and Diff remove.
const RECT kA{0, 0, 10, 10};
const RECT kB{5, 5, 15, 15};

// Complexity depends on the final shape and not on the number of inputs: two rectangles that share
// a full edge join into one and are SIMPLEREGION. Copy uses only the first region, so its box is
// that of kA. Points on a right or bottom edge, such as (10, 9) in Copy, count as outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineTest,
    ::testing::Values(
        CombineCase{"And",
                    kA,
                    kB,
                    RGN_AND,
                    SIMPLEREGION,
                    {5, 5, 10, 10},
                    {{5, 5}, {9, 9}},
                    {{4, 4}, {10, 10}}},
        CombineCase{"Or",
                    kA,
                    kB,
                    RGN_OR,
                    COMPLEXREGION,
                    {0, 0, 15, 15},
                    {{0, 0}, {14, 14}, {9, 12}},
                    {{12, 2}, {2, 12}, {15, 15}}},
        CombineCase{"Xor",
                    kA,
                    kB,
                    RGN_XOR,
                    COMPLEXREGION,
                    {0, 0, 15, 15},
                    {{2, 2}, {12, 12}},
                    {{7, 7}, {12, 2}}},
        CombineCase{"Diff",
                    kA,
                    kB,
                    RGN_DIFF,
                    COMPLEXREGION,
                    {0, 0, 10, 10},
                    {{2, 2}, {9, 4}},
                    {{7, 7}, {12, 12}}},
        CombineCase{"Copy", kA, kB, RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {{9, 9}}, {{10, 9}}},
        CombineCase{
            "DisjointAnd", kA, {20, 0, 30, 10}, RGN_AND, NULLREGION, {0, 0, 0, 0}, {}, {{0, 0}}},
        CombineCase{"SideBySideOrMerges",
                    kA,
                    {10, 0, 20, 10},
                    RGN_OR,
                    SIMPLEREGION,
                    {0, 0, 20, 10},
                    {{10, 5}},
                    {{20, 5}}},
        CombineCase{"StackedOrMerges",
                    kA,
                    {0, 10, 10, 20},
                    RGN_OR,
                    SIMPLEREGION,
                    {0, 0, 10, 20},
                    {{5, 10}},
                    {{5, 20}}},
        CombineCase{"SelfDiff", kA, kA, RGN_DIFF, NULLREGION, {0, 0, 0, 0}, {}, {{5, 5}}},
        CombineCase{"SelfXor", kA, kA, RGN_XOR, NULLREGION, {0, 0, 0, 0}, {}, {{5, 5}}},
        CombineCase{"HoleDiff",
                    kA,
                    {3, 3, 6, 6},
                    RGN_DIFF,
                    COMPLEXREGION,
                    {0, 0, 10, 10},
                    {{2, 4}, {6, 4}, {4, 6}},
                    {{3, 3}, {5, 5}}}),
    [](const ::testing::TestParamInfo<CombineCase>& param_info) { return param_info.param.name; });

TEST(RegionBands, AreSortedMergedAndCanonical) {
    const Region a(RECT{0, 0, 10, 10});
    const Region b(RECT{5, 5, 15, 15});
    const Region both = Region::Combine(a, b, Region::Op::Or);
    // The union falls into rows 0 to 5 with x from 0 to 10, rows 5 to 10 with x from 0 to 15, and
    // rows 10 to 15 with x from 5 to 15. In the middle band the two squares overlap, so their runs
    // join into one span.
    ASSERT_EQ(both.Bands().size(), 3u);
    EXPECT_EQ(both.Bands()[1].top, 5);
    EXPECT_EQ(both.Bands()[1].bottom, 10);
    ASSERT_EQ(both.Bands()[1].spans.size(), 1u);
    EXPECT_EQ(both.Bands()[1].spans[0].right, 15);

    // Built from pixel runs, in any order and overlapping, the same set has
    // the same bands as when combined from rectangles.
    const Region runs = Region::FromRects({{5, 12, 15, 13},
                                           {0, 0, 10, 5},
                                           {5, 10, 15, 12},
                                           {0, 5, 15, 10},
                                           {2, 2, 4, 3},
                                           {5, 13, 15, 15}});
    // The small run (2, 2, 4, 3) vanishes inside the first band, and the three runs covering rows
    // 10 to 15 have equal sides and become one band. Region equality relies on this single form
    // for each set of pixels.
    EXPECT_EQ(runs, both);
}

TEST(RegionBands, DiamondFromRunsAndBack) {
    std::vector<RECT> runs;
    for (int y = 0; y < 7; ++y) {
        // half is 3 minus the distance from row 3: 0 at y = 0, giving x from 3 to 4, and 3 at y =
        // 3, giving 0 to 7.
        const int half = 3 - (y < 3 ? 3 - y : y - 3);
        runs.push_back(RECT{3 - half, y, 4 + half, y + 1});
    }
    const Region diamond = Region::FromRects(runs);
    EXPECT_EQ(diamond.Complexity(), COMPLEXREGION);
    // Neighbouring rows always differ in width, so no two can merge and each stays a band with one
    // rectangle.
    EXPECT_EQ(diamond.Bands().size(), 7u);
    EXPECT_TRUE(diamond.Contains(3, 0));
    EXPECT_FALSE(diamond.Contains(2, 0));
    EXPECT_TRUE(diamond.Contains(0, 3));
    EXPECT_EQ(diamond.Rects().size(), 7u);
    RECT box = diamond.Box();
    EXPECT_EQ(box.right, 7);
    EXPECT_EQ(box.bottom, 7);
}

TEST(RegionCalls, OffsetTestsAndEquality) {
    HRGN a = CreateRectRgn(10, 10, 0, 0);  // corners in any order
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    // Moving (5, 5, 15, 15) back by five gives (0, 0, 10, 10), the same set as a, whose corners
    // were passed in reverse.
    EXPECT_EQ(OffsetRgn(b, -5, -5), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(a, b));
    EXPECT_TRUE(PtInRegion(a, 0, 0));
    EXPECT_FALSE(PtInRegion(a, 10, 0)) << "right edge excluded";
    EXPECT_FALSE(PtInRegion(a, 0, 10)) << "bottom edge excluded";
    // The first rectangle starts at x = 10, which the region excludes, so they share no pixel. The
    // second shares just (9, 9).
    RECT touching{10, 0, 20, 10};
    RECT overlapping{9, 9, 20, 20};
    EXPECT_FALSE(RectInRegion(a, &touching));
    EXPECT_TRUE(RectInRegion(a, &overlapping));
    // The handle stays valid and only its shape changes, here to the empty region.
    EXPECT_TRUE(SetRectRgn(b, 0, 0, 0, 0));
    RECT box;
    EXPECT_EQ(GetRgnBox(b, &box), NULLREGION);
    EXPECT_FALSE(EqualRgn(a, b));
    // Deleted on purpose in the middle of the test, so that the next call gets a stale handle as a
    // source and must return ERROR.
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_EQ(CombineRgn(b, a, b, RGN_OR), ERROR) << "deleted handle";
    EXPECT_EQ(CombineRgn(b, b, b, 99), ERROR);
    DeleteObject(b);
}

TEST(RegionPainting, FillInvertFrameUnderAWindowOrigin) {
    MemoryDC dest{DibRecipe{}};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SetWindowOrgEx(dest.dc(), 10, 20, nullptr);  // logical (10, 20) is pixel (0, 0)
    // Under this origin the logical region covers pixels (1, 1) up to but not including (4, 4), so
    // (3, 3) is the last one painted and (4, 4) stays clear.
    HRGN rgn = CreateRectRgn(11, 21, 14, 24);
    ASSERT_TRUE(FillRgn(dest.dc(), rgn, red));
    // The bitmap is ten pixels wide, so a pixel's index is y * 10 + x.
    EXPECT_EQ(dest.pixels32()[1 * 10 + 1], 0x00FF0000u);
    EXPECT_EQ(dest.pixels32()[3 * 10 + 3], 0x00FF0000u);
    EXPECT_EQ(dest.pixels32()[4 * 10 + 4], 0u);
    ASSERT_TRUE(InvertRgn(dest.dc(), rgn));
    // Inverting red gives cyan. The mask ignores the top byte, which holds no colour and may be
    // flipped as well. Pixel 0 lies outside the region and stays black.
    EXPECT_EQ(dest.pixels32()[2 * 10 + 2] & 0xFFFFFF, 0x0000FFFFu);
    EXPECT_EQ(dest.pixels32()[0] & 0xFFFFFF, 0u);

    // Back to the default origin, so that the frame's logical coordinates equal pixel coordinates
    // below.
    SetWindowOrgEx(dest.dc(), 0, 0, nullptr);
    for (int i = 0; i < 100; ++i)
        dest.pixels32()[i] = 0;
    SetRectRgn(rgn, 2, 2, 7, 6);
    // The frame lies inside the region's edge, so it fills the border of (2, 2) to (7, 6) one
    // pixel thick and leaves columns 3 to 5 of rows 3 and 4 untouched.
    ASSERT_TRUE(FrameRgn(dest.dc(), rgn, red, 1, 1));
    const char* expected[] = {"..........", "..........", "..#####...", "..#...#...",
                              "..#...#...", "..#####...", ".........."};
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(dest.pixels32()[y * 10 + x] != 0, expected[y][x] == '#') << x << "," << y;
        }
    }
    DeleteObject(rgn);
    DeleteObject(red);
}

}  // namespace
