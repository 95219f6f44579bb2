// IconHolder: loading replaces the icon, and the system icon size.
#include <gtest/gtest.h>

#include "foundation/error_capture.h"
#include "graphics/icon_holder.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"

using namespace pw::gfx;

namespace {

// Loads system icons by number into one holder and checks the handle after each load, with a
// headless platform started and shut down around each test.
class IconHolderTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(win::StartHeadless(64, 64), nullptr); }
    void TearDown() override { win::PlatformShutdown(); }
};

TEST_F(IconHolderTest, LoadReplacesTheIconAndAMissingOneLeavesNone) {
    ErrorCapture boxes;
    {
        IconHolder holder;
        EXPECT_EQ(holder.Handle(), nullptr);
        EXPECT_TRUE(holder.Load(nullptr, 32512));  // the application icon
        EXPECT_NE(holder.Handle(), nullptr);
        EXPECT_TRUE(holder.Load(nullptr, 32515));
        EXPECT_NE(holder.Handle(), nullptr);
        // A failed load still drops the icon held before, so the handle is null afterwards and not
        // the previous one.
        EXPECT_FALSE(holder.Load(nullptr, 4321));
        EXPECT_EQ(holder.Handle(), nullptr);
        EXPECT_TRUE(holder.Load(nullptr, 32516));
    }
    // Counted after the holder's scope has ended, so an error box raised while it is destroyed
    // with an icon loaded would count too.
    EXPECT_EQ(boxes.Count(), 0) << boxes.OnlyText();
}

TEST_F(IconHolderTest, IconSizeIsTheSystemsIconSize) {
    EXPECT_EQ(IconHolder::IconSize(), MakeRect(0, 0, 32, 32));
}

}  // namespace
