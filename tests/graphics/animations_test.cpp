/*
 * Runs zooms, turning frames, sparkles and glides on a headless screen and checks their timing,
 * their frame counts and, for those that draw, that the pixels end up as they were. The drawing
 * tests take a snapshot of the screen first and compare it with one taken afterwards, while time
 * is mostly read from the platform's tick count. Sparkles may run on other threads, where an
 * installed PauseLock makes them take turns. Locks and clocks live on a test's stack, so a test
 * waits for the sparkles and uninstalls them before it returns.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../param_names.h"
#include "graphics/animations.h"
#include "graphics/buttons_pressed.h"
#include "graphics/dc_screen.h"
#include "graphics/glide.h"
#include "graphics/pen.h"
#include "graphics/sparkle.h"
#include "graphics/turn_frame.h"
#include "graphics/zoom_rect.h"
#include "headless_fixture.h"
#include "pause_lock_fixture.h"
#include "platform/kernel/clock.h"

using namespace pw::gfx;

namespace {

using graphics_test::HeadlessFixture;
using graphics_test::SleepingClock;
using graphics_test::TestLock;

class AnimationTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The number of outlines kept is shared state that a zoom with a trail changes for good,
        // so each test starts by setting it back.
        SetZoomOutlinesKept(kZoomOutlinesKept);
        PaintPattern();
    }

    // Every pixel differs from its neighbours, so that any pixel left
    // inverted or XOR-ed shows.
    void PaintPattern() {
        DCScreen screen;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                win::SetPixelV(screen.Handle(), x, y, win::RGB(x * 7, y * 5, (x + y) * 3));
            }
        }
    }
};

// A zoom run set up as ZoomRect sets it up.
struct ScreenZoom {
    ScreenZoom(const Rect& from, const Rect& to, win::DWORD duration, int width)
        : pen(win::RGB(255, 255, 255)) {
        SelectPen(screen, &pen);
        // R2_NOT inverts what is on the screen and ignores the pen's colour. Drawing the same
        // outline a second time therefore erases it, with no saved background.
        win::SetROP2(screen.Handle(), win::R2_NOT);
        run = std::make_unique<ZoomRun>(screen, from, to, duration, width);
    }
    // The run goes first, while the screen still has its pen and drawing mode. The pen is then
    // deselected before the member is destroyed, as a GDI pen must not be deleted while it is
    // selected.
    ~ScreenZoom() {
        run.reset();
        SelectPen(screen, nullptr);
    }
    DCScreen screen;
    Pen pen;
    // Held by pointer because it can be built only after the constructor has set the pen and the
    // drawing mode.
    std::unique_ptr<ZoomRun> run;
};

TEST_F(AnimationTest, ZoomStepsIncrementAndOutlinesOnTheClock) {
    struct Case {
        Rect from;
        Rect to;
        // The largest change in x, y, width or height. In the second case the width grows by 200 -
        // 8 = 192, against 142 for the height and 40 for the position.
        int steps;
        int increment;
    } cases[] = {
        // Only the position changes: one step per pixel, increment 1.
        {MakeRect(0, 0, 10, 10), MakeRect(100, 0, 10, 10), 100, 1},
        // The size changes most.
        {MakeRect(50, 50, 8, 8), MakeRect(10, 10, 200, 150), 192, 12},
        // The position changes more than the size.
        {MakeRect(0, 0, 20, 20), MakeRect(150, 30, 30, 20), 150, 12},
        {MakeRect(5, 5, 10, 10), MakeRect(5, 5, 10, 11), 1, 12},
    };
    for (const Case& c : cases) {
        const std::vector<win::COLORREF> before = ScreenPixels();
        ScreenZoom zoom(c.from, c.to, 250, 3);
        EXPECT_EQ(zoom.run->Steps(), c.steps);
        EXPECT_EQ(zoom.run->Increment(), c.increment);
        const win::DWORD start = win::GetTickCount();
        const int frames = zoom.run->Run();
        EXPECT_GE(win::GetTickCount() - start, 250u);
        EXPECT_LE(zoom.run->MostListed(), kZoomOutlinesKept);
        EXPECT_GT(frames, 0);
        EXPECT_EQ(zoom.run->Listed(), 0);
        EXPECT_EQ(ScreenPixels(), before) << "from x " << c.from.x << " to w " << c.to.width;
    }
}

TEST_F(AnimationTest, ZoomAlongALineDrawsAFrameEvery25Ms) {
    const std::vector<win::COLORREF> before = ScreenPixels();
    // 100 steps in 250 ms are 2.5 ms each, so 25 ms move the outline on by 10 steps.
    ScreenZoom zoom(MakeRect(0, 0, 10, 10), MakeRect(100, 0, 10, 10), 250, 1);
    zoom.run->Frame(0);
    // Makes sure that something is drawn at all; a zoom that drew nothing would pass every check
    // for a restored screen.
    EXPECT_NE(ScreenPixels(), before);
    zoom.run->EraseAll();
    EXPECT_EQ(ScreenPixels(), before);
    // Steps 0, 10, ... 100 at 0, 25, ... 250 ms.
    EXPECT_EQ(zoom.run->Run(), 11);
    EXPECT_EQ(zoom.run->MostListed(), 4);
}

// A negative width asks for a trail. Its outlines lose one ring per frame, so the run goes on
// after the last step until they are gone.
TEST_F(AnimationTest, ZoomTrailRingsGoOnePerFrameAndLeaveTheScreenAsItWas) {
    for (bool grow : {true, false}) {
        const Rect small = MakeRect(100, 80, 8, 8);
        const Rect large = MakeRect(10, 10, 280, 200);
        const std::vector<win::COLORREF> before = ScreenPixels();
        int plain = 0;
        {
            // The plain zoom has a scope of its own, so its pen and drawing mode are gone before
            // the second one is set up.
            ScreenZoom zoom(grow ? small : large, grow ? large : small, 200, 6);
            plain = zoom.run->Run();
        }
        EXPECT_EQ(ScreenPixels(), before);
        ScreenZoom zoom(grow ? small : large, grow ? large : small, 200, -6);
        const int trailed = zoom.run->Run();
        // The last outline alone needs six more frames to go.
        EXPECT_GE(trailed, plain + 5) << (grow ? "growing" : "shrinking");
        EXPECT_EQ(zoom.run->Listed(), 0);
        EXPECT_EQ(ScreenPixels(), before) << (grow ? "growing" : "shrinking");
    }
}

// A line width of 0, a rectangle of negative width and two equal rectangles each give 0 frames.
TEST_F(AnimationTest, ZoomRectDoesNothingWhenThereIsNothingToShow) {
    const Rect r = MakeRect(10, 10, 20, 20);
    EXPECT_EQ(ZoomRect(r, MakeRect(50, 50, 5, 5), 100, 0, 0), 0);
    EXPECT_EQ(ZoomRect(MakeRect(10, 10, -1, 20), r, 100, 2, 0), 0);
    EXPECT_EQ(ZoomRect(r, r, 100, 2, 0), 0);
}

TEST_F(AnimationTest, ZoomRectWithATrailKeepsSixOutlinesFromThenOn) {
    const std::vector<win::COLORREF> before = ScreenPixels();
    const win::DWORD start = win::GetTickCount();
    // The duration of 0 stands for kZoomDefaultDuration, which the tick check below relies on.
    EXPECT_GT(ZoomRect(MakeRect(150, 110, 8, 8), MakeRect(0, 0, 320, 240), 0, -16, 0), 0);
    EXPECT_GE(win::GetTickCount() - start, kZoomDefaultDuration);
    EXPECT_EQ(ScreenPixels(), before);
    EXPECT_EQ(ZoomOutlinesKept(), kZoomOutlinesKeptAfterTrail);
}

TEST_F(AnimationTest, TurnFrameDrawsOneOutlinePerStepAndErasesIt) {
    const std::vector<win::COLORREF> before = ScreenPixels();
    const win::DWORD start = win::GetTickCount();
    // The first turn of the process fixes the frame interval: 6 / (90 / 200) ms.
    const int frames = TurnFrame(MakeRect(100, 60, 80, 50), Point{150, 90}, 90, 200);
    EXPECT_EQ(TurnFrameInterval(), 13u);
    // Frames at 0, 14, ... 196 ms and the last one at 200 ms.
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(win::GetTickCount() - start, 200u);
    EXPECT_EQ(ScreenPixels(), before);

    EXPECT_GT(TurnFrame(MakeRect(20, 20, 60, 60), Point{70, 40}, -90, 0), 0);
    // The interval is not worked out again for a turn of another angle or duration. An earlier
    // turn at another speed in the same process would therefore change the numbers above.
    EXPECT_EQ(TurnFrameInterval(), 13u);
    EXPECT_EQ(ScreenPixels(), before);

    // A corner straight above the pivot, or no frame at all: nothing happens.
    EXPECT_EQ(TurnFrame(MakeRect(100, 60, 80, 50), Point{100, 150}, 90, 200), 0);
    EXPECT_EQ(TurnFrame(MakeRect(100, 60, -1, 50), Point{150, 90}, 90, 200), 0);
}

TEST_F(AnimationTest, SparkleOnTheCallingThreadRestoresTheWindow) {
    const win::HWND window = MakeWindow(40, 30, 200, 150);
    const std::vector<win::COLORREF> before = ScreenPixels();
    const win::DWORD start = win::GetTickCount();
    // A duration of 0 selects the default of 380 ms; the bound below comes to 356 in whole
    // numbers.
    EXPECT_EQ(Sparkle(window, 100, 70, 0, kSparkleOnCallingThread), 1);
    // The last of 16 frames is due at 15 / 16 of the 380 ms.
    EXPECT_GE(win::GetTickCount() - start, 380u * 15 / 16);
    EXPECT_EQ(ScreenPixels(), before);
    // Near the window's edge the burst is clipped and still restores.
    EXPECT_EQ(Sparkle(window, 2, 3, 100, kSparkleOnCallingThread), 1);
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(AnimationTest, BackgroundSparklesTakeThePauseLockOneAfterTheOther) {
    const win::HWND window = MakeWindow(40, 30, 200, 150);
    const std::vector<win::COLORREF> before = ScreenPixels();
    TestLock lock;
    PauseLock::Install(&lock);
    EXPECT_EQ(Sparkle(window, 60, 60, 200, 0), 1);
    // The second waits until the first one's thread lets the lock go.
    EXPECT_EQ(Sparkle(window, 120, 80, 200, kSparkleHurry), 1);
    // Both threads have to be finished before the lock is uninstalled, since they still use it.
    EXPECT_TRUE(WaitForSparkles(5000));
    PauseLock::Install(nullptr);
    EXPECT_EQ(lock.Takes(), 2);
    EXPECT_EQ(lock.Count(), 0);
    EXPECT_EQ(lock.Flags(), 0);
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(AnimationTest, ASparkleThatCouldNotTakeTheLockLeavesItAlone) {
    const win::HWND window = MakeWindow(40, 30, 200, 150);
    TestLock lock;
    PauseLock::Install(&lock);
    ASSERT_TRUE(lock.Take(0));  // a drag holds the lock for longer than the wait
    EXPECT_EQ(Sparkle(window, 60, 60, 100, 0), 1);
    EXPECT_TRUE(WaitForSparkles(5000));
    PauseLock::Install(nullptr);
    // The sparkle ran anyway but did not release what it never got.
    EXPECT_EQ(lock.Count(), 1);
    EXPECT_EQ(lock.Flags(), 0);
    lock.Release();
}

TEST_F(AnimationTest, AHurriedSparkleEndsEarlyForTheOneWaiting) {
    const win::HWND window = MakeWindow(40, 30, 200, 150);
    const std::vector<win::COLORREF> before = ScreenPixels();
    // Here time really has to pass, so the test installs this clock and measures with
    // steady_clock. The previous clock goes back only after the sparkles have ended.
    SleepingClock clock;
    win::ClockSource* previous = win::SetClockSource(&clock);
    TestLock lock;
    PauseLock::Install(&lock);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Sparkle(window, 60, 60, 20000, 0), 1);
    // Gives the first sparkle's thread time to take the lock, so that the second one finds it
    // held.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Sparkle(window, 120, 80, 50, kSparkleHurry), 1);
    EXPECT_TRUE(WaitForSparkles(5000));
    const auto took = std::chrono::steady_clock::now() - start;
    PauseLock::Install(nullptr);
    win::SetClockSource(previous);
    // The second one got the lock long before the first one's 20 s were up.
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    EXPECT_EQ(lock.Takes(), 2);
    EXPECT_EQ(lock.Count(), 0);
    EXPECT_EQ(lock.Flags(), 0);
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(AnimationTest, SparkleWithoutALockRunsAtOnce) {
    const win::HWND window = MakeWindow(0, 0, 100, 100);
    // A lock left installed by another test would make this one check the wrong path.
    ASSERT_EQ(PauseLock::Current(), nullptr);
    const std::vector<win::COLORREF> before = ScreenPixels();
    EXPECT_EQ(Sparkle(window, 50, 50, 50, 0), 1);
    // A wait of 0 ms leaves no time to finish, so the sparkle must already be over when the call
    // returns.
    EXPECT_TRUE(WaitForSparkles(0));
    EXPECT_EQ(ScreenPixels(), before);
}

struct Recorder : GlideTarget {
    void GlideMove(int x, int y) override {
        points.push_back(win::POINT{x, y});
        if (slowness > 0) win::Sleep(slowness);
    }
    std::vector<win::POINT> points;
    // Milliseconds that each move takes; 0 lets the schedule be checked to the tick.
    win::DWORD slowness = 0;
};

TEST_F(AnimationTest, GlideDeliversThePointsOfTheLineOnSchedule) {
    Recorder target;
    const win::DWORD start = win::GetTickCount();
    // The longer side of the line is 10, which makes 11 points with both ends. The last is due at
    // 10 / 11 of 110 ms, hence the 100 ms below.
    EXPECT_EQ(Glide(0, 0, 10, 5, target, 110, false), 11);
    ASSERT_EQ(target.points.size(), 11u);
    EXPECT_EQ(target.points.front().x, 0);
    EXPECT_EQ(target.points.back().x, 10);
    EXPECT_EQ(target.points.back().y, 5);
    // Point i is due at i / 11 of the duration.
    EXPECT_EQ(win::GetTickCount() - start, 100u);
}

TEST_F(AnimationTest, GlideSkipsLatePointsAndStillEndsAtTheEnd) {
    Recorder target;
    target.slowness = 30;
    // 100 points are due 1 ms apart but each move takes 30 ms, so most are skipped. The end point
    // must be delivered however late it is.
    const int moves = Glide(0, 0, 99, 0, target, 100, false);
    EXPECT_LT(moves, 10);
    EXPECT_EQ(target.points.back().x, 99);
}

TEST_F(AnimationTest, GlideWithInputWaitingJumpsToTheEnd) {
    screen_->PressKey('A');
    Recorder target;
    EXPECT_EQ(Glide(5, 5, 200, 100, target, 500, true), 1);
    ASSERT_EQ(target.points.size(), 1u);
    EXPECT_EQ(target.points[0].x, 200);
    EXPECT_EQ(target.points[0].y, 100);
    // Without stop-on-input the waiting key changes nothing.
    Recorder patient;
    EXPECT_EQ(Glide(0, 0, 3, 0, patient, 40, false), 4);
}

// Asking uses up the press, so the order of the calls matters: a second call gives false even with
// the button still down.
TEST_F(AnimationTest, ButtonsPressedWantsAFreshPressOfLeftOrRight) {
    EXPECT_FALSE(ButtonsPressed());
    screen_->MoveMouse(10, 10);
    screen_->PressButton(0);
    EXPECT_TRUE(ButtonsPressed());
    EXPECT_FALSE(ButtonsPressed());  // still down, but not pressed again
    screen_->ReleaseButton(0);
    EXPECT_FALSE(ButtonsPressed());
    screen_->PressButton(1);
    EXPECT_TRUE(ButtonsPressed());
    screen_->ReleaseButton(1);
    screen_->PressButton(2);  // the middle button does not count
    EXPECT_FALSE(ButtonsPressed());
}

}  // namespace

namespace {

class AnimationDepthTest : public AnimationTest, public ::testing::WithParamInterface<int> {
  protected:
    // Does not call AnimationTest::SetUp, which would start the screen without the depth under
    // test, and so repeats its other two steps. A step added there is needed here too.
    void SetUp() override {
        Start(GetParam());
        SetZoomOutlinesKept(kZoomOutlinesKept);
        PaintPattern();
    }
};

TEST_P(AnimationDepthTest, EveryAnimationLeavesTheScreenAsItWas) {
    const win::HWND window = MakeWindow(30, 20, 220, 160);
    // Painted again because the new window lies over the pattern from SetUp.
    PaintPattern();
    // Every animation is compared with this one snapshot, so the first message to appear names the
    // one that left something behind.
    const std::vector<win::COLORREF> before = ScreenPixels();
    EXPECT_GT(ZoomRect(MakeRect(100, 80, 10, 10), MakeRect(20, 20, 250, 180), 200, 3, 0), 0);
    EXPECT_EQ(ScreenPixels(), before) << "zoom";
    EXPECT_GT(ZoomRect(MakeRect(20, 20, 250, 180), MakeRect(100, 80, 10, 10), 200, -8, 0), 0);
    EXPECT_EQ(ScreenPixels(), before) << "zoom with a trail";
    EXPECT_GT(TurnFrame(MakeRect(100, 60, 80, 50), Point{150, 90}, -90, 200), 0);
    EXPECT_EQ(ScreenPixels(), before) << "turn";
    EXPECT_EQ(Sparkle(window, 100, 70, 0, kSparkleOnCallingThread), 1);
    EXPECT_EQ(ScreenPixels(), before) << "sparkle";
}

INSTANTIATE_TEST_SUITE_P(Depths, AnimationDepthTest, ::testing::Values(32, 16, 8, 4),
                         test_names::DepthName);

}  // namespace
