/*
 * Plays scripts through a message loop on a scripted screen and checks the order of input, time
 * and answers. Start feeds the script to a ScriptReader, moves that into a ScriptPlayer and starts
 * the platform on a ScriptedBackend tied to the player; RunLoop then pumps messages until a quit
 * arrives. Procedure logs input and timer messages into log_ with the number of "ok" lines already
 * written, which tells a test which command a message belongs to. Timers and modalOnClick_ are set
 * between Start and RunLoop.
 */
#include "app/script_player.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "app/scripted_backend.h"
#include "platform/backend/virtual_keys.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

using namespace pw::app;

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr win::UINT_PTR kTickTimer = 7;
constexpr win::UINT kTickMs = 100;

// What the test window saw: the message, its time, the "ok"s already written.
struct Seen {
    win::UINT message;
    win::WPARAM wparam;
    win::DWORD time;
    int oksBefore;
    bool inModalRun;
};

class ScriptPlayerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The platform goes down while gTest is still set, because a message sent to a window
        // during shutdown would reach Procedure, which dereferences it. The player the screen
        // refers to is still alive here as well.
        win::PlatformShutdown();
        gTest = nullptr;
    }

    // Starts the scripted screen playing `script` (read as standard input
    // would be) with a focused window that logs its input.
    void Start(const std::string& script) {
        gTest = this;
        input_.str(script);
        ScriptReader reader;
        reader.Follow(input_);
        player_ = std::make_unique<ScriptPlayer>(std::move(reader), out_, errors_);
        player_->SetStateSource([] {
            GameState state;
            state.score = 77;
            return state;
        });
        auto screen = std::make_unique<ScriptedBackend>(kScreenWidth, kScreenHeight, *player_);
        // The plain pointer is taken before the screen is moved into the platform, which owns it
        // from then on; screen_ is good until the shutdown in TearDown.
        screen_ = screen.get();
        ASSERT_TRUE(win::PlatformStartupOn(std::move(screen), 32));
        win::WNDCLASSA wc{};
        wc.lpfnWndProc = Procedure;
        wc.lpszClassName = "ScriptTestWindow";
        // Without this style Windows sends a second WM_LBUTTONDOWN in place of WM_LBUTTONDBLCLK,
        // and the double click test counts on the latter.
        wc.style = win::CS_DBLCLKS;
        win::RegisterClassA(&wc);
        window_ =
            win::CreateWindowExA(0, "ScriptTestWindow", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                 kScreenWidth, kScreenHeight, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        win::SetActiveWindow(window_);
        win::SetFocus(window_);
        startTime_ = screen_->Now();
    }

    // The program's main loop, until the script ends it; then its last "ok".
    void RunLoop() {
        win::MSG msg;
        // GetMessageA gives 0 for a quit and -1 for an error; testing for more than 0 ends the
        // loop on both.
        while (win::GetMessageA(&msg, nullptr, 0, 0) > 0) {
            win::TranslateMessage(&msg);
            win::DispatchMessageA(&msg);
        }
        player_->Finish();
    }

    int Oks() const {
        const std::string text = out_.str();
        int count = 0;
        // Steps on by 3, the length of "ok\n", so each answer is counted once.
        for (std::size_t at = text.find("ok\n"); at != std::string::npos;
             at = text.find("ok\n", at + 3)) {
            ++count;
        }
        return count;
    }

    std::vector<Seen> Logged(win::UINT message) const {
        std::vector<Seen> found;
        for (const Seen& s : log_) {
            if (s.message == message) found.push_back(s);
        }
        return found;
    }

    // A modal run such as a message box's: it takes every message itself
    // until its own window is gone, keeps a quit for the loop outside, and
    // its window closes when asked to.
    void RunModal() {
        win::HWND box =
            win::CreateWindowExA(0, "ScriptTestWindow", "box", win::WS_POPUP | win::WS_VISIBLE, 100,
                                 100, 200, 100, window_, nullptr, nullptr, nullptr);
        win::SetActiveWindow(box);
        box_ = box;
        ++modalDepth_;
        bool quit = false;
        win::MSG msg;
        while (win::IsWindow(box)) {
            if (win::GetMessageA(&msg, nullptr, 0, 0) == 0) {
                // GetMessageA has taken the quit off the queue here, so it is remembered and
                // posted again after the box is gone; otherwise the loop in RunLoop would go on
                // waiting.
                quit = true;
                continue;
            }
            win::TranslateMessage(&msg);
            win::DispatchMessageA(&msg);
        }
        --modalDepth_;
        box_ = nullptr;
        if (quit) win::PostQuitMessage(0);
    }

    // Serves both the main window and the box, telling them apart by handle. Logging comes before
    // any action, so an entry shows the time, the answers and the modal state as they were when
    // the message arrived.
    static win::LRESULT Procedure(win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                                  win::LPARAM lparam) {
        ScriptPlayerTest& t = *gTest;
        const bool logged = message == win::WM_MOUSEMOVE || message == win::WM_LBUTTONDOWN ||
                            message == win::WM_LBUTTONUP || message == win::WM_LBUTTONDBLCLK ||
                            message == win::WM_RBUTTONDOWN || message == win::WM_KEYDOWN ||
                            message == win::WM_SYSKEYDOWN || message == win::WM_CHAR ||
                            message == win::WM_TIMER;
        if (logged) {
            t.log_.push_back(Seen{message, wparam, t.screen_->Now(), t.Oks(), t.modalDepth_ > 0});
        }
        if (hwnd == t.window_ && message == win::WM_LBUTTONDOWN && t.modalOnClick_) {
            // The whole modal run happens inside the handling of this click, so Procedure is
            // entered again for messages dispatched by RunModal.
            t.RunModal();
            return 0;
        }
        if (hwnd == t.box_ && message == win::WM_KEYDOWN && wparam == win::VK_ESCAPE) {
            win::DestroyWindow(hwnd);
            return 0;
        }
        if (hwnd == t.window_ && message == win::WM_KEYDOWN && wparam == win::VK_ESCAPE) {
            win::DestroyWindow(hwnd);
            return 0;
        }
        // Destroying the box also sends WM_DESTROY, but only the main window's end may quit the
        // program.
        if (hwnd == t.window_ && message == win::WM_DESTROY) win::PostQuitMessage(0);
        return win::DefWindowProcA(hwnd, message, wparam, lparam);
    }

    // A window procedure is a plain function without an object, so it finds the running fixture
    // here.
    static inline ScriptPlayerTest* gTest = nullptr;

    // The streams are declared before player_, which uses them: members are destroyed in reverse
    // order, so the player goes first.
    std::istringstream input_;
    std::ostringstream out_;
    std::ostringstream errors_;
    std::unique_ptr<ScriptPlayer> player_;
    ScriptedBackend* screen_ = nullptr;
    win::HWND window_ = nullptr;
    win::HWND box_ = nullptr;
    bool modalOnClick_ = false;
    int modalDepth_ = 0;
    win::DWORD startTime_ = 0;
    std::vector<Seen> log_;
};

}  // namespace

TEST_F(ScriptPlayerTest, EachCommandIsHandledBeforeItsOk) {
    Start("move 30 40\nclick left\n# nothing\nkey ctrl+alt+r\ntype Ab\n");
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\nok\nok\nok\n");
    EXPECT_EQ(errors_.str(), "");
    EXPECT_EQ(player_->ExitCode(), 0);

    const auto moves = Logged(win::WM_MOUSEMOVE);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front().oksBefore, 0);
    const auto presses = Logged(win::WM_LBUTTONDOWN);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].oksBefore, 1);
    const auto keys = Logged(win::WM_KEYDOWN);
    // At least three, because typing "Ab" adds key messages of its own after the chord's control,
    // alt and R.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0].wparam, win::VK_CONTROL);
    EXPECT_EQ(keys[0].oksBefore, 2);
    EXPECT_EQ(keys[2].wparam, static_cast<win::WPARAM>('R'));
    std::string typed;
    for (const Seen& c : Logged(win::WM_CHAR)) {
        // Three answers are out while the fourth command, the typing, is handled; characters that
        // came with other commands are left out.
        if (c.oksBefore == 3) typed += static_cast<char>(c.wparam);
    }
    EXPECT_EQ(typed, "Ab");
    // No time passes but by waits.
    for (const Seen& s : log_)
        EXPECT_EQ(s.time, startTime_);
}

TEST_F(ScriptPlayerTest, WaitLetsTheTimersFallDueInOrderBeforeItsOk) {
    // A 100 ms timer falls due at 100 and 200 within the 250 ms wait. The next would be at 300,
    // which the clock does not reach, since the click and "wait 0" add no time.
    Start("wait 250\nclick left\nwait 0\n");
    win::SetTimer(window_, kTickTimer, kTickMs, nullptr);
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\nok\nok\n");
    const auto ticks = Logged(win::WM_TIMER);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].time, startTime_ + 100);
    EXPECT_EQ(ticks[1].time, startTime_ + 200);
    EXPECT_EQ(ticks[1].oksBefore, 0);
    const auto presses = Logged(win::WM_LBUTTONDOWN);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].time, startTime_ + 250);
}

TEST_F(ScriptPlayerTest, DoubleClickIsTwoClicksAtOnce) {
    Start("move 10 10\ndblclick left\n");
    RunLoop();
    // The first press arrives as a plain button message and the second as the double click, so one
    // of each is expected.
    EXPECT_EQ(Logged(win::WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Logged(win::WM_LBUTTONDBLCLK).size(), 1u);
}

TEST_F(ScriptPlayerTest, CommandsGoOnInsideAModalRun) {
    // The left click opens the box, escape has to reach it and close it, and the right click then
    // arrives in the outer loop. Commands must therefore be fed from whichever loop asks for
    // messages.
    Start("move 50 50\nclick left\nkey escape\nclick right\n");
    modalOnClick_ = true;
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\nok\nok\nok\n");
    const auto escapes = Logged(win::WM_KEYDOWN);
    ASSERT_EQ(escapes.size(), 1u);
    EXPECT_TRUE(escapes[0].inModalRun);
    const auto rights = Logged(win::WM_RBUTTONDOWN);
    ASSERT_EQ(rights.size(), 1u);
    EXPECT_FALSE(rights[0].inModalRun);
}

TEST_F(ScriptPlayerTest, EndOfTheScriptClosesAModalRunThatKeepsTheQuit) {
    // The script runs out with the box still open. RunModal swallows the quit and goes on until
    // its window is gone, so the box has to be closed too before the quit can reach RunLoop.
    Start("move 50 50\nclick left\n");
    modalOnClick_ = true;
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\nok\n");
    EXPECT_EQ(player_->ExitCode(), 0);
    EXPECT_EQ(box_, nullptr);
}

TEST_F(ScriptPlayerTest, CommandThatEndsTheProgramGetsItsOkAtTheEnd) {
    // Escape destroys the main window, which posts the quit. The loop ends before another command
    // is asked for, so this "ok" comes from Finish.
    Start("key escape\nclick left\n");
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\n");
    EXPECT_TRUE(Logged(win::WM_LBUTTONDOWN).empty());
}

TEST_F(ScriptPlayerTest, QuitEndsTheScriptWithItsOk) {
    Start("quit\nclick left\n");
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\n");
    EXPECT_TRUE(Logged(win::WM_LBUTTONDOWN).empty());
}

TEST_F(ScriptPlayerTest, BadLineEndsTheProgramWithCode2) {
    Start("move 5 5\nhop\nclick left\n");
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\n");
    EXPECT_EQ(errors_.str(), "script:2: unknown command \"hop\"\n");
    EXPECT_EQ(player_->ExitCode(), 2);
    EXPECT_TRUE(Logged(win::WM_LBUTTONDOWN).empty());
}

TEST_F(ScriptPlayerTest, PointOutsideTheScreenIsABadLine) {
    // Points count from 0, so 639,479 is the last corner on a 640x480 screen. 640 is a valid
    // number to the line parser and is refused only against the screen's size.
    Start("move 639 479\nmove 640 10\n");
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\n");
    EXPECT_EQ(errors_.str(), "script:2: the point 640,10 is outside the 640x480 screen\n");
    EXPECT_EQ(player_->ExitCode(), 2);
}

TEST_F(ScriptPlayerTest, ShotAndDumpWriteTheirFiles) {
    ScratchFolder folder;
    const std::string shot = folder.Path("screen.png");
    const std::string dump = folder.Path("state.json");
    // The third command names a folder that does not exist, so it gets no "ok" and ends the run
    // with code 2.
    Start("shot " + shot + "\ndump " + dump + "\ndump " + folder.Path("no/folder/x.json") + "\n");
    RunLoop();
    EXPECT_EQ(out_.str(), "ok\nok\n");
    // A PNG file starts with one byte outside ASCII, followed by the letters "PNG".
    EXPECT_EQ(ScratchFolder::Contents(shot).substr(1, 3), "PNG");
    EXPECT_NE(ScratchFolder::Contents(dump).find("\"score\":77,"), std::string::npos);
    EXPECT_EQ(errors_.str().rfind("script:3: cannot write the state to ", 0), 0u) << errors_.str();
    EXPECT_EQ(player_->ExitCode(), 2);
}
