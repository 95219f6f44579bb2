// The assembled size of a picture on a table window.
#include "puzzle/picture_scale.h"

#include <gtest/gtest.h>

using namespace pw::puzzle;

namespace {

TEST(PictureScaleTest, SizesFollowTheWindowAndTheOptions) {
    const struct {
        int w, h, cw, ch;
        bool imgFull;
        int width, height;
        bool scatterFull;
    } cases[] = {
        // Half of 1024 x 738 at 5:4: w = trunc(sqrt(472320)) = 687.
        {1000, 800, 1024, 738, false, 687, 549, false},
        // Smaller than half the window: never enlarged.
        {300, 200, 1024, 768, false, 300, 200, false},
        {300, 200, 1024, 768, true, 300, 200, false},
        // The whole window: held inside its height less 5 pixels.
        {2000, 1500, 1024, 768, true, 1017, 763, true},
        // A wide picture is held inside the width.
        {4000, 400, 1024, 768, false, 1024, 102, false},
        // Fits unscaled but covers 70 % or more: scattered over the whole table.
        {900, 700, 1024, 768, true, 900, 700, true},
        {800, 600, 1024, 768, true, 800, 600, false},
        // Nothing to scale.
        {0, 100, 1024, 768, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        const PictureScale s = ScalePicture(c.w, c.h, c.cw, c.ch, c.imgFull);
        EXPECT_EQ(s.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(s.scatterFull, c.scatterFull) << c.w << "x" << c.h;
    }
}

TEST(PictureScaleTest, TheScaleNeverPassesTheLimit) {
    const PictureScale s = ScalePicture(1000, 800, 1024, 738, false, 0.5f);
    EXPECT_FLOAT_EQ(s.scale, 0.5f);
    EXPECT_EQ(s.width, 500);
    EXPECT_EQ(s.height, 400);
}

}  // namespace
