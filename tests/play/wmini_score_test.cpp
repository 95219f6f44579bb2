// The score window: its layout in the standard font, its place above the action
// bar, a repaint once a second from the frame's timer on the virtual clock, the
// time in green while the clock runs and in grey (and frozen) while it is paused,
// and the commands, keys and help it passes to the game.
#include "play/wmini_score.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/mouse_action.h"
#include "puzzle/puzzle.h"
#include "side_window_fixture.h"
#include "ui/bocadillo.h"
#include "ui/dix_source.h"
#include "ui/dix_writer.h"
#include "ui/key_translator.h"
#include "ui/traductor.h"
#include "ui/xpop_menu.h"

using namespace pw::play;

namespace {

using play_test::Greenish;
using play_test::Greyish;
using play_test::SideWindowFixture;

// The frame's clock: a system timer of one second.
constexpr win::UINT_PTR kClockTimerId = 0;
constexpr win::UINT kClockTimerInterval = 1000;

// Counts paints before passing them on to the real window, so a test can tell a repaint from an
// unchanged picture. The inherited constructors let the fixture build it just like a WMiniScore.
class CountingScore : public WMiniScore {
  public:
    using WMiniScore::WMiniScore;
    int paints = 0;

  protected:
    void OnPaint(PaintEvent& e) override {
        ++paints;
        WMiniScore::OnPaint(e);
    }
};

// Little red with clear green and blue: (0, 128, 128) passes, while a pure green (0, 128, 0) fails
// for its missing blue.
bool Cyanish(win::COLORREF c) {
    return win::GetRValue(c) < 0x20 && win::GetGValue(c) > 0x40 && win::GetBValue(c) > 0x40;
}

// Puts the score window on the fixture's frame and wires the clock by hand: the frame's timer
// calls onTimer, which calls Tick. Time moves when a test calls Run, so paints and digits can be
// predicted to the second.
class WMiniScoreTest : public SideWindowFixture {
  protected:
    void SetUp() override {
        SideWindowFixture::SetUp();
        score_ = new CountingScore(frame_, frame_, keeper_);
        score_->PlaceAtDefault();
        score_->Show(win::SW_SHOWNA);
        puzzle_.pieces.resize(100);
        // With no callback given, the tick reaches the frame as a timer message, so it takes
        // effect when messages are pumped.
        win::SetTimer(frame_->SystemWindow(), kClockTimerId, kClockTimerInterval, nullptr);
        frame_->onTimer = [this] { score_->Tick(); };
        win::PumpMessages();
    }

    // Starts the keeper from a clean state. The pump lets the paints caused by the start happen
    // before the counter is cleared, so a test counts just what it causes itself.
    void StartGame() {
        keeper_.Reset();
        keeper_.Start(puzzle_);
        win::PumpMessages();
        score_->paints = 0;
    }
    Rect TimeOnScreen() const { return ToScreen(score_->TimeField()); }
    Rect ScoreOnScreen() const { return ToScreen(score_->ScoreField()); }
    // The fields are in client coordinates, the screen's pixels are not. With the client area at
    // (200, 400), a field at (3, 15) is looked for at (203, 415).
    Rect ToScreen(Rect r) const {
        const Rect client = score_->GetRect(Window::kClientOnScreen);
        r.Offset(client.x, client.y);
        return r;
    }

    ScoreKeeper keeper_;
    Puzzle puzzle_;
    CountingScore* score_ = nullptr;
};

TEST_F(WMiniScoreTest, AnswersItsClassAndIsTheKeepersDisplay) {
    EXPECT_TRUE(score_->IsA("WMiniScore", true));
    EXPECT_TRUE(score_->IsA("Window"));
    StartGame();
    keeper_.CountMove();
    // No messages are pumped after CountMove, so the keeper must have its display painted before
    // the call returns.
    EXPECT_EQ(score_->paints, 1);
}

TEST_F(WMiniScoreTest, LaysOutTwoFieldsUnderTheirLabelsInTheStandardFont) {
    const Rect time = score_->TimeField();
    const Rect score = score_->ScoreField();
    // All vertical distances follow from the field height. With h = 13 the fields start at y = 15,
    // below a label row of the same height, end before 28, and the window is 33 high, leaving 5
    // pixels underneath.
    const int h = time.height;
    EXPECT_GT(h, 4);
    EXPECT_EQ(time.x, 3);
    EXPECT_EQ(time.y, h + 2);
    EXPECT_EQ(score.x, time.x + time.width + 3);
    EXPECT_EQ(score.y, time.y);
    EXPECT_EQ(score.height, h);
    EXPECT_GT(score.width, time.width);  // "100.000.000" is wider than "00:00:00"
    EXPECT_EQ(score_->Width(), score.x + score.width + 7);
    EXPECT_EQ(score_->Height(), 2 * h + 7);
}

TEST_F(WMiniScoreTest, SitsCentredOnTheActionBar) {
    Rect r = score_->GetRect(Window::kWindowOnScreen);
    // The fixture's screen is 640 by 480. The bottom edge, not the top, is tied to the action bar,
    // so the check holds for whatever height the font gives.
    EXPECT_EQ(r.x, (640 - r.width) / 2);
    EXPECT_EQ(r.y + r.height, 480 - WMiniScore::kActionBarHeight);
    score_->SetActionBarTop(400);
    score_->PlaceAtDefault();
    r = score_->GetRect(Window::kWindowOnScreen);
    EXPECT_EQ(r.y + r.height, 400);
}

TEST_F(WMiniScoreTest, TheFramesTimerRepaintsOnceASecond) {
    StartGame();
    // Ticks fall at 1000, 2000 and 3000 ms. Ending half a second past the third keeps the count
    // away from the edge.
    Run(3500);
    EXPECT_EQ(frame_->timerTicks, 3);
    EXPECT_EQ(score_->paints, 3);
    EXPECT_GT(CountIn(TimeOnScreen(), Greenish), 0);
    EXPECT_EQ(CountIn(TimeOnScreen(), Greyish), 0);
    EXPECT_GT(CountIn(ScoreOnScreen(), Cyanish), 0);
    const std::vector<win::COLORREF> atThree = Pixels(TimeOnScreen());
    Run(1000);
    EXPECT_NE(Pixels(TimeOnScreen()), atThree);
}

TEST_F(WMiniScoreTest, ThePausedClockShowsGreyAndStandsStillUntilResumed) {
    StartGame();
    Run(2500);
    // Pauses nest: after two of them the first Resume leaves the clock grey and the second sets it
    // going again.
    keeper_.Pause(1);
    keeper_.Pause(1);
    win::PumpMessages();
    EXPECT_EQ(CountIn(TimeOnScreen(), Greenish), 0);
    EXPECT_GT(CountIn(TimeOnScreen(), Greyish), 0);
    const std::vector<win::COLORREF> paused = Pixels(TimeOnScreen());
    const int paintsWhenPaused = score_->paints;
    Run(3000);
    // The frame's timer goes on ticking during these three seconds, but a tick on a paused clock
    // must not repaint.
    EXPECT_EQ(score_->paints, paintsWhenPaused);
    EXPECT_EQ(Pixels(TimeOnScreen()), paused);
    keeper_.Resume();
    win::PumpMessages();
    EXPECT_EQ(CountIn(TimeOnScreen(), Greenish), 0);  // still one pause deep
    keeper_.Resume();
    win::PumpMessages();
    EXPECT_GT(CountIn(TimeOnScreen(), Greenish), 0);
    EXPECT_EQ(CountIn(TimeOnScreen(), Greyish), 0);
    Run(1000);
    EXPECT_NE(Pixels(TimeOnScreen()), paused);
    // 2500 ms before the pause and 1000 after it make 3500. Had the pause counted, it would be
    // 6500.
    EXPECT_GE(keeper_.Elapsed(), 3000);
    EXPECT_LT(keeper_.Elapsed(), 4000);  // the three paused seconds do not count
}

TEST_F(WMiniScoreTest, AStoppedClockShowsGreyAndFrozen) {
    StartGame();
    Run(1500);
    keeper_.Stop();
    // The repaint in grey has to be done before the snapshot, or the comparison below would see
    // the change of colour.
    win::PumpMessages();
    const std::vector<win::COLORREF> stopped = Pixels(TimeOnScreen());
    EXPECT_GT(CountIn(TimeOnScreen(), Greyish), 0);
    Run(2000);
    EXPECT_EQ(Pixels(TimeOnScreen()), stopped);
}

TEST_F(WMiniScoreTest, PassesKeysAndCommandsToTheGameAndOpensItsHelp) {
    KeyEvent key;
    key.kind = kKeyPress;
    key.virtualKey = win::VK_SPACE;
    Send(key, score_);
    ASSERT_EQ(frame_->keys.size(), 1u);
    EXPECT_EQ(frame_->keys[0], KeyCode(kKeyPress, 0, win::VK_SPACE));

    SendCommand(score_, kCommandHideScore);
    SendCommand(score_, kCommandScoreWindowKey, 5);
    ASSERT_EQ(frame_->commands.size(), 2u);
    EXPECT_EQ(frame_->commands[0].id, kCommandHideScore);
    // The game is told to hide the score by argument 1, although the command sent above names no
    // argument.
    EXPECT_EQ(frame_->commands[0].argument, 1);
    EXPECT_EQ(frame_->commands[1].id, kCommandScoreWindowKey);

    HelpEvent help(score_);
    Send(help, score_);
    EXPECT_TRUE(help.Handled());
    EXPECT_TRUE(frame_->helpContexts.empty());  // the window opens its own topic
}

TEST_F(WMiniScoreTest, CloseIsConsumedAndTheHomeCommandPutsItBack) {
    const Rect home = score_->GetRect(Window::kWindowOnScreen);
    // Handled means the close goes no further, and the window itself must survive it. The home
    // command then undoes the move and gives the focus back to the frame.
    EXPECT_TRUE(SendCommand(score_, kCommandClose).Handled());
    EXPECT_TRUE(win::IsWindow(score_->SystemWindow()));
    score_->MovePos(10, 10);
    SendCommand(score_, kCommandScoreHome);
    EXPECT_EQ(score_->GetRect(Window::kWindowOnScreen), home);
    EXPECT_EQ(win::GetFocus(), frame_->SystemWindow());
}

TEST_F(WMiniScoreTest, ADoubleClickSendsItsCommand) {
    const Rect r = ScoreOnScreen();
    // No virtual time passes between the two clicks, so they pair up as a double click.
    screen_->Click(r.x + 2, r.y + 2);
    screen_->Click(r.x + 2, r.y + 2);
    win::PumpMessages();
    ASSERT_FALSE(frame_->commands.empty());
    EXPECT_EQ(frame_->commands.back().id, kCommandScoreDoubleClick);
}

// The English dictionary compiled from its source into a scratch file.
class EnglishDictionary {
  public:
    // Parses the text source, builds the binary image, writes it to disk and loads it from there,
    // then makes it the current dictionary for as long as this object lives.
    EnglishDictionary() {
        std::ifstream in(std::string(PW_SOURCE_DIR) + "/data/lang/eng.txt");
        std::stringstream text;
        text << in.rdbuf();
        DixSource source;
        std::string error;
        EXPECT_TRUE(ParseDixSource(text.str(), "eng.txt", source, error)) << error;
        const std::vector<std::uint8_t> image = BuildDixImage(source);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when Load opens it.
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()),
                   static_cast<std::streamsize>(image.size()));
        EXPECT_TRUE(dictionary_.Load(path_.c_str()));
        previous_ = SetDictionary(&dictionary_);
    }
    // The earlier dictionary goes back first, since the current one is about to be destroyed with
    // this object.
    ~EnglishDictionary() {
        SetDictionary(previous_);
        std::filesystem::remove(path_);
    }

  private:
    // The process id keeps test processes running side by side from overwriting each other's file.
    std::string path_ =
        (std::filesystem::temp_directory_path() / ("pw_score_" + std::to_string(getpid()) + ".dix"))
            .string();
    Traductor dictionary_;
    Traductor* previous_ = nullptr;
};

TEST_F(WMiniScoreTest, TheLabelsComeFromTheDictionary) {
    // Moves a field up by its own height, onto the row where its label is drawn.
    const auto labelOver = [this](Rect field) {
        field.Offset(0, -field.height);
        return ToScreen(field);
    };
    const Rect timeLabel = labelOver(score_->TimeField());
    const Rect scoreLabel = labelOver(score_->ScoreField());
    // With no dictionary installed the labels have no text, so no grey pixel may show there yet.
    EXPECT_EQ(CountIn(timeLabel, Greyish) + CountIn(scoreLabel, Greyish), 0);
    EnglishDictionary english;
    score_->Redraw();
    EXPECT_GT(CountIn(timeLabel, Greyish), 0);
    // "Score" is right-aligned over the wider field.
    Rect left = scoreLabel;
    // Compares the outer thirds of the label row. For a width of 90 these are pixels 0 to 29 and
    // 60 to 89; the middle third is left out.
    left.width = static_cast<std::int16_t>(left.width / 3);
    Rect right = left;
    right.Offset(2 * left.width, 0);
    EXPECT_EQ(CountIn(left, Greyish), 0);
    EXPECT_GT(CountIn(right, Greyish), 0);
}

TEST_F(WMiniScoreTest, ARightPressOpensAMenuThatHidesTheWindow) {
    EnglishDictionary english;
    std::vector<std::string> items;
    // Set before the click, since the routine must already be there to answer the menu once it is
    // open. It does nothing while no menu exists, then reads the items and chooses the first.
    app_->SetIdleRoutine([&] {
        XPopMenu* menu = OpenMenu();
        if (menu == nullptr) return;
        items = OpenMenuItemTexts().value_or(std::vector<std::string>{});
        menu->Highlight(0);
        menu->Choose();
    });
    const Rect r = ScoreOnScreen();
    screen_->Click(r.x + 2, r.y + 2, 1);
    win::PumpMessages();
    // The routine refers to local variables, so it is taken out before they go.
    app_->SetIdleRoutine(nullptr);
    EXPECT_EQ(items, std::vector<std::string>{"Hide the score"});
    ASSERT_FALSE(frame_->commands.empty());
    EXPECT_EQ(frame_->commands.back().id, kCommandHideScore);
    EXPECT_EQ(frame_->commands.back().argument, 1);
}

TEST_F(WMiniScoreTest, RestingOverAFieldShowsItsTip) {
    EnglishDictionary english;
    const struct {
        Rect field;
        int text;
    } cases[] = {{TimeOnScreen(), WMiniScore::kTimeTip}, {ScoreOnScreen(), WMiniScore::kScoreTip}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen_->MoveMouse(c.field.x + 2, c.field.y + 2);
        // A rest of 600 ms is long enough for the tip to appear.
        Run(600);
        cBocadillo* tip = ExistingTipWindow();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->Visible());
        EXPECT_STREQ(tip->TipText().c_str(), Text(c.text));
    }
    const Rect window = score_->GetRect(Window::kWindowOnScreen);
    // This corner lies outside both fields. The tip window still exists there but must be hidden.
    screen_->MoveMouse(window.x + 2, window.y + 2);
    Run(600);
    EXPECT_FALSE(ExistingTipWindow()->Visible());
}

TEST_F(WMiniScoreTest, TipsBelongToTheFields) {
    const Rect time = score_->TimeField();
    const Rect score = score_->ScoreField();
    EXPECT_EQ(score_->TipTextAt(time.x + 1, time.y + 1), WMiniScore::kTimeTip);
    // The corner given by Right and Bottom still counts as part of the field. A result of 0 means
    // no tip.
    EXPECT_EQ(score_->TipTextAt(score.Right(), score.Bottom()), WMiniScore::kScoreTip);
    EXPECT_EQ(score_->TipTextAt(1, 1), 0);
    EXPECT_EQ(score_->TipTextAt(score.x - 1, score.y), 0);  // the gap between them
}

TEST_F(WMiniScoreTest, TheKeeperOutlivesItsWindow) {
    StartGame();
    // The fixture's handler calls Tick on the score window, so it is replaced before that window
    // is destroyed. The tick at 1000 ms then refreshes a keeper that has no display left.
    frame_->onTimer = [this] { keeper_.Refresh(false); };
    score_->Destroy(0);
    keeper_.CountJoin(2);
    Run(1500);
    EXPECT_GT(keeper_.Score(), 0);
}

}  // namespace
