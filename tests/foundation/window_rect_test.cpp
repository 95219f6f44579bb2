/*
 * Checks window and client rectangles, as position and size, for a popup and its child on a
 * headless 640 x 480 screen.
 */
#include "foundation/window_rect.h"

#include <gtest/gtest.h>

#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"

using namespace pw::foundation;

namespace {

// The platform is started and shut down around each test, so the handles are valid only within
// one.
class WindowRectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(win::StartHeadless(640, 480), nullptr);
        win::WNDCLASSA wc{};
        wc.lpfnWndProc = win::DefWindowProcA;
        wc.lpszClassName = "WRectTest";
        ASSERT_NE(win::RegisterClassA(&wc), 0);
        popup = win::CreateWindowExA(0, "WRectTest", "", win::WS_POPUP | win::WS_VISIBLE, 100, 50,
                                     200, 150, nullptr, nullptr, nullptr, nullptr);
        child = win::CreateWindowExA(0, "WRectTest", "", win::WS_CHILD | win::WS_VISIBLE, 10, 20,
                                     30, 40, popup, nullptr, nullptr, nullptr);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(child, nullptr);
    }

    void TearDown() override { win::PlatformShutdown(); }

    win::HWND popup = nullptr;
    win::HWND child = nullptr;
};

// The child's screen position is its parent's plus its own, (100 + 10, 50 + 20) = (110, 70). The
// flag works in opposite directions: true gives parent coordinates from WindowRect but screen
// coordinates from ClientRect. The popup has no parent, so both its answers agree.
TEST_F(WindowRectTest, ScreenAndWindowRectanglesInEitherCoordinates) {
    EXPECT_EQ(ScreenRect(), MakeRect(0, 0, 640, 480));
    EXPECT_EQ(WindowRect(popup), MakeRect(100, 50, 200, 150));
    EXPECT_EQ(WindowRect(popup, true), MakeRect(100, 50, 200, 150));
    EXPECT_EQ(WindowRect(child), MakeRect(110, 70, 30, 40));
    EXPECT_EQ(WindowRect(child, true), MakeRect(10, 20, 30, 40));
    EXPECT_EQ(ClientRect(child), MakeRect(0, 0, 30, 40));
    EXPECT_EQ(ClientRect(child, true), MakeRect(110, 70, 30, 40));
}

TEST_F(WindowRectTest, NoWindowGivesAnEmptyRectangle) {
    EXPECT_EQ(WindowRect(nullptr), MakeRect(0, 0, 0, 0));
    EXPECT_EQ(ClientRect(nullptr, true), MakeRect(0, 0, 0, 0));
}

}  // namespace
