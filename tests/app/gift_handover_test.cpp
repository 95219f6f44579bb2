/*
 * Tests the offer of a gift puzzle to an installed copy of the game, where HandOverGift returns
 * true if the puzzle is to be played here and false if the installed copy took it. Install
 * registers a helper program as that copy, with a mode that sets its behaviour, and must come
 * before Offer, which runs the hand-over and times it. The helper's log then tells whether it was
 * started and with which arguments, and the profile section used for the answer has to be empty
 * again.
 */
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
#include "platform/kernel/profile.h"
#include "platform/kernel/registry.h"

using namespace pw::app;

namespace {

// The installed copy is another process and keeps real time; the hand-over's
// patience is cut to a second and a half so that the tests are quick.
constexpr HandOverTiming kQuick{20, 1500};

class GiftHandOverTest : public testing::Test {
  protected:
    void SetUp() override { puzzle_ = scratch_.Write("pwg.puz", "PUZZ"); }

    // Registers the fake copy as the installed game, started in mode with those milliseconds.
    void Install(const std::string& mode, int version, int milliseconds = 0) {
        // The mode and the milliseconds stand before "%1", so they are the copy's first two
        // arguments and those of the hand-over follow. Install("take", 330, 200) leads to take,
        // 200 and then the markers.
        const std::string command = std::string("\"") + PW_FAKE_INSTALLED_COPY + "\" " + mode +
                                    " " + std::to_string(milliseconds) + " \"%1\"";
        Register("Piecewrangler_Puzzle\\shell\\open\\command", command);
        Register("Piecewrangler_Puzzle\\CurVersion", std::to_string(version));
    }
    static void Register(const std::string& key, const std::string& value) {
        // A failed ASSERT returns from Register only; the calling test is marked as failed but
        // runs on.
        ASSERT_EQ(
            win::RegSetValueA(win::HKEY_CLASSES_ROOT, key.c_str(), win::REG_SZ, value.c_str(), 0),
            win::ERROR_SUCCESS);
    }

    std::string CopyLog() const { return scratch_.ConfigDir() + "/fake_installed_copy.log"; }

    // The arguments the installed copy was started with (waiting for them).
    std::vector<std::string> CopyArguments() {
        const std::string log = CopyLog();
        // The copy is a separate process and may write its log late, so this waits up to 300 times
        // 10 ms, or 3 seconds. Without a log the result is an empty list.
        for (int i = 0; i < 300 && !std::filesystem::exists(log); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> arguments;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            arguments.push_back(line);
        return arguments;
    }

    static bool AnswerIsGone() {
        // The second key shows that the clearing covers other entries of the section as well as
        // the answer. A missing key and an empty value look the same here.
        return std::string(ReadProfileString(nullptr, kSetupSection, kDonePackKey).Data()) == "" &&
               std::string(ReadProfileString(nullptr, kSetupSection, "Other").Data()) == "";
    }

    // HandOverGift with the quick timing; elapsed gets the real time it took.
    bool Offer(const char* packageVersion, std::chrono::milliseconds& elapsed) {
        const auto start = std::chrono::steady_clock::now();
        const bool playHere = HandOverGift(puzzle_.c_str(), packageVersion, kQuick);
        elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        return playHere;
    }
    bool Offer(const char* packageVersion = "") {
        std::chrono::milliseconds elapsed{};
        return Offer(packageVersion, elapsed);
    }

    ScratchFolder scratch_;  // registry, WIN.INI and the log of the copy's own
    std::string puzzle_;
};

TEST(GiftCommandLineTest, TheInstalledGameGetsTheMarkersAndThePuzzle) {
    struct Case {
        const char* version;
        const char* puzzle;
        const char* line;
    };
    // An empty or null version adds no /sfxv: marker. An argument with a blank is quoted as a
    // whole, with the @ inside the quotes, and a quote within it gets a backslash, so a path
    // holding both still arrives as one argument.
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
    EXPECT_TRUE(Offer());
    EXPECT_FALSE(std::filesystem::exists(CopyLog()));
}

// The limit is tested from both sides: 259 is not started, 260 is. The 259 half must come first,
// because it relies on there being no log yet.
TEST_F(GiftHandOverTest, AnInstalledGameOlderThan260IsNotAsked) {
    Install("take", 259);
    EXPECT_TRUE(Offer());
    EXPECT_FALSE(std::filesystem::exists(CopyLog()));
    Install("take", 260);
    EXPECT_FALSE(Offer());
    EXPECT_FALSE(CopyArguments().empty());
}

TEST_F(GiftHandOverTest, TheInstalledGameTakesThePuzzleAndTheAnswerIsCleared) {
    Install("take", 330, 200);
    EXPECT_FALSE(Offer("2.1"));
    EXPECT_EQ(CopyArguments(),
              (std::vector<std::string>{"take", "200", "/sfxv:2.1", "@instalgift", "@" + puzzle_}));
    EXPECT_TRUE(AnswerIsGone());
}

TEST_F(GiftHandOverTest, AnInstalledGameThatKeepsWorkingIsWaitedForBeyondThePatience) {
    // The copy works for 2500 ms against a patience of 1500 ms, so a result after more than 1500
    // ms shows that the patience does not cut off a copy at work.
    Install("take", 330, 2500);
    std::chrono::milliseconds elapsed{};
    EXPECT_FALSE(Offer("", elapsed));
    EXPECT_GT(elapsed.count(), kQuick.patience);
}

TEST_F(GiftHandOverTest, OtherOutcomesLeaveThePuzzleHere) {
    struct Case {
        const char* mode;
        int milliseconds;
        bool givenUp;  // after the patience
    };
    const Case cases[] = {
        {"decline", 0, false},
        {"quit", 0, false},
        {"working", 300, false},  // ends while working, without an answer
        {"silent", 5000, true},   // runs on without a word
    };
    for (const Case& c : cases) {
        Install(c.mode, 330, c.milliseconds);
        std::chrono::milliseconds elapsed{};
        EXPECT_TRUE(Offer("", elapsed)) << c.mode;
        // This checks both directions: the silent copy must use up the 1500 ms, and the other
        // modes must be settled before that. The 4000 ms below lie under the silent copy's 5000
        // ms, so waiting for its end would fail.
        EXPECT_EQ(elapsed.count() >= kQuick.patience, c.givenUp) << c.mode;
        EXPECT_LT(elapsed.count(), 4000) << c.mode;  // never waits for the end of a silent copy
        EXPECT_TRUE(AnswerIsGone()) << c.mode;
    }
}

TEST_F(GiftHandOverTest, AStaleAnswerDecidesNothing) {
    // Both entries are planted before the copy starts. A copy in quit mode leaves the puzzle here,
    // and the planted answer must not change that.
    ASSERT_TRUE(win::WriteProfileStringA(kSetupSection, kDonePackKey, "2"));
    ASSERT_TRUE(win::WriteProfileStringA(kSetupSection, "Other", "left over"));
    Install("quit", 330);
    EXPECT_TRUE(Offer());
    EXPECT_TRUE(AnswerIsGone());
}

TEST_F(GiftHandOverTest, WithoutAPuzzleFileNothingIsOffered) {
    // Version 330 is one that would be asked, so the missing log is due to the empty or null path
    // alone.
    Install("take", 330);
    EXPECT_TRUE(HandOverGift("", "2.1", kQuick));
    EXPECT_TRUE(HandOverGift(nullptr, "", kQuick));
    EXPECT_FALSE(std::filesystem::exists(CopyLog()));
}

TEST_F(GiftHandOverTest, AGameThatCannotStartLeavesThePuzzleHere) {
    Register("Piecewrangler_Puzzle\\shell\\open\\command", "/no/such/game \"%1\"");
    Register("Piecewrangler_Puzzle\\CurVersion", "330");
    std::chrono::milliseconds elapsed{};
    EXPECT_TRUE(Offer("", elapsed));
    // With no process running there is nothing to wait for, so the result must come before the
    // patience is over.
    EXPECT_LT(elapsed.count(), kQuick.patience);
}

}  // namespace
