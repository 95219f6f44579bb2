// Tips: the bubble shows once the pointer has rested in the area for the
// display delay and not before; it hides when the pointer leaves, a key or a
// button is used, or the application is left; an empty text shows nothing;
// quick mode; the placement near each screen edge; the bubble's drawing.
#include <gtest/gtest.h>

#include <vector>

#include "framework_fixture.h"
#include "graphics/fills.h"
#include "platform/user/user.h"
#include "ui/bocadillo.h"
#include "ui/bubble_layout.h"
#include "ui/key_translator.h"
#include "ui/mouse_tracker.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;

constexpr int kScreenWidth = 640;
// A COLORREF holds blue, green and red from the high byte down, so this is a green that neither
// the bubble's white nor its black can be mistaken for.
constexpr win::COLORREF kGround = 0x00C000;
// The delay and the timer's period: the first tick after the delay shows the bubble.
constexpr win::DWORD kShowTime = 2 * cBocadillo::kTick + 10;

// The main window: green, records the tip states it is told.
class MainWindow : public Window {
  public:
    std::vector<int> tipStates;
    std::vector<win::POINT> presses;

  protected:
    void HandleEvent(Event& event) override {
        // Only noted here; the event still goes on to the base class.
        if (auto* state = As<TipStateEvent>(event)) tipStates.push_back(state->shown);
        Window::HandleEvent(event);
    }
    void OnPaint(PaintEvent& event) override {
        FillColour(*event.dc, kGround);
        event.SetHandled();
    }
    void OnMouse(MouseEvent& event) override {
        if (event.action == kMousePressLeft) presses.push_back(win::POINT{event.x, event.y});
        event.SetHandled();
    }
    void OnKey(KeyEvent& event) override { event.SetHandled(); }
};

class BocadilloTest : public FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The tracker and the translator are shared objects that outlive a test, so fresh ones
        // replace whatever the previous test left in them.
        SharedMouseTracker() = MouseTracker{};
        SharedKeyTranslator() = KeyTranslator{};
        main_ = new MainWindow;
        // A popup at 0,0 without a border has client coordinates equal to screen coordinates,
        // which lets the click test compare the two directly.
        const Rect all{0, 0, 640, 480};
        main_->Create(0, win::WS_POPUP | win::WS_VISIBLE, 0, &all);
        app_->SetMainWindow(main_);
        win::PumpMessages();
    }
    void TearDown() override {
        // The application lets go of the main window before the base fixture tears things down.
        app_->SetMainWindow(nullptr);
        FrameworkFixture::TearDown();
    }
    // Lets time pass in steps of one tick, the timer messages delivered.
    void Wait(win::DWORD milliseconds) {
        // The queue is emptied after every 10 ms, so a timer message is handled close to the time
        // it falls due. A duration that is no multiple of 10 is rounded up: 25 takes three steps.
        for (win::DWORD t = 0; t < milliseconds; t += 10) {
            screen_->AdvanceClock(10);
            win::PumpMessages();
        }
    }
    bool Shown() const {
        cBocadillo* tip = ExistingTipWindow();
        // The tip object can exist while hidden, so its existence is not enough: its own state and
        // the system's must both say visible.
        return tip != nullptr && tip->Visible() && win::IsWindowVisible(tip->SystemWindow()) != 0;
    }
    // The pointer rests in the area; the tip is armed.
    void RestIn(const Rect& area, const char* text = "Turn the piece") {
        // The move is delivered before the tip is armed, so that it cannot count as movement after
        // arming. For area_ the pointer comes to 230,215.
        screen_->MoveMouse(area.x + area.width / 2, area.y + area.height / 2);
        win::PumpMessages();
        ShowTipText(&area, text, 7);
    }

    MainWindow* main_ = nullptr;
    const Rect area_{200, 200, 60, 30};
};

TEST_F(BocadilloTest, ShowsAfterTheDelayAndNotBefore) {
    RestIn(area_);
    // Stops 60 ms short of the delay; the 300 ms that follow end 240 ms past it, leaving time for
    // the timer to tick.
    Wait(cBocadillo::kDelay - 60);
    EXPECT_FALSE(Shown());
    Wait(300);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(main_->tipStates, std::vector<int>{1});
    EXPECT_EQ(ExistingTipWindow()->Id(), 7);
}

TEST_F(BocadilloTest, MovingInsideTheAreaStartsTheDelayAgain) {
    RestIn(area_);
    Wait(200);
    // From 230,215 to 205,205, still inside the area. The same text is then offered again, as a
    // window would do on a mouse move.
    screen_->MoveMouse(area_.x + 5, area_.y + 5);
    win::PumpMessages();
    ShowTipText(&area_, "Turn the piece", 7);
    Wait(200);
    // 400 ms have passed since the first arming but only 200 since the move. The last wait brings
    // the second count to 400, and the tip shows.
    EXPECT_FALSE(Shown());
    Wait(200);
    EXPECT_TRUE(Shown());
}

TEST_F(BocadilloTest, AnEmptyTextShowsNothing) {
    RestIn(area_, "");
    Wait(1000);
    EXPECT_FALSE(Shown());
}

// All but kWithdraw arrive as user input or a loss of focus; kWithdraw is the program calling
// HideTip itself.
enum class Input { kLeave, kKey, kLeftButton, kRightButton, kDeactivate, kWithdraw };

struct HideCase {
    const char* name;
    Input input;
};

// GoogleTest finds this by argument type and prints the name in failures instead of the raw bytes
// of the struct.
void PrintTo(const HideCase& c, std::ostream* os) {
    *os << c.name;
}

// BocadilloTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BocadilloHideTest : public BocadilloTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(BocadilloHideTest, HidesOnInput) {
    RestIn(area_);
    Wait(kShowTime);
    ASSERT_TRUE(Shown());
    switch (GetParam().input) {
        case Input::kLeave:
            screen_->MoveMouse(area_.x - 20, area_.y);
            break;
        case Input::kKey:
            screen_->TypeKey('A');
            break;
        case Input::kLeftButton:
            screen_->PressButton(0);
            break;
        case Input::kRightButton:
            screen_->PressButton(1);
            break;
        case Input::kDeactivate:
            screen_->SetScreenFocus(false);
            break;
        case Input::kWithdraw:
            HideTip();
            break;
    }
    // Delivers the queued input and gives the timer time to run, since a hide may come with
    // either.
    Wait(300);
    EXPECT_FALSE(Shown());
    // One show and one hide: a repeated notice for the same change would fail here.
    EXPECT_EQ(main_->tipStates, (std::vector<int>{1, 0}));
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BocadilloHideTest,
                         ::testing::Values(HideCase{"pointer_leaves", Input::kLeave},
                                           HideCase{"key", Input::kKey},
                                           HideCase{"left_button", Input::kLeftButton},
                                           HideCase{"right_button", Input::kRightButton},
                                           HideCase{"application_left", Input::kDeactivate},
                                           HideCase{"withdrawn", Input::kWithdraw}),
                         [](const ::testing::TestParamInfo<HideCase>& p) { return p.param.name; });

TEST_F(BocadilloTest, QuickModeShowsAtOnceAndTheGracePeriodKeepsIt) {
    // The first number is the shortened delay and the second the grace period, both in ms: 30 ms
    // are enough to show the tip, and only a HideTip after more than 500 takes effect.
    SetTipQuickMode(20, 500);
    RestIn(area_);
    Wait(30);
    ASSERT_TRUE(Shown());
    HideTip();  // within the grace period: stays
    EXPECT_TRUE(Shown());
    // The clock moves without pumping, so no timer message can hide the tip before the second
    // HideTip does.
    screen_->AdvanceClock(600);
    HideTip();
    EXPECT_FALSE(Shown());
    // Hiding ended quick mode: the next tip waits the normal delay.
    RestIn(area_);
    Wait(100);
    EXPECT_FALSE(Shown());
}

TEST_F(BocadilloTest, TipsSwitchedOffArmNothing) {
    SetTipsEnabled(false);
    RestIn(area_);
    Wait(1000);
    // The switch is not part of the fixture, so it is turned back on here or later tests would
    // start with tips off.
    SetTipsEnabled(true);
    EXPECT_FALSE(Shown());
}

TEST_F(BocadilloTest, DrawsAWhiteBubbleOutlinedInBlackPointingAtTheArea) {
    RestIn(area_);
    Wait(kShowTime);
    ASSERT_TRUE(Shown());
    const Rect w = ExistingTipWindow()->GetRect(Window::kWindowOnScreen);
    EXPECT_LE(w.y + w.height, area_.y);  // above the area, which has room there
    const int midX = w.x + w.width / 2;
    // Down the middle of the bubble: ground, outline, white, ...
    std::vector<win::COLORREF> column;
    // Five pixels from one row above the window: index 0 is still the ground, 1 the window's top
    // row with the outline, 3 the white inside.
    for (int y = w.y - 1; y < w.y + 4; ++y)
        column.push_back(screen_->ScreenPixel(midX, y));
    EXPECT_EQ(column.front(), kGround);
    EXPECT_EQ(column[1], 0x000000u);
    EXPECT_EQ(column[3], 0xFFFFFFu);
    // The pointer's end touches the area's top edge.
    const int tipX = area_.x + std::min(area_.width / 2, 40);
    EXPECT_EQ(screen_->ScreenPixel(tipX, area_.y - 1), 0x000000u);
}

TEST_F(BocadilloTest, AClickOnTheBubbleReachesTheWindowUnderneath) {
    RestIn(area_);
    Wait(kShowTime);
    ASSERT_TRUE(Shown());
    const Rect w = ExistingTipWindow()->GetRect(Window::kWindowOnScreen);
    const int x = w.x + w.width / 2;
    // Ten rows down is within the bubble's body, so the press lands on the tip and must still
    // reach the main window at the same place.
    const int y = w.y + 10;
    screen_->Click(x, y);
    win::PumpMessages();
    EXPECT_FALSE(Shown());
    ASSERT_EQ(main_->presses.size(), 1u);
    EXPECT_EQ(main_->presses[0].x, x);
    EXPECT_EQ(main_->presses[0].y, y);
}

// Placement by the screen edge the area lies at, with the random parts at
// both ends of their ranges.
struct EdgeCase {
    const char* name;
    Rect area;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class BubblePlacementTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BubblePlacementTest, StaysOnTheScreenBesideTheArea) {
    const Rect& area = GetParam().area;
    constexpr int kWidth = 120;
    constexpr int kHeight = 50;
    // The lowest and highest chance values, the highest on both sides, so that a placement between
    // them is bracketed.
    for (const BubbleChance& chance : {BubbleChance{0, 0, false, 0}, BubbleChance{14, 19, true, 19},
                                       BubbleChance{14, 19, false, 19}}) {
        const BubblePlacement p = PlaceBubble(area, kWidth, kHeight, kScreenWidth, chance);
        SCOPED_TRACE(chance.right);
        EXPECT_GE(p.window.x, 0);
        EXPECT_LE(p.window.x + p.window.width, kScreenWidth);
        EXPECT_GE(p.window.y, 0);
        EXPECT_EQ(p.window.width, kWidth);
        EXPECT_EQ(p.window.height, kHeight + 20 + chance.gap);
        // The window always touches the area. Below it, the tip is in the window's first row and
        // the body fills the last kHeight rows; above it, the two are mirrored. The tip is given
        // in window coordinates.
        if (p.below) {
            EXPECT_EQ(p.window.y, area.y + area.height);
            EXPECT_EQ(p.tip.y, 0);
            EXPECT_EQ(p.body.y, p.window.height - kHeight);
        } else {
            EXPECT_EQ(p.window.y + p.window.height, area.y);
            EXPECT_EQ(p.tip.y, p.window.height - 1);
            EXPECT_EQ(p.body.y, 0);
        }
        EXPECT_GE(p.tip.x, 0);
        EXPECT_LT(p.tip.x, kWidth);
    }
}

// Only the top area, at y 2, lacks room above. The left and right areas touch the screen's sides,
// so a centred bubble 120 wide would stick out there and has to be moved in.
INSTANTIATE_TEST_SUITE_P(Edges, BubblePlacementTest,
                         ::testing::Values(EdgeCase{"top", Rect{300, 2, 40, 20}},
                                           EdgeCase{"bottom", Rect{300, 450, 40, 28}},
                                           EdgeCase{"left", Rect{0, 240, 30, 20}},
                                           EdgeCase{"right", Rect{620, 240, 20, 20}}),
                         [](const ::testing::TestParamInfo<EdgeCase>& p) { return p.param.name; });

TEST(BubblePlacement, BelowOnlyWhenTheBubbleDoesNotFitAbove) {
    const BubbleChance none{0, 0, true, 0};
    // For a body 50 high the limit lies between 64 and 65. A first chance value of 14 raises it,
    // so even an area at 78 gets its bubble below.
    EXPECT_TRUE(PlaceBubble(Rect{300, 64, 40, 20}, 100, 50, kScreenWidth, none).below);
    EXPECT_FALSE(PlaceBubble(Rect{300, 65, 40, 20}, 100, 50, kScreenWidth, none).below);
    const BubbleChance lifted{14, 0, true, 0};
    EXPECT_TRUE(PlaceBubble(Rect{300, 78, 40, 20}, 100, 50, kScreenWidth, lifted).below);
}

TEST(BubblePlacement, ShiftedAsideFromTheAreasCentre) {
    const Rect area{300, 200, 40, 20};
    // The area's centre, 320, less half the bubble's width gives 270. To the right the shift is
    // 12, giving 282; to the left 12 and the chance value 19 add up to 31, giving 239.
    const int centred = 300 + 20 - 50;
    EXPECT_EQ(PlaceBubble(area, 100, 50, kScreenWidth, {0, 0, true, 0}).window.x, centred + 12);
    EXPECT_EQ(PlaceBubble(area, 100, 50, kScreenWidth, {0, 0, false, 19}).window.x, centred - 31);
}

TEST(BubbleSize, GrowsByAQuarterWithRoomForTheLettersAndHasAMinimum) {
    int w = 0;
    int h = 0;
    BubbleSize(100, 20, 10, w, h);
    EXPECT_EQ(w, 125);
    EXPECT_EQ(h, 50);
    // A quarter more than 10 is only about 12, so the 54 and 45 expected here come from the
    // minimum.
    BubbleSize(10, 5, 4, w, h);
    EXPECT_EQ(w, 54);
    EXPECT_EQ(h, 45);
}

TEST(BubbleSize, TheTrialJustWiderThanTheRatioWins) {
    const int widths[] = {400, 200, 100, 50};
    const int heights[] = {13, 26, 39, 80};
    // Width over height is about 30.8, 7.7, 2.56 and 0.63; the last is below the ratio and so out
    // of the running.
    EXPECT_EQ(BestTrial(widths, heights, 4), 2);  // 2.56 is nearest above 2.2
    const int narrow[] = {20, 10};
    const int tall[] = {13, 26};
    // The ratios are about 1.54 and 0.38, none above 2.2, so no trial is chosen.
    EXPECT_EQ(BestTrial(narrow, tall, 2), -1);
}

}  // namespace
