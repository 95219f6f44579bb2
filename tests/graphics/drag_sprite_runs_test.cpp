// The runs of an Alpha mask: each row is covered left to right by runs of
// one kind, judged by the first byte of each pixel as Alpha judges it.
#include "graphics/drag_sprite_runs.h"

#include <gtest/gtest.h>

#include <vector>

#include "../param_names.h"
#include "surface_fixture.h"

using namespace pw::gfx;

namespace graphics_test {
namespace {

struct Expected {
    int x;
    int length;
    MaskRuns::Kind kind;
};

class MaskRunsTest : public SurfaceFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override { StartDepth(GetParam()); }

    // Writes the mask values of one row as grey pixels.
    static void SetRow(BmpBufDIB& mask, int y, const std::vector<int>& levels) {
        for (int x = 0; x < static_cast<int>(levels.size()); ++x) {
            const int v = levels[x];
            StorePixel(mask.PixelAt(x, y), PackColour(v, v, v), mask.BytesPerPixel());
        }
    }

    static void ExpectRow(const MaskRuns& runs, int y, const std::vector<Expected>& expected) {
        SCOPED_TRACE(y);
        const MaskRuns::Run* run = runs.RowBegin(y);
        ASSERT_EQ(runs.RowEnd(y) - run, static_cast<std::ptrdiff_t>(expected.size()));
        for (const Expected& e : expected) {
            EXPECT_EQ(run->x, e.x);
            EXPECT_EQ(run->length, e.length);
            EXPECT_EQ(run->kind, e.kind);
            ++run;
        }
    }
};

constexpr auto kSource = MaskRuns::Kind::kSource;
constexpr auto kSecond = MaskRuns::Kind::kSecond;
constexpr auto kBlend = MaskRuns::Kind::kBlend;

TEST_P(MaskRunsTest, RowsAreCutWhereTheKindChanges) {
    auto surface = Surface(6, 3);
    BmpBufDIB& mask = Direct(*surface);
    SetRow(mask, 0, {0, 0, 255, 255, 128, 0});
    SetRow(mask, 1, {255, 255, 255, 255, 255, 255});
    // Different grey levels all blend.
    SetRow(mask, 2, {100, 140, 20, 0, 255, 100});
    MaskRuns runs;
    EXPECT_FALSE(runs.IsBuilt());
    runs.Build(mask, 6, 3, gPixelFormat);
    ASSERT_TRUE(runs.IsBuilt());
    ExpectRow(runs, 0, {{0, 2, kSource}, {2, 2, kSecond}, {4, 1, kBlend}, {5, 1, kSource}});
    ExpectRow(runs, 1, {{0, 6, kSecond}});
    ExpectRow(runs, 2, {{0, 3, kBlend}, {3, 1, kSource}, {4, 1, kSecond}, {5, 1, kBlend}});
    runs.Clear();
    EXPECT_FALSE(runs.IsBuilt());
}

// Short blend runs grow over their neighbours to the minimum width, from
// their start or, near the row's end, back from it; long ones stay.
TEST_P(MaskRunsTest, ShortBlendsWidenWithinTheRow) {
    auto surface = Surface(10, 3);
    BmpBufDIB& mask = Direct(*surface);
    SetRow(mask, 0, {0, 128, 0, 0, 0, 0, 255, 255, 255, 255});
    SetRow(mask, 1, {0, 0, 0, 0, 0, 0, 0, 0, 128, 255});
    SetRow(mask, 2, {128, 128, 128, 128, 128, 0, 0, 255, 128, 128});
    MaskRuns runs;
    runs.Build(mask, 10, 3, gPixelFormat, 4);
    ExpectRow(runs, 0, {{0, 1, kSource}, {1, 4, kBlend}, {5, 1, kSource}, {6, 4, kSecond}});
    ExpectRow(runs, 1, {{0, 6, kSource}, {6, 4, kBlend}});
    ExpectRow(runs, 2, {{0, 5, kBlend}, {5, 1, kSource}, {6, 4, kBlend}});
}

INSTANTIATE_TEST_SUITE_P(Depths, MaskRunsTest, ::testing::Values(32, 16), test_names::DepthName);

}  // namespace
}  // namespace graphics_test
