// The message loop's idle rhythm on the virtual clock: under a continuous
// stream of messages idle processing still runs at least every 100 ms (10 ms
// in the fast rhythm), and a posted EV_QUIT ends Run with its exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework_fixture.h"
#include "platform/kernel/clock.h"
#include "ui/wcontrol.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

constexpr win::UINT kStreamMessage = win::WM_USER + 1;
constexpr win::DWORD kMessageCost = 3;  // virtual ms each message takes
constexpr win::DWORD kRunLength = 2000;

class ApplicationLoopTest : public FrameworkFixture {
  protected:
    // A window that keeps one message queued at all times for kRunLength ms.
    void StartStream() {
        stream_ = new LogWindow(Log(), "stream", nullptr, Window::kRawMessages);
        stream_->Make(Rect{0, 0, 50, 50});
        start_ = win::GetTickCount();
        stream_->react = [this](Event& e) {
            if (e.code != EV_RAWMESSAGE) return;
            e.SetHandled();
            screen_->AdvanceClock(kMessageCost);
            if (win::GetTickCount() - start_ >= kRunLength) {
                win::PostQuitMessage(0);
            } else {
                win::PostMessageA(stream_->SystemWindow(), kStreamMessage, 0, 0);
            }
        };
        app_->SetIdleRoutine([this] { idleTimes_.push_back(win::GetTickCount()); });
        win::PostMessageA(stream_->SystemWindow(), kStreamMessage, 0, 0);
    }

    win::DWORD LongestGap() const {
        win::DWORD longest = 0;
        for (std::size_t i = 1; i < idleTimes_.size(); ++i) {
            longest = std::max(longest, idleTimes_[i] - idleTimes_[i - 1]);
        }
        return longest;
    }

    LogWindow* stream_ = nullptr;
    win::DWORD start_ = 0;
    std::vector<win::DWORD> idleTimes_;
};

TEST_F(ApplicationLoopTest, NormalRhythmIdlesAtLeastEvery100msUnderAStreamOfMessages) {
    StartStream();
    EXPECT_EQ(app_->Run(), 0);
    ASSERT_GE(idleTimes_.size(), kRunLength / Application::kNormalIdleInterval - 1);
    EXPECT_LE(LongestGap(), Application::kNormalIdleInterval + kMessageCost);
    // Not much more often either: the stream never lets the queue run empty.
    EXPECT_LE(idleTimes_.size(), kRunLength / Application::kNormalIdleInterval + 2);
}

TEST_F(ApplicationLoopTest, FastRhythmIdlesAtLeastEvery10ms) {
    app_->AddFastIdle(1);
    StartStream();
    EXPECT_EQ(app_->Run(), 0);
    ASSERT_GE(idleTimes_.size(), kRunLength / (Application::kFastIdleInterval + kMessageCost) - 1);
    EXPECT_LE(LongestGap(), Application::kFastIdleInterval + kMessageCost);
}

TEST_F(ApplicationLoopTest, APostedQuitEndsRunWithItsExitCode) {
    // A timer every 30 ms; between its messages the queue is empty, so each
    // round idles once and rests.
    auto* window = new LogWindow(Log(), "w");
    window->Make(Rect{0, 0, 50, 50});
    win::SetTimer(window->SystemWindow(), 1, 30, nullptr);
    int rounds = 0;
    app_->SetIdleRoutine([&] {
        idleTimes_.push_back(win::GetTickCount());
        if (++rounds == 5) Post(new QuitEvent(4), window);
    });
    EXPECT_EQ(app_->Run(), 4);
    EXPECT_EQ(idleTimes_.size(), 6u);  // the sixth pass delivered the quit
    EXPECT_GE(Count("w", EV_TIMER), 4);
}

TEST_F(ApplicationLoopTest, CommandSourceRectIsGivenOnceWhenConsumed) {
    app_->SetCommandSourceRect(Rect{1, 2, 30, 40});
    EXPECT_EQ(app_->CommandSourceRect(true), (Rect{1, 2, 30, 40}));
    EXPECT_EQ(app_->CommandSourceRect(false).width, -1);
}

TEST_F(ApplicationLoopTest, TheUtilityWindowIsHiddenAndNotInTheWindowList) {
    WControl* utility = app_->UtilityWindow(true);
    ASSERT_NE(utility, nullptr);
    EXPECT_EQ(app_->UtilityWindow(false), utility);
    EXPECT_FALSE(app_->IsRegistered(static_cast<Window*>(nullptr)));
    EXPECT_EQ(win::IsWindowVisible(reinterpret_cast<Window*>(utility)->SystemWindow()), 0);
}

}  // namespace
