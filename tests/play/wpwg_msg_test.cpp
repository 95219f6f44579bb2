// The puzzle's message: shown only at its moment and without its first character,
// modally, while the clock is paused and the pause lock held; ruled like
// notepaper, limited to 640 x 480 pixels of text, and closed by its button, a
// click or the close commands.
#include "play/wpwg_msg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "puzzle/puzzle.h"
#include "side_window_fixture.h"
#include "ui/info_ctl.h"

using namespace pw::play;

namespace {

using play_test::Bluish;
using play_test::Greenish;
using play_test::SideWindowFixture;

// Drives the puzzle's message window in a test session and judges it by its state, the pixels on
// the screen and how it closes. The first test goes through the modal ShowPuzzleMessage, so an
// idle routine has to find the open window, record what it sees and click it before the call can
// return. CountingLock stands in for the installed pause lock there, and its count must come back
// to zero. The other tests construct the window directly, measure or operate it, and end it with
// Destroy or through one of its own ways of closing.
struct CountingLock : PauseLock {
    int held = 0;
    bool Take(win::DWORD) override {
        ++held;
        return true;
    }
    void Release() override { --held; }
};

class WPWGMsgTest : public SideWindowFixture {
  protected:
    // The class name is tested before the static_cast, which checks nothing itself. Null means
    // that no message window is open, which the tests also use as proof that one has closed.
    WPWGMsg* OpenMessage() const {
        for (Window* w : app_->Windows()) {
            if (w->IsA("WPWGMsg", true)) return static_cast<WPWGMsg*>(w);
        }
        return nullptr;
    }
    Rect OnScreen(const Window& w) const { return w.GetRect(Window::kWindowOnScreen); }
};

// What the modal run saw.
struct Seen {
    std::string message;
    bool clockPaused = false;
    int lockHeld = 0;
};

// The gift's first character picks the moment: "0" goes with afterSolving false, "1" with true. A
// digit with nothing after it, an empty gift and the digit "2" show no window at either moment
// tried here.
TEST_F(WPWGMsgTest, ShowsOnlyTheMessageOfItsMomentWithoutTheFirstCharacter) {
    const struct {
        const char* gift;
        bool afterSolving;
        // No value means that the call returns false and that the idle routine never finds a
        // window.
        std::optional<std::string> shown;
    } cases[] = {
        {"0Welcome to the lake", false, "Welcome to the lake"},
        {"0Welcome to the lake", true, std::nullopt},
        {"1Well done!", true, "Well done!"},
        {"1Well done!", false, std::nullopt},
        {"0", false, std::nullopt},
        {"1", true, std::nullopt},
        {"", false, std::nullopt},
        {"2Later", false, std::nullopt},
    };
    Puzzle puzzle;
    puzzle.pieces.resize(20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift);
        ScoreKeeper keeper;
        keeper.Start(puzzle);
        CountingLock lock;
        // Install hands back the lock it replaces. That one is put back after the call, because
        // the counting lock is a local of this pass and must not stay installed beyond it.
        PauseLock* previous = PauseLock::Install(&lock);
        std::optional<Seen> seen;
        // The routine holds references to locals of this pass, so it is cleared as soon as the
        // call returns.
        app_->SetIdleRoutine([&] {
            WPWGMsg* open = OpenMessage();
            // Once seen is filled the routine does nothing more, so a further idle call neither
            // overwrites the record nor clicks a second time.
            if (open == nullptr || seen) return;
            // The text is copied into a std::string before the click, because the window it comes
            // from is about to close.
            seen = Seen{open->Message().c_str(), keeper.IsPaused(), lock.held};
            const Rect r = OnScreen(*open);
            screen_->Click(r.x + 5, r.y + 5);
        });
        const bool shown = ShowPuzzleMessage(VString(c.gift), c.afterSolving, &keeper);
        app_->SetIdleRoutine(nullptr);
        PauseLock::Install(previous);
        EXPECT_EQ(shown, c.shown.has_value());
        ASSERT_EQ(seen.has_value(), c.shown.has_value());
        if (seen) {
            EXPECT_EQ(seen->message, *c.shown);
            EXPECT_TRUE(seen->clockPaused);
            EXPECT_EQ(seen->lockHeld, 1);
        }
        // After the call everything is back as it was: no window, a running clock, and as many
        // releases of the lock as takes.
        EXPECT_EQ(OpenMessage(), nullptr);
        EXPECT_FALSE(keeper.IsPaused());
        EXPECT_EQ(lock.held, 0);
    }
}

TEST_F(WPWGMsgTest, LooksLikeRuledNotepaperWithAGreenCross) {
    auto* message = new WPWGMsg("A puzzle for you, with love. Solve it before the summer!");
    win::PumpMessages();
    EXPECT_TRUE(message->IsA("WPWGMsg", true));
    EXPECT_TRUE(message->IsA("Window"));
    const Rect client = message->GetRect(Window::kClientOnScreen);
    const Rect text = message->TextRect();
    // Centred, text + 20 by text + 50 pixels.
    const Rect r = OnScreen(*message);
    EXPECT_EQ(r.width, text.width + 20);
    EXPECT_EQ(r.height, text.height + 50);
    // The fixture's screen is 640 x 480 here. A text 400 wide would give a window 420 wide, placed
    // at x = 110.
    EXPECT_EQ(r.x, (640 - r.width) / 2);
    EXPECT_EQ(r.y, (480 - r.height) / 2);
    // The rules lie a font height apart, the first on the first line's baseline,
    // and end with the first line below the text.
    const std::vector<int> rules = message->RuleLines();
    ASSERT_GE(rules.size(), 2u);
    // The last rule is the only one allowed below the text; the one before it still lies within
    // the text or on its lower edge.
    EXPECT_GT(rules.back(), text.y + text.height);
    EXPECT_LE(rules[rules.size() - 2], text.y + text.height);
    for (int y : rules) {
        // A rule beyond the client area has no pixels of this window to read.
        if (y >= client.height) continue;
        SCOPED_TRACE(y);
        const Rect row{static_cast<std::int16_t>(client.x + text.x),
                       static_cast<std::int16_t>(client.y + y), text.width, 1};
        // A COLORREF keeps red in its lowest byte, so 0xFFFF00 is full blue and green, a cyan.
        // Half the width is enough, since letters may cover parts of the rule. The pixel just left
        // of it must be white: the rule starts at the text's edge.
        EXPECT_GT(CountIn(row, [](win::COLORREF c) { return c == 0xFFFF00u; }), text.width / 2);
        EXPECT_EQ(Screen(row.x - 1, row.y), 0xFFFFFFu);
    }
    EXPECT_EQ(Screen(client.x + 2, client.y + 2), 0xFFFFFFu);
    Rect textOnScreen = text;
    textOnScreen.Offset(client.x, client.y);
    EXPECT_GT(CountIn(textOnScreen, Bluish), 20);
    // A box of 30 x 24 in the lower right corner, 4 pixels away from both edges. It must hold
    // green from the cross and none of the text's blue.
    const Rect button{static_cast<std::int16_t>(client.x + client.width - 34),
                      static_cast<std::int16_t>(client.y + client.height - 28), 30, 24};
    EXPECT_GT(CountIn(button, Greenish), 5);
    EXPECT_EQ(CountIn(button, Bluish), 0);
    message->Destroy(0);
}

TEST_F(WPWGMsgTest, ItsCloseButtonIsDescribedAsDrawnByTheWindow) {
    auto* message = new WPWGMsg("Hello");
    InfoCtl button(message, WPWGMsg::kCloseButtonId);
    DescribeCtlEvent describe(&button);
    Send(describe, message);
    EXPECT_TRUE(describe.Handled());
    EXPECT_EQ(button.flags & InfoCtl::kParentDraws, InfoCtl::kParentDraws);
    // A control with an id that is not the close button's must come back with its flags untouched.
    InfoCtl other(message, 5);
    DescribeCtlEvent notOurs(&other);
    Send(notOurs, message);
    EXPECT_EQ(other.flags, 0);
    message->Destroy(0);
}

TEST_F(WPWGMsgTest, TheTextIsKeptBetweenItsSmallestAndLargestSize) {
    std::string longText;
    for (int i = 0; i < 600; ++i)
        longText += "a very long message ";
    const struct {
        std::string text;
        int width;
        int height;
    } cases[] = {{"Hi", 260, 50}, {longText, 640, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto* message = new WPWGMsg(c.text.c_str());
        const Rect text = message->TextRect();
        EXPECT_EQ(text.x, 6);
        EXPECT_EQ(text.y, 10);
        EXPECT_LE(text.width, c.width);  // a wrapped text may end short of its width
        EXPECT_GT(text.width, c.width - 20);
        EXPECT_EQ(text.height, c.height);
        EXPECT_LE(message->RuleLines().size(), 999u);
        message->Destroy(0);
    }
}

TEST_F(WPWGMsgTest, WhatDoesNotFitTheLargestTextIsCutOff) {
    // The largest window is 660 x 530, more than the usual 640 x 480 screen can show. The bigger
    // screen makes the strip below the text readable.
    Stop();
    Start(1024, 768);
    std::string longText;
    for (int i = 0; i < 600; ++i)
        longText += "a very long message ";
    auto* message = new WPWGMsg(longText.c_str());
    win::PumpMessages();
    const Rect client = message->GetRect(Window::kClientOnScreen);
    Rect text = message->TextRect();
    text.Offset(client.x, client.y);
    EXPECT_GT(CountIn(text, Bluish), 1000);
    // The strip runs from the lower edge of the text to the bottom of the client area. text is
    // already in screen coordinates, so client.y is added back in the height. The 40 pixels left
    // out on the right hold the button.
    const Rect below{client.x, static_cast<std::int16_t>(text.y + text.height),
                     static_cast<std::int16_t>(client.width - 40),
                     static_cast<std::int16_t>(client.y + client.height - text.y - text.height)};
    EXPECT_EQ(CountIn(below, Bluish), 0);
    message->Destroy(0);
}

TEST_F(WPWGMsgTest, ClosesByItsButtonAClickOrTheCloseCommands) {
    const struct {
        const char* how;
        std::function<void(WPWGMsg&)> act;
    } cases[] = {
        {"button",
         [&](WPWGMsg& m) {
             const Rect c = m.GetRect(Window::kClientOnScreen);
             screen_->Click(c.x + c.width - 15, c.y + c.height - 12);
         }},
        {"click on the paper",
         [&](WPWGMsg& m) {
             const Rect c = m.GetRect(Window::kClientOnScreen);
             screen_->Click(c.x + 3, c.y + c.height - 5);
         }},
        {"command 1", [](WPWGMsg& m) { SendCommand(&m, kCommandOk); }},
        {"command 2", [](WPWGMsg& m) { SendCommand(&m, kCommandCancel); }},
        {"command 111", [](WPWGMsg& m) { SendCommand(&m, 111); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto* message = new WPWGMsg("Close me");
        win::PumpMessages();
        // The handle is taken before the act, because the message pointer must not be used once
        // the window may be gone.
        const win::HWND hwnd = message->SystemWindow();
        c.act(*message);
        win::PumpMessages();
        EXPECT_FALSE(win::IsWindow(hwnd));
        EXPECT_EQ(OpenMessage(), nullptr);
        if (OpenMessage() != nullptr) OpenMessage()->Destroy(0);
        Run(600);
    }
}

}  // namespace
