// The context menu: chosen by press-drag-release, by a click and a second
// click, by keys (arrows wrapping over a separator, Home, End, an item's
// letter, Enter); closed by Escape, by a key that it passes to its window,
// and by a click outside that then reaches the window underneath; its frame,
// shadow and highlight on the screen; the texts of the menu now open.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework_fixture.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "platform/user/user.h"
#include "ui/bocadillo.h"
#include "ui/framework_resources.h"
#include "ui/info_ctl.h"
#include "ui/key_translator.h"
#include "ui/mouse_tracker.h"
#include "ui/xpop_menu.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;

constexpr int kApple = 1001;
constexpr int kBanana = 1002;
constexpr int kCherry = 1003;
constexpr win::COLORREF kTable = 0xFFFFFF;

// A white window that opens its menu on a right press and records what it
// is told: commands, keys, presses and the popup states.
class TableWindow : public Window {
  public:
    using Window::FillMenu;
    // Makes a visible popup window with no parent and pumps once, so that the messages its
    // creation queued are gone before a test plays input.
    win::HWND Make(Rect rect) {
        const win::HWND hwnd = Create(0, win::WS_POPUP | win::WS_VISIBLE, 0, &rect);
        win::PumpMessages();
        return hwnd;
    }
    // Id 0 makes the separator, which takes an index of its own: Apple is 0, Banana 1, the
    // separator 2 and Cherry 3. Commands from more therefore start at index 4.
    void FillMenu(XPopMenu& menu, int /*level*/) override {
        menu.AddItem(kApple);
        menu.AddItem(kBanana);
        menu.AddItem(0);
        menu.AddItem(kCherry);
        for (int command : more)
            menu.AddItem(command);
    }

    std::vector<int> commands;
    std::vector<std::uint32_t> keys;
    std::vector<int> popupStates;
    std::vector<int> presses;
    int disabled = 0;       // the command described as disabled
    std::vector<int> more;  // commands added after the fruit

  protected:
    // A popup state is only noted and still goes on to the base handler. The two describe events
    // are answered here and stop: the first gives the menu its caption, shortcut and disabled
    // flag, the second the tip text.
    void HandleEvent(Event& event) override {
        if (auto* state = As<PopupStateEvent>(event)) popupStates.push_back(state->state);
        if (auto* describe = As<DescribeCtlEvent>(event)) {
            static const char* const kNames[] = {"Apple", "Banana", "Cherry"};
            const int id = describe->info->id;
            // The range check guards the three-entry array, since commands from more are described
            // here too. Id 1002 gives index 1, Banana; an id outside the range keeps the caption
            // it came with.
            if (id >= kApple && id <= kCherry) describe->info->caption = kNames[id - kApple];
            if (id == kBanana) describe->info->shortcut = "Ctrl+B";
            if (id == disabled) describe->info->disabled = true;
            event.SetHandled();
            return;
        }
        if (auto* tip = As<DescribeTipEvent>(event)) {
            if (tip->id == kBanana) tip->text = "Peel it first";
            event.SetHandled();
            return;
        }
        Window::HandleEvent(event);
    }
    void OnPaint(PaintEvent& event) override {
        FillColour(*event.dc, kTable);
        event.SetHandled();
    }
    void OnCommand(CommandEvent& event) override {
        commands.push_back(event.id);
        event.SetHandled();
    }
    void OnKey(KeyEvent& event) override {
        // Other kinds of key event are marked handled but not recorded, so the list holds presses
        // alone.
        if (event.kind == kKeyPress) keys.push_back(event.virtualKey);
        event.SetHandled();
    }
    void OnMouse(MouseEvent& event) override {
        if (event.action == kMousePressRight) {
            // The window is both the handler that fills the menu and the window it opens for; the
            // test with the empty handler passes two different objects.
            OpenContextMenu(this, this, event.x, event.y);
        } else if (event.action == kMousePressLeft) {
            // Packs the point into one number: a press at (30, 350) is stored as 30350. The
            // packing is unambiguous while y stays from 0 to 999.
            presses.push_back(event.x * 1000 + event.y);
        }
        event.SetHandled();
    }
};

class XPopMenuTest : public FrameworkFixture {
  protected:
    // The mouse tracker and the key translator are shared objects that outlive a test, so both are
    // replaced with fresh ones before the table exists; otherwise a button or key state could
    // carry over. The table covers the screen from (0, 0) to (400, 400).
    void SetUp() override {
        FrameworkFixture::SetUp();
        SharedMouseTracker() = MouseTracker{};
        SharedKeyTranslator() = KeyTranslator{};
        table_ = new TableWindow;
        table_->Make(Rect{0, 0, 400, 400});
        // While the menu runs, each idle turn with nothing queued plays the
        // next step; a menu still open when the steps are done is a fault.
        app_->SetIdleRoutine([this] {
            win::MSG msg{};
            // PM_NOREMOVE leaves the message for the loop that is running. A step thus waits until
            // the input made by the step before it has been taken from the queue.
            if (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE)) return;
            if (!steps_.empty()) {
                // The step leaves the deque before it runs, so a nested idle turn inside it cannot
                // play it a second time, and it may add further steps.
                auto step = std::move(steps_.front());
                steps_.pop_front();
                step();
            } else if (XPopMenu* menu = OpenMenu()) {
                ADD_FAILURE() << "the menu stayed open";
                menu->Close();
            }
        });
    }
    // Steps play in the order they were added, one per quiet idle turn. They must be added before
    // the input that opens the menu.
    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // The centre of item index of the open menu, on the screen.
    static win::POINT ItemCentre(int index) {
        // Needs an open menu, since the pointer is used unchecked. The index counts the separator,
        // so Cherry is 3. The item's rectangle is relative to the menu window, hence the
        // conversion: an item at (2, 20) sized 80 by 16 has its centre at (42, 28) before it.
        XPopMenu* menu = OpenMenu();
        const Rect r = menu->ItemRect(index);
        win::POINT p{r.x + r.width / 2, r.y + r.height / 2};
        win::ClientToScreen(menu->SystemWindow(), &p);
        return p;
    }
    // Opens the menu with a right click at (x, y) and runs the steps.
    void RightClickAndRun(int x, int y) {
        // Button 1 is the right one, the button on which the table opens its menu. Steps may
        // capture a test's locals by reference because they are played before this returns.
        screen_->Click(x, y, 1);
        win::PumpMessages();
    }
    void TypeAll(const std::vector<win::UINT>& keys) {
        for (win::UINT vk : keys)
            screen_->TypeKey(vk);
    }

    TableWindow* table_ = nullptr;
    std::deque<std::function<void()>> steps_;
};

TEST_F(XPopMenuTest, PressDragReleaseChoosesInOneGesture) {
    screen_->MoveMouse(100, 100);
    // The button stays down here; only the step lets it go, over Banana, so that press, drag and
    // release form one gesture.
    screen_->PressButton(1);
    Then([this] {
        const win::POINT p = ItemCentre(1);
        screen_->MoveMouse(p.x - 10, p.y);
        screen_->MoveMouse(p.x, p.y);
        screen_->ReleaseButton(1);
    });
    win::PumpMessages();
    EXPECT_EQ(table_->commands, std::vector<int>{kBanana});
    // State 1 is sent on opening and 0 on closing, once each.
    EXPECT_EQ(table_->popupStates, (std::vector<int>{1, 0}));
    EXPECT_EQ(OpenMenu(), nullptr);
    // A closed menu must not keep the mouse capture, or later input would still go to it.
    EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(XPopMenuTest, ReleaseWhereItOpenedLeavesItOpenAndASecondClickChooses) {
    bool openAfterRelease = false;
    Then([&] {
        // By this step the opening click has been released at the point where it was pressed. The
        // flag would stay false if that release had closed the menu.
        openAfterRelease = OpenMenu() != nullptr;
        const win::POINT p = ItemCentre(0);
        screen_->MoveMouse(p.x, p.y);
        screen_->PressButton(1);
        screen_->ReleaseButton(1);
    });
    RightClickAndRun(100, 100);
    EXPECT_TRUE(openAfterRelease);
    EXPECT_EQ(table_->commands, std::vector<int>{kApple});
}

// One row of the key table: the keys typed into the open menu and the commands the table must then
// have received. An empty command list means that the menu closes with nothing chosen.
struct KeyCase {
    const char* name;
    std::vector<win::UINT> keys;
    std::vector<int> commands;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class XPopMenuKeyTest : public XPopMenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(XPopMenuKeyTest, KeysChooseOrClose) {
    const KeyCase& c = GetParam();
    Then([&] { TypeAll(c.keys); });
    RightClickAndRun(100, 100);
    EXPECT_EQ(table_->commands, c.commands);
    EXPECT_EQ(OpenMenu(), nullptr);
    // Keys that steer the menu are used up by it; none may arrive at the table as well.
    EXPECT_TRUE(table_->keys.empty());
}

// The menu opens with no highlight, so the first Down lands on Apple, the second on Banana and the
// third passes the separator to Cherry. Up from no highlight goes to Cherry. Enter without a
// highlight leaves the menu open, which is why that case needs Escape as well. The names become
// part of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, XPopMenuKeyTest,
    ::testing::Values(
        KeyCase{"down_twice", {win::VK_DOWN, win::VK_DOWN, win::VK_RETURN}, {kBanana}},
        KeyCase{"down_skips_the_separator",
                {win::VK_DOWN, win::VK_DOWN, win::VK_DOWN, win::VK_RETURN},
                {kCherry}},
        KeyCase{"up_wraps_to_the_last", {win::VK_UP, win::VK_RETURN}, {kCherry}},
        KeyCase{"down_wraps_to_the_first", {win::VK_END, win::VK_DOWN, win::VK_RETURN}, {kApple}},
        KeyCase{"home", {win::VK_END, win::VK_HOME, win::VK_RETURN}, {kApple}},
        KeyCase{"end_then_up", {win::VK_END, win::VK_UP, win::VK_RETURN}, {kBanana}},
        KeyCase{"letter", {'C'}, {kCherry}},
        KeyCase{"enter_without_highlight_then_escape", {win::VK_RETURN, win::VK_ESCAPE}, {}},
        KeyCase{"escape", {win::VK_DOWN, win::VK_ESCAPE}, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return param.param.name; });

TEST_F(XPopMenuTest, AnotherKeyClosesTheMenuAndReachesTheWindow) {
    // No caption starts with Z, so the key is not an item's letter: the menu closes without a
    // command and hands the key on.
    Then([this] { screen_->TypeKey('Z'); });
    RightClickAndRun(100, 100);
    app_->Idle();  // the key was posted
    EXPECT_TRUE(table_->commands.empty());
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(table_->keys, std::vector<std::uint32_t>{'Z'});
}

TEST_F(XPopMenuTest, ALoneAltTapClosesTheMenu) {
    // VK_MENU is the Alt key. Tapped alone it ends the menu just as Escape does, with no command
    // and one closing state.
    Then([this] { screen_->TypeKey(win::VK_MENU); });
    RightClickAndRun(100, 100);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_TRUE(table_->commands.empty());
    EXPECT_EQ(table_->popupStates, (std::vector<int>{1, 0}));
}

TEST_F(XPopMenuTest, ClickOutsideClosesAndReachesTheWindowUnderneath) {
    // The point lies inside the table but well away from the menu, which opens to the right of
    // (100, 100).
    Then([this] { screen_->Click(30, 350); });
    RightClickAndRun(100, 100);
    // Pumps once more so that a press still queued after the menu has closed gets to the table
    // before the checks.
    win::PumpMessages();
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_TRUE(table_->commands.empty());
    EXPECT_EQ(table_->presses, std::vector<int>{30 * 1000 + 350});
    EXPECT_EQ(table_->popupStates, (std::vector<int>{1, 0}));
}

TEST_F(XPopMenuTest, OpenMenuItemTextsAreTheCaptionsInOrder) {
    // An empty optional means that no menu is open, which differs from a menu with no texts. The
    // texts have to be taken while the menu runs, so a step stores them here.
    std::optional<std::vector<std::string>> during;
    Then([&] {
        during = OpenMenuItemTexts();
        screen_->TypeKey(win::VK_ESCAPE);
    });
    EXPECT_EQ(OpenMenuItemTexts(), std::nullopt);
    RightClickAndRun(100, 100);
    ASSERT_TRUE(during.has_value());
    // Four items give three texts: the separator adds none.
    EXPECT_EQ(*during, (std::vector<std::string>{"Apple", "Banana", "Cherry"}));
    EXPECT_EQ(OpenMenuItemTexts(), std::nullopt);
}

TEST_F(XPopMenuTest, OpensRightOfThePointAndLeftOfItNearTheRightEdge) {
    Rect nearLeft{};
    Rect nearRight{};
    Then([&] {
        // The rectangle is in screen coordinates, like the point of the click, and has to be read
        // before Escape ends the menu.
        nearLeft = OpenMenu()->GetRect(Window::kWindowOnScreen);
        screen_->TypeKey(win::VK_ESCAPE);
    });
    RightClickAndRun(100, 100);
    table_->MovePos(240, 0);
    win::PumpMessages();
    Then([&] {
        nearRight = OpenMenu()->GetRect(Window::kWindowOnScreen);
        screen_->TypeKey(win::VK_ESCAPE);
    });
    RightClickAndRun(630, 470);
    EXPECT_GT(nearLeft.x, 100);
    EXPECT_LT(nearRight.x + nearRight.width, 630);
    EXPECT_LE(nearRight.y + nearRight.height, 480);  // moved up to fit
    EXPECT_GE(nearRight.y, 0);
}

TEST_F(XPopMenuTest, DrawsTheFrameTheShadowAndTheHighlight) {
    struct Seen {
        win::COLORREF frame, face, highlighted, plain, shadow, beyondShadow;
    } seen{};
    // The key has a step to itself, so the menu has taken it from the queue and can show the
    // highlight before the next step reads pixels.
    Then([this] { screen_->TypeKey(win::VK_DOWN); });
    Then([&] {
        XPopMenu* menu = OpenMenu();
        const Rect w = menu->GetRect(Window::kWindowOnScreen);
        const Rect first = menu->ItemRect(0);
        const Rect second = menu->ItemRect(1);
        // Points inside the items, right of their captions.
        auto inside = [&](const Rect& r) {
            win::POINT p{r.x + r.width - 3, r.y + 3};
            win::ClientToScreen(menu->SystemWindow(), &p);
            return screen_->ScreenPixel(p.x, p.y);
        };
        seen.frame = screen_->ScreenPixel(w.x, w.y);
        seen.face = screen_->ScreenPixel(w.x + 2, w.y + w.height / 2 + 1);
        seen.highlighted = inside(first);
        seen.plain = inside(second);
        // The window is wider than the visible menu by the margin kept for the shadow. This is the
        // first column right of the body, where the shadow begins; kShadow columns further on it
        // has ended.
        const int bodyRight = w.x + w.width - XPopMenu::kShadowMargin;
        seen.shadow = screen_->ScreenPixel(bodyRight, w.y + w.height / 2);
        seen.beyondShadow = screen_->ScreenPixel(bodyRight + XPopMenu::kShadow, w.y + w.height / 2);
        screen_->TypeKey(win::VK_ESCAPE);
    });
    RightClickAndRun(100, 100);
    // Keeps the three colour bytes, so that the value can be compared with a pixel read from the
    // screen.
    const win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE) & 0xFFFFFF;
    EXPECT_EQ(seen.frame, 0x000000u);
    EXPECT_EQ(seen.highlighted, 0x808080u);
    EXPECT_EQ(seen.plain, face);
    // The soft shadow darkens the white table under it; beyond it the table shows.
    EXPECT_LT(seen.shadow & 0xFF, 0x80u);
    // The low byte is red and the next one green; equal values mean that the shadow adds no tint
    // between them.
    EXPECT_EQ(seen.shadow & 0xFF, (seen.shadow >> 8) & 0xFF);
    EXPECT_EQ(seen.beyondShadow, kTable);
}

TEST_F(XPopMenuTest, ADisabledItemIsNotChosen) {
    table_->disabled = kBanana;
    // The same keys choose Banana in the down_twice case. With Banana disabled, Enter must do
    // nothing and leave the menu open, as the next step checks.
    Then([this] { TypeAll({win::VK_DOWN, win::VK_DOWN, win::VK_RETURN}); });
    Then([this] {
        EXPECT_NE(OpenMenu(), nullptr);
        screen_->TypeKey(win::VK_ESCAPE);
    });
    RightClickAndRun(100, 100);
    EXPECT_TRUE(table_->commands.empty());
}

TEST_F(XPopMenuTest, RestingOnAnItemShowsItsTipFromItsOwner) {
    bool shown = false;
    std::string text;
    // Moving, waiting and looking are three steps because the menu must take in the move before
    // the clock runs, and the timer must be served before the tip is looked at. The clock goes one
    // tick past the delay.
    Then([this] {
        const win::POINT p = ItemCentre(1);
        screen_->MoveMouse(p.x, p.y);
    });
    Then([this] { screen_->AdvanceClock(cBocadillo::kDelay + cBocadillo::kTick); });
    Then([&] {
        cBocadillo* tip = ExistingTipWindow();
        shown = tip != nullptr && tip->Visible();
        // The text is copied, as the tip window's own may change once the menu ends.
        if (tip != nullptr) text = tip->TipText().c_str();
        screen_->TypeKey(win::VK_ESCAPE);
    });
    RightClickAndRun(100, 100);
    EXPECT_TRUE(shown);
    EXPECT_EQ(text, "Peel it first");
    EXPECT_FALSE(ExistingTipWindow()->Visible());  // the menu's end took it away
}

TEST_F(XPopMenuTest, HelpHasItsDefaultGlyphFromTheSmallStripAndCancelNone) {
    table_->more = {kCommandHelp, kCommandCancel};
    const MenuItem* help = nullptr;
    const MenuItem* cancel = nullptr;
    int width = 0;
    Then([&] {
        // Index 4 is the first item after the fruit and their separator, index 5 the second.
        help = OpenMenu()->Items()[4].get();
        cancel = OpenMenu()->Items()[5].get();
        EXPECT_TRUE(help->HasGlyph());
        // The glyph is the cell at index 8 of the strip, taken one pixel narrower than the
        // distance between cells.
        EXPECT_EQ(help->glyph,
                  (Rect{8 * kSmallGlyphWidth, 0, kSmallGlyphWidth - 1, kSmallGlyphHeight}));
        EXPECT_FALSE(cancel->HasGlyph());
        width = OpenMenu()->MenuWidth();
        screen_->TypeKey(win::VK_ESCAPE);
    });
    RightClickAndRun(100, 100);
    // The pointer is only compared with null, never followed, because its menu has ended; it shows
    // that the step ran.
    EXPECT_NE(help, nullptr);
    EXPECT_GT(width, kSmallGlyphWidth + 8 + 12);
}

TEST_F(XPopMenuTest, AMenuWithoutItemsDoesNotOpen) {
    class Empty : public Object {};
    Empty handler;
    // The handler adds no items, so no menu may start: no popup state reaches the table and no
    // error is reported. No steps are queued for the same reason.
    OpenContextMenu(&handler, table_, 50, 50);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_TRUE(table_->popupStates.empty());
    EXPECT_EQ(errors_->Count(), 0);
}

}  // namespace
