#include "app/gift_handover.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../platform/scratch_folder.h"
#include "foundation/read_profile_string.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/registry.h"

using namespace pw::app;

namespace {

// Virtual time that runs twenty times faster than the real one: the hand-over's
// minute of patience passes in some three seconds, while the installed copy
// (another process) lives in real time.
class FastClock : public win::ClockSource {
  public:
    win::DWORD TickCount() override { return now_; }
    void Wait(win::DWORD milliseconds) override {
        now_ += milliseconds;
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds / kSpeedUp + 1));
    }

  private:
    static constexpr win::DWORD kSpeedUp = 20;
    win::DWORD now_ = 1000;
};

class GiftHandOverTest : public testing::Test {
  protected:
    void SetUp() override {
        previousClock_ = win::SetClockSource(&clock_);
        puzzle_ = scratch_.Write("pwg.puz", "PUZZ");
    }
    void TearDown() override { win::SetClockSource(previousClock_); }

    // Registers the fake copy as the installed game, started in mode with those milliseconds.
    void Install(const std::string& mode, int version, int milliseconds = 0) {
        const std::string command = std::string("\"") + PW_FAKE_INSTALLED_COPY + "\" " + mode +
                                    " " + std::to_string(milliseconds) + " \"%1\"";
        Register("Piecewrangler_Puzzle\\shell\\open\\command", command);
        Register("Piecewrangler_Puzzle\\CurVersion", std::to_string(version));
    }
    static void Register(const std::string& key, const std::string& value) {
        ASSERT_EQ(
            win::RegSetValueA(win::HKEY_CLASSES_ROOT, key.c_str(), win::REG_SZ, value.c_str(), 0),
            win::ERROR_SUCCESS);
    }

    // The arguments the installed copy was started with; empty when it never ran.
    std::vector<std::string> CopyArguments() {
        const std::string log = scratch_.ConfigDir() + "/fake_installed_copy.log";
        for (int i = 0; i < 300 && !std::filesystem::exists(log); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> arguments;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            arguments.push_back(line);
        return arguments;
    }

    static bool AnswerIsGone() {
        return std::string(ReadProfileString(nullptr, kSetupSection, kDonePackKey).Data()) == "" &&
               std::string(ReadProfileString(nullptr, kSetupSection, "Other").Data()) == "";
    }

    win::DWORD Elapsed() { return clock_.TickCount() - 1000; }

    ScratchFolder scratch_;  // registry, WIN.INI and the log of the copy's own
    FastClock clock_;
    win::ClockSource* previousClock_ = nullptr;
    std::string puzzle_;
};

TEST(GiftCommandLineTest, TheInstalledGameGetsTheMarkersAndThePuzzle) {
    struct Case {
        const char* version;
        const char* puzzle;
        const char* line;
    };
    const Case cases[] = {
        {"", "/tmp/sfx1/pwg.puz", "\"/opt/pw\" \"\" @instalgift @/tmp/sfx1/pwg.puz"},
        {nullptr, "C:\\sfx1\\pwg.puz", "\"/opt/pw\" \"\" @instalgift @C:\\sfx1\\pwg.puz"},
        {"2.1", "/tmp/sfx1/pwg.puz", "\"/opt/pw\" \"\" /sfxv:2.1 @instalgift @/tmp/sfx1/pwg.puz"},
        {"2.1", "/tmp/my gifts/pwg.puz",
         "\"/opt/pw\" \"\" /sfxv:2.1 @instalgift \"@/tmp/my gifts/pwg.puz\""},
        {"2 \"x", "/tmp/a\" @evil/pwg.puz",
         "\"/opt/pw\" \"\" \"/sfxv:2 \\\"x\" @instalgift \"@/tmp/a\\\" @evil/pwg.puz\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(GiftCommandLine("\"/opt/pw\" \"\"", c.version, c.puzzle)), c.line)
            << c.puzzle;
}

TEST_F(GiftHandOverTest, WithoutAnInstalledGameThePuzzleIsPlayedHere) {
    EXPECT_TRUE(HandOverGift(puzzle_.c_str(), ""));
    EXPECT_EQ(Elapsed(), 0u);
}

TEST_F(GiftHandOverTest, AnInstalledGameOlderThan260IsNotAsked) {
    Install("take", 259);
    EXPECT_TRUE(HandOverGift(puzzle_.c_str(), ""));
    EXPECT_EQ(Elapsed(), 0u);
    Install("take", 260);
    EXPECT_FALSE(HandOverGift(puzzle_.c_str(), ""));
    EXPECT_FALSE(CopyArguments().empty());
}

TEST_F(GiftHandOverTest, TheInstalledGameTakesThePuzzleAndTheAnswerIsCleared) {
    Install("take", 330, 200);
    EXPECT_FALSE(HandOverGift(puzzle_.c_str(), "2.1"));
    EXPECT_EQ(CopyArguments(),
              (std::vector<std::string>{"take", "200", "/sfxv:2.1", "@instalgift", "@" + puzzle_}));
    EXPECT_TRUE(AnswerIsGone());
}

TEST_F(GiftHandOverTest, AnInstalledGameThatKeepsWorkingIsWaitedForBeyondAMinute) {
    Install("take", 330, 5000);  // over a minute and a half of the fast clock
    EXPECT_FALSE(HandOverGift(puzzle_.c_str(), ""));
    EXPECT_GT(Elapsed(), kHandOverPatience);
}

TEST_F(GiftHandOverTest, OtherOutcomesLeaveThePuzzleHere) {
    struct Case {
        const char* mode;
        int milliseconds;
        bool givenUp;  // after the minute of patience
    };
    const Case cases[] = {
        {"decline", 0, false},
        {"quit", 0, false},
        {"working", 300, false},  // ends while working, without an answer
        {"silent", 8000, true},   // runs on without a word
    };
    for (const Case& c : cases) {
        Install(c.mode, 330, c.milliseconds);
        const win::DWORD before = clock_.TickCount();
        EXPECT_TRUE(HandOverGift(puzzle_.c_str(), "")) << c.mode;
        EXPECT_EQ(clock_.TickCount() - before >= kHandOverPatience, c.givenUp) << c.mode;
        EXPECT_TRUE(AnswerIsGone()) << c.mode;
    }
}

TEST_F(GiftHandOverTest, AStaleAnswerDecidesNothing) {
    ASSERT_TRUE(win::WriteProfileStringA(kSetupSection, kDonePackKey, "2"));
    ASSERT_TRUE(win::WriteProfileStringA(kSetupSection, "Other", "left over"));
    Install("quit", 330);
    EXPECT_TRUE(HandOverGift(puzzle_.c_str(), ""));
    EXPECT_TRUE(AnswerIsGone());
}

TEST_F(GiftHandOverTest, WithoutAPuzzleFileNothingIsOffered) {
    Install("take", 330);
    EXPECT_TRUE(HandOverGift("", "2.1"));
    EXPECT_TRUE(HandOverGift(nullptr, ""));
    EXPECT_EQ(Elapsed(), 0u);
}

TEST_F(GiftHandOverTest, AGameThatCannotStartLeavesThePuzzleHere) {
    Register("Piecewrangler_Puzzle\\shell\\open\\command", "/no/such/game \"%1\"");
    Register("Piecewrangler_Puzzle\\CurVersion", "330");
    EXPECT_TRUE(HandOverGift(puzzle_.c_str(), ""));
    EXPECT_EQ(Elapsed(), 0u);
}

}  // namespace
