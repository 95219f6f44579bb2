// The completion messages' timing after the last join.
#include "puzzle/completion_timer.h"

#include <gtest/gtest.h>

#include <string>

using namespace pw::puzzle;

namespace {

// The fixture is also the receiver of the messages: it logs them in shown_ in the order they
// arrive. Time is the plain number now_, so a test moves the clock by assigning it.
class CompletionTimerTest : public ::testing::Test, public CompletionMessages {
  protected:
    void ShowCompletion() override {
        shown_ += "completion;";
        // The timer must have moved on before it calls out; otherwise this inner tick would show
        // the completion again. The log expecting "completion;" just once checks that.
        timer_.Tick(false, *this);  // a nested idle pass while the box is up
        now_ += boxOpenMs_;
    }
    void ShowGift() override { shown_ += "gift;"; }

    void TickAt(std::uint32_t ms, bool dragging = false) {
        now_ = ms;
        timer_.Tick(dragging, *this);
    }

    std::uint32_t now_ = 10000;
    std::uint32_t boxOpenMs_ = 3000;
    // The lambda reads now_ afresh at each call, so the timer also sees the time that passes
    // inside ShowCompletion.
    CompletionTimer timer_{[this] { return now_; }};
    std::string shown_;
};

TEST_F(CompletionTimerTest, CompletionHalfASecondAfterTheJoinGiftASecondAfterItCloses) {
    timer_.Mark();
    TickAt(10499);
    EXPECT_EQ(shown_, "");
    TickAt(10500);
    EXPECT_EQ(shown_, "completion;");
    EXPECT_EQ(timer_.Phase(), CompletionPhase::kShown);
    // The box was open until 13500.
    TickAt(14499);
    EXPECT_EQ(shown_, "completion;");
    TickAt(14500);
    EXPECT_EQ(shown_, "completion;gift;");
    EXPECT_FALSE(timer_.IsMarked());
    TickAt(20000);
    EXPECT_EQ(shown_, "completion;gift;");
}

// At 11000 the message is long due, since 10500. The drag only holds it back, and the first tick
// without a drag shows it.
TEST_F(CompletionTimerTest, NothingIsShownWhileAPieceIsDragged) {
    timer_.Mark();
    TickAt(11000, true);
    EXPECT_EQ(shown_, "");
    TickAt(11001);
    EXPECT_EQ(shown_, "completion;");
}

// With the completion already shown, the gift's second runs from the new mark: 30000 + 1000 =
// 31000.
TEST_F(CompletionTimerTest, ASecondCompletionInTheSameRunShowsOnlyTheGift) {
    timer_.Mark();
    TickAt(10500);
    TickAt(20000);
    shown_.clear();
    now_ = 30000;
    timer_.Mark();
    TickAt(30999);
    EXPECT_EQ(shown_, "");
    TickAt(31000);
    EXPECT_EQ(shown_, "gift;");
}

TEST_F(CompletionTimerTest, WithoutAMarkNothingHappens) {
    TickAt(99999);
    timer_.Mark();
    timer_.Clear();
    TickAt(199999);
    EXPECT_EQ(shown_, "");
}

// Minutes are not wrapped at 60: 7507000 ms is 125 minutes and 7 seconds. Parts of a second are
// cut off, and a negative time counts as 0.
TEST(PlayingTime, MinutesCountTheHoursIn) {
    struct Case {
        std::int32_t ms;
        int minutes;
        int seconds;
    };
    const Case cases[] = {
        {0, 0, 0},         {999, 0, 0},      {61000, 1, 1},
        {3599999, 59, 59}, {3600000, 60, 0}, {2 * 3600000 + 5 * 60000 + 7000, 125, 7},
        {-5, 0, 0},
    };
    for (const Case& c : cases) {
        const PlayingTime time = PlayingTimeOf(c.ms);
        EXPECT_EQ(time.minutes, c.minutes) << c.ms;
        EXPECT_EQ(time.seconds, c.seconds) << c.ms;
    }
}

}  // namespace
