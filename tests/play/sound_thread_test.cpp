/*
 * Runs SoundThread from request to playback on a headless platform that is started and shut down
 * around each test. Effects are asked for through the thread object itself or through the free
 * PlayEffect, which goes to the current thread. Some tests use the thread's own player and read
 * the results from the headless backend, while others pass in a player that records paths and can
 * be held to keep the thread busy. Requests are handled on another thread, so a test synchronises
 * through WaitUntilIdle, WaitForCalls or Stop before it checks what was played.
 */
#include "play/sound_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../platform/scratch_folder.h"
#include "../platform/wave_fixture.h"
#include "foundation/error_capture.h"
#include "platform/startup/headless_start.h"

using namespace pw::play;

namespace {

// Upper limit in milliseconds for waits that are expected to succeed. They return as soon as their
// condition holds, so only a failing test takes this long.
constexpr win::DWORD kPatience = 10000;

// Ordered by effect id, starting at id 1: kFiles[id - 1] is the file of an effect, so id 4 expects
// "toca.wav".
const char* const kFiles[] = {"xoc.wav",  "click1.wav", "click2.wav",
                              "toca.wav", "fin.wav",    "gira.wav"};

// Records the paths the thread plays; the first call can be held until released.
class RecordingPlayer {
  public:
    // The path is recorded and announced before the wait, so WaitForCalls can see a call that is
    // still held. The wait gives up the mutex, which lets Release and Played take it meanwhile.
    void Play(const char* path) {
        std::unique_lock<std::mutex> lock(mutex_);
        played_.push_back(path);
        entered_.notify_all();
        released_.wait(lock, [this] { return !holding_; });
    }
    void Hold() {
        std::lock_guard<std::mutex> lock(mutex_);
        holding_ = true;
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex_);
        holding_ = false;
        released_.notify_all();
    }
    // Counts calls that have begun, not calls that have returned. Gives false if the count is not
    // reached within kPatience.
    bool WaitForCalls(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return entered_.wait_for(lock, std::chrono::milliseconds(kPatience),
                                 [&] { return played_.size() >= count; });
    }
    std::vector<std::string> Played() {
        std::lock_guard<std::mutex> lock(mutex_);
        return played_;
    }
    // The returned player keeps a pointer to this object, so the recorder must outlive the thread.
    // The tests declare it before the SoundThread, which is therefore destroyed first.
    SoundThread::Player AsPlayer() {
        return [this](const char* path) { Play(path); };
    }

  private:
    std::mutex mutex_;
    std::condition_variable entered_, released_;
    std::vector<std::string> played_;
    bool holding_ = false;
};

class SoundThreadTest : public testing::Test {
  protected:
    void SetUp() override {
        screen_ = win::StartHeadless(320, 200);
        ASSERT_NE(screen_, nullptr);
    }
    // Runs after the test body's locals are destroyed, so no SoundThread is left when the platform
    // shuts down.
    void TearDown() override { win::PlatformShutdown(); }

    std::string Folder() const { return scratch_.Root(); }
    std::string FileOf(const char* name) const { return scratch_.Path(name); }

    ScratchFolder scratch_;
    win::HeadlessBackend* screen_ = nullptr;
};

TEST_F(SoundThreadTest, EachEffectReachesPlaySoundWithItsFileInOrder) {
    for (const char* name : kFiles)
        WriteWave(FileOf(name), 400);
    SoundThread sounds(Folder().c_str());
    ASSERT_TRUE(sounds.Start().Ok());
    EXPECT_EQ(CurrentSoundThread(), &sounds);
    std::vector<std::string> expected;
    for (int id = kSoundEdgeBump; id <= kSoundTurn; ++id) {
        PlayEffect(id);
        // Waiting after each request keeps the next one from replacing it before the thread has
        // taken it up.
        ASSERT_TRUE(sounds.WaitUntilIdle(kPatience)) << id;
        expected.push_back(FileOf(kFiles[id - 1]));
    }
    // The TableSound overload must end at the same file as the numeric id of the join effect.
    PlayEffect(TableSound::kJoin);
    ASSERT_TRUE(sounds.WaitUntilIdle(kPatience));
    expected.push_back(FileOf("toca.wav"));
    sounds.Stop();

    std::vector<std::string> played;
    for (const win::PcmSound& sound : screen_->Sounds())
        played.push_back(sound.source);
    EXPECT_EQ(played, expected);
}

TEST_F(SoundThreadTest, TableSoundsMapToTheirEffects) {
    const std::pair<TableSound, SoundEffect> cases[] = {
        {TableSound::kEdgeBump, kSoundEdgeBump}, {TableSound::kPickUp, kSoundPickUp},
        {TableSound::kDrop, kSoundDrop},         {TableSound::kJoin, kSoundJoin},
        {TableSound::kComplete, kSoundComplete}, {TableSound::kTurn, kSoundTurn},
    };
    for (const auto& [sound, effect] : cases)
        EXPECT_EQ(EffectOf(sound), effect) << SoundName(sound);
}

TEST_F(SoundThreadTest, MissingOrBrokenFilesAreSilentWithoutABox) {
    WriteWave(FileOf("click1.wav"), 400);
    scratch_.Write("toca.wav", "RIFF but not a wave");
    pw::foundation::ErrorCapture boxes;
    SoundThread sounds(Folder().c_str());
    ASSERT_TRUE(sounds.Start().Ok());
    // The first id has no file and the second a broken one. The good file comes last, so its sound
    // also shows that the thread survived both failures.
    for (int id : {kSoundEdgeBump, kSoundJoin, kSoundPickUp}) {
        sounds.PlayEffect(id);
        ASSERT_TRUE(sounds.WaitUntilIdle(kPatience)) << id;
    }
    sounds.Stop();
    ASSERT_EQ(screen_->Sounds().size(), 1u);
    EXPECT_EQ(screen_->Sounds()[0].source, FileOf("click1.wav"));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(SoundThreadTest, RequestsWhileTheThreadIsBusyKeepOnlyTheNewest) {
    RecordingPlayer player;
    SoundThread sounds(Folder().c_str(), player.AsPlayer());
    ASSERT_TRUE(sounds.Start().Ok());
    player.Hold();
    sounds.PlayEffect(kSoundPickUp);
    ASSERT_TRUE(player.WaitForCalls(1));
    // The thread is held inside the first sound, so these three compete for one waiting place: the
    // turn replaces the drop, and the join replaces the turn.
    for (int id : {kSoundDrop, kSoundTurn, kSoundJoin})
        sounds.PlayEffect(id);
    // A timeout of 0 only asks for the present state, which is busy while the player is held.
    EXPECT_FALSE(sounds.WaitUntilIdle(0));
    player.Release();
    ASSERT_TRUE(sounds.WaitUntilIdle(kPatience));
    EXPECT_EQ(player.Played(),
              (std::vector<std::string>{FileOf("click1.wav"), FileOf("toca.wav")}));
}

TEST_F(SoundThreadTest, IdsOutsideTheTablePlayNothing) {
    RecordingPlayer player;
    SoundThread sounds(Folder().c_str(), player.AsPlayer());
    ASSERT_TRUE(sounds.Start().Ok());
    for (int id : {0, 7, 10, 11, -2, 1000})
        sounds.PlayEffect(id);
    // Idle without any waiting: the ids were turned away when asked for and never became pending.
    EXPECT_TRUE(sounds.WaitUntilIdle(0));
    sounds.Stop();
    EXPECT_TRUE(player.Played().empty());
}

TEST_F(SoundThreadTest, StopWaitsForTheSoundBeingPlayed) {
    RecordingPlayer player;
    std::atomic<bool> finished{false};
    SoundThread sounds(Folder().c_str(), [&](const char* path) {
        player.Play(path);
        finished = true;
    });
    ASSERT_TRUE(sounds.Start().Ok());
    player.Hold();
    sounds.PlayEffect(kSoundTurn);
    ASSERT_TRUE(player.WaitForCalls(1));
    // Stop blocks this thread while the player is held, so the release has to come from another
    // one. The delay gives Stop time to begin waiting; a Stop that returned early would find
    // finished still false.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        player.Release();
    });
    sounds.Stop();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(sounds.Running());
    releaser.join();
}

TEST_F(SoundThreadTest, NothingPlaysOnceTheEndIsAskedFor) {
    RecordingPlayer player;
    SoundThread sounds(Folder().c_str(), player.AsPlayer());
    ASSERT_TRUE(sounds.Start().Ok());
    PlayEffect(kSoundStop);
    // A request made after the end was asked for must not replace it.
    PlayEffect(kSoundPickUp);
    sounds.Stop();
    EXPECT_EQ(CurrentSoundThread(), nullptr);
    // Covers both routes after the stop: the free function finds no current thread, and the member
    // is called on a thread that has ended.
    PlayEffect(kSoundDrop);
    sounds.PlayEffect(kSoundDrop);
    EXPECT_TRUE(player.Played().empty());
}

TEST_F(SoundThreadTest, ARestartedThreadPlaysAgain) {
    RecordingPlayer player;
    SoundThread sounds(Folder().c_str(), player.AsPlayer());
    ASSERT_TRUE(sounds.Start().Ok());
    sounds.Stop();
    ASSERT_TRUE(sounds.Start().Ok());
    sounds.PlayEffect(kSoundComplete);
    ASSERT_TRUE(sounds.WaitUntilIdle(kPatience));
    EXPECT_EQ(player.Played(), std::vector<std::string>{FileOf("fin.wav")});
}

}  // namespace
