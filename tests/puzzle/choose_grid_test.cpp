#include "puzzle/choose_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pw::puzzle;

namespace {

struct GridCase {
    int width;
    int height;
    const char* count;
    GridSize expected;
};

const GridCase kGridCases[] = {
    {640, 480, "59", {7, 9}},
    {640, 480, "12", {3, 4}},
    {480, 640, "12", {4, 3}},
    {640, 480, "4", {2, 2}},
    {480, 640, "4", {2, 2}},
    {800, 600, "4", {2, 2}},
    // Counts below 4, and texts that are no number, count as 4.
    {640, 480, "1", {2, 2}},
    {640, 480, "-20", {2, 2}},
    {640, 480, "pieces", {2, 2}},
    {640, 480, "", {2, 2}},
    // The count is truncated; hexadecimal is read in either case.
    {640, 480, "12.9", {3, 4}},
    {640, 480, "0XC", {3, 4}},
    {640, 480, "  0x3B", {7, 9}},
    // A long thin picture keeps one row, with more pieces than asked for: the
    // candidates lie around the estimate of 1 x 13.
    {2000, 100, "8", {1, 14}},
    // No candidate scores below 100: no grid at all.
    {32767, 1, "200", {0, 0}},
};

TEST(ChooseGridTest, AnswersTheBestCandidate) {
    for (const GridCase& c : kGridCases) {
        EXPECT_EQ(ChooseGrid(c.width, c.height, c.count), c.expected)
            << c.width << "x" << c.height << " count \"" << c.count << "\"";
    }
}

TEST(ChooseGridTest, NumberAndTextAgree) {
    for (int count = 1; count < 400; ++count) {
        ASSERT_EQ(ChooseGrid(1024, 768, count),
                  ChooseGrid(1024, 768, std::to_string(count).c_str()))
            << count;
    }
}

TEST(ChooseGridTest, AbsurdCountsStayDefined) {
    // Far beyond the int range: the count saturates instead of overflowing.
    const GridSize grid = ChooseGrid(640, 480, "1e30");
    EXPECT_GT(grid.Count(), 1000000000LL);
    EXPECT_EQ(ChooseGrid(640, 480, "nan"), ChooseGrid(640, 480, "4"));
}

TEST(LimitToPieceCapTest, SmallGridsAreKept) {
    const GridSize cases[] = {{7, 8}, {1, 60}, {60, 1}, {6, 10}, {0, 0}, {1, 1}};
    for (GridSize grid : cases) {
        EXPECT_EQ(LimitToPieceCap(640, 480, grid), grid) << grid.rows << "x" << grid.columns;
    }
}

TEST(LimitToPieceCapTest, CountsDownToTheFirstSmallEnoughGrid) {
    // Counts 99 down to 58 all choose more than 60 pieces; 57 gives 6 x 8.
    for (int count = 58; count <= 99; ++count) {
        EXPECT_GT(ChooseGrid(640, 480, count).Count(), kPieceCap) << count;
    }
    EXPECT_EQ(ChooseGrid(640, 480, 57), (GridSize{6, 8}));
    EXPECT_EQ(LimitToPieceCap(640, 480, {10, 10}), (GridSize{6, 8}));
    EXPECT_EQ(LimitToPieceCap(640, 480, {7, 9}), (GridSize{6, 8}));
}

struct LimitCase {
    int width;
    int height;
};

const LimitCase kPictureShapes[] = {{640, 480},   {480, 640},  {800, 600},  {1600, 1200},
                                    {1000, 1000}, {3000, 200}, {200, 3000}, {32767, 1},
                                    {1, 32767},   {1023, 767}, {17, 4000}};

// LimitToPieceCap starts its countdown at 1000 at most; that is only sound while no
// count from there up chooses a grid small enough to stop at (nor no grid at all).
TEST(LimitToPieceCapTest, LargeCountsNeverChooseSmallGrids) {
    std::vector<int> counts;
    for (int count = 1000; count <= 4000; ++count)
        counts.push_back(count);
    for (int power = 12; power < 31; ++power) {
        counts.push_back((1 << power) - 1);
        counts.push_back(1 << power);
    }
    for (const LimitCase& shape : kPictureShapes) {
        for (int count : counts) {
            ASSERT_GT(ChooseGrid(shape.width, shape.height, count).Count(), 3 * kPieceCap)
                << shape.width << "x" << shape.height << " count " << count;
        }
    }
}

TEST(LimitToPieceCapTest, HugeGridsAreLimitedLikeModestOnes) {
    for (const LimitCase& shape : kPictureShapes) {
        const GridSize fromModest = LimitToPieceCap(shape.width, shape.height, {40, 40});
        const GridSize fromHuge = LimitToPieceCap(shape.width, shape.height, {30000, 30000});
        EXPECT_EQ(fromHuge, fromModest) << shape.width << "x" << shape.height;
        EXPECT_LE(fromModest.Count(), kPieceCap);
    }
}

}  // namespace
