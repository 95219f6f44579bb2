/*
 * Plays sounds against a headless screen that records each one instead of needing a sound device.
 * Wave files are written to a scratch folder, PlaySoundA is called with different flags, and the
 * tests then read the screen's list of sounds, its playing state and its virtual clock. Together
 * they cover replacing, refusing, stopping and waiting for a sound.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "headless_screen_fixture.h"
#include "platform/sound/play_sound.h"
#include "scratch_folder.h"
#include "wave_fixture.h"

namespace win {
namespace {

class PlaySoundTest : public HeadlessScreenTest {
  protected:
    PlaySoundTest() : HeadlessScreenTest(320, 200) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        click_ = scratch_.Path("click1.wav");
        toca_ = scratch_.Path("toca.wav");
        // The last argument is the number of frames. The two lengths differ so that a recorded
        // sound can be told apart by its sample count as well as its source.
        WriteWave(click_, 800);
        WriteWave(toca_, 1600);
    }
    static constexpr DWORD kGameFlags = SND_FILENAME | SND_NOWAIT | SND_NODEFAULT | SND_ASYNC;
    ScratchFolder scratch_;
    std::string click_, toca_;
};

TEST_F(PlaySoundTest, RequestsAreRecordedAndTheNewestCutsIn) {
    EXPECT_TRUE(PlaySoundA(click_.c_str(), nullptr, kGameFlags));
    EXPECT_TRUE(screen_->SoundPlaying());
    EXPECT_TRUE(PlaySoundA(toca_.c_str(), nullptr, kGameFlags));
    ASSERT_EQ(screen_->Sounds().size(), 2u);
    EXPECT_EQ(screen_->Sounds()[0].source, click_);
    EXPECT_EQ(screen_->Sounds()[1].source, toca_);
    EXPECT_EQ(screen_->Sounds()[1].samples.size(), 1600u);
    EXPECT_EQ(screen_->Sounds()[1].rate, 8000);
    EXPECT_EQ(screen_->Sounds()[1].bits, 8);
    // A null name starts nothing and stops the current sound, so the recorded list is left as it
    // was.
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
    EXPECT_FALSE(screen_->SoundPlaying());
}

TEST_F(PlaySoundTest, MissingOrBadFilesAreSilentWithNoDefault) {
    EXPECT_FALSE(PlaySoundA(scratch_.Path("absent.wav").c_str(), nullptr, kGameFlags));
    // Begins with the right tag but has no valid wave behind it, so the refusal must come from
    // parsing, not from opening the file.
    std::ofstream(scratch_.Path("bad.wav")) << "RIFF nonsense";
    EXPECT_FALSE(PlaySoundA(scratch_.Path("bad.wav").c_str(), nullptr, kGameFlags));
    EXPECT_TRUE(screen_->Sounds().empty());
    // Without SND_NODEFAULT the default beep stands in, and the answer is still FALSE.
    EXPECT_FALSE(
        PlaySoundA(scratch_.Path("absent.wav").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    ASSERT_EQ(screen_->Sounds().size(), 1u);
    EXPECT_EQ(screen_->Sounds()[0].source, "default beep");
}

TEST_F(PlaySoundTest, NoStopRefusesWhilePlayingAndPurgeStops) {
    PlaySoundA(click_.c_str(), nullptr, kGameFlags);
    // SND_NOSTOP turns the usual cutting-in into a refusal while the click is playing, and the
    // refused sound is not recorded.
    EXPECT_FALSE(PlaySoundA(toca_.c_str(), nullptr, kGameFlags | SND_NOSTOP));
    EXPECT_EQ(screen_->Sounds().size(), 1u);
    EXPECT_TRUE(PlaySoundA("", nullptr, SND_PURGE));
    EXPECT_FALSE(screen_->SoundPlaying());
}

TEST_F(PlaySoundTest, SynchronousSoundReturnsAfterItsLengthOnTheVirtualClock) {
    DWORD before = screen_->Now();
    EXPECT_TRUE(PlaySoundA(toca_.c_str(), nullptr, SND_FILENAME | SND_NODEFAULT | SND_SYNC));
    // 1600 / 8000 is 0.2 seconds, so 200 ms must pass; the upper bound leaves 60 ms for the steps
    // in which the clock moves.
    DWORD waited = screen_->Now() - before;
    EXPECT_GE(waited, 200u);  // 1600 frames at 8 kHz
    EXPECT_LE(waited, 260u);
}

TEST_F(PlaySoundTest, MemoryImagesPlayToo) {
    std::ifstream in(click_, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(PlaySoundA(image.data(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT));
    ASSERT_EQ(screen_->Sounds().size(), 1u);
    EXPECT_EQ(screen_->Sounds()[0].samples.size(), 800u);
}

}  // namespace
}  // namespace win
