// The busy cursor on the virtual clock: it appears on a Tick once the delay
// has passed since the outermost guard began, stays over framework windows
// while raised, and goes with the guard that showed it, the pointer being
// put back so that the window under it chooses its cursor again.
#include "ui/busy_cursor.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/gdi/icon.h"
#include "platform/user/user.h"
#include "ui/application.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

class BusyCursorTest : public FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        window_ = new LogWindow(Log(), "w");
        window_->Make(Rect{0, 0, 200, 150});
        screen_->MoveMouse(50, 50);
        win::PumpMessages();
    }
    bool WaitShown() const { return screen_->CursorShape() == Wait(); }
    static win::HCURSOR Wait() { return win::LoadCursorA(nullptr, win::IDC_WAIT); }

    LogWindow* window_ = nullptr;
};

TEST_F(BusyCursorTest, AppearsOnlyOnceTheDelayHasPassed) {
    {
        BusyCursor busy(250);
        busy.Tick();
        EXPECT_FALSE(busy.Showing());
        EXPECT_FALSE(WaitShown());
        screen_->AdvanceClock(250);
        busy.Tick();
        EXPECT_TRUE(busy.Showing());
        EXPECT_TRUE(BusyCursor::Waiting());
        EXPECT_TRUE(WaitShown());
        // A move while it shows keeps it over a framework window.
        screen_->MoveMouse(60, 60);
        win::PumpMessages();
        EXPECT_TRUE(WaitShown());
    }
    EXPECT_FALSE(BusyCursor::Waiting());
    win::PumpMessages();  // the pointer put back at its place chooses the cursor again
    EXPECT_FALSE(WaitShown());
    EXPECT_EQ(screen_->PointerPosition().x, 60);
}

TEST_F(BusyCursorTest, TheOutermostGuardOwnsTheTiming) {
    BusyCursor outer(1000);
    screen_->AdvanceClock(500);
    {
        BusyCursor inner(400);
        inner.Tick();  // 500 ms since the outer guard began
        EXPECT_TRUE(inner.Showing());
        outer.Tick();
        EXPECT_FALSE(outer.Showing());
    }
    EXPECT_FALSE(BusyCursor::Waiting());
    screen_->AdvanceClock(500);
    outer.Tick();
    EXPECT_TRUE(outer.Showing());
}

TEST_F(BusyCursorTest, TheWaitCursorIsACounter) {
    BusyCursor::RaiseWait();
    BusyCursor::RaiseWait();
    BusyCursor::LowerWait();
    EXPECT_TRUE(BusyCursor::Waiting());
    BusyCursor::LowerWait();
    BusyCursor::LowerWait();  // never below 0
    EXPECT_FALSE(BusyCursor::Waiting());
    BusyCursor::RaiseWait();
    EXPECT_TRUE(BusyCursor::Waiting());
    BusyCursor::LowerWait();
}

TEST_F(BusyCursorTest, AnArmedBusyCursorEndsWithTheNextIdleRound) {
    app_->ArmBusyCursor(100);
    app_->ArmBusyCursor(5000);  // already armed: the first delay stands
    screen_->AdvanceClock(150);
    app_->TickBusyCursor();
    EXPECT_TRUE(BusyCursor::Waiting());
    app_->Idle();
    EXPECT_FALSE(BusyCursor::Waiting());
    app_->TickBusyCursor();  // nothing armed any more
    EXPECT_FALSE(BusyCursor::Waiting());
}

}  // namespace
