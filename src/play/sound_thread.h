// SoundThread: the sound effects of piece handling. Every request is handed to
// a thread of its own, which plays the effect's wave file beside the program,
// so that the interface thread never waits for the sound system.
//
//     SoundThread sounds(ProgramFolder());
//     sounds.Start().Report();     // also makes it the process's sound thread
//     PlayEffect(kSoundPickUp);    // anywhere on the interface thread
//     sounds.Stop();               // waits for the thread (the destructor does too)
//
// At most one request waits: a request made before the thread has picked up
// the previous one replaces it, so the newest wins. A missing or unreadable
// wave file plays nothing and reports nothing.
#pragma once

#include <array>
#include <functional>

#include "foundation/status.h"
#include "foundation/vstring.h"
#include "platform/kernel/win_types.h"
#include "play/layer_namespace.h"
#include "puzzle/table_sound.h"

namespace pw::play {

enum SoundEffect : int {
    kSoundStop = -1,     // ends the sound thread
    kSoundEdgeBump = 1,  // "xoc"
    kSoundPickUp = 2,    // "click1"
    kSoundDrop = 3,      // "click2"
    kSoundJoin = 4,      // "toca"
    kSoundComplete = 5,  // "fin"
    kSoundTurn = 6,      // "gira"
};

// The effect that plays a table sound.
SoundEffect EffectOf(TableSound sound);

class SoundThread {
  public:
    // Plays one wave file and returns at once.
    using Player = std::function<void(const char* path)>;
    // win::PlaySoundA with SND_FILENAME | SND_NOWAIT | SND_NODEFAULT | SND_ASYNC:
    // a new sound cuts the one playing off, a busy device or a missing file
    // stays silent.
    static void PlayWaveFile(const char* path);

    // The wave files are sought in folder.
    explicit SoundThread(const char* folder, Player player = PlayWaveFile);
    ~SoundThread();

    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Makes the hand-over objects, starts the thread and installs it as the
    // process's sound thread. A thread that is running already is kept.
    Status Start();
    // Ends the thread and waits for it; nothing is played after it. Does
    // nothing when the thread does not run.
    void Stop();
    bool Running() const { return thread_ != nullptr; }

    // kSoundEdgeBump .. kSoundTurn hand the effect's file to the thread;
    // kSoundStop asks the thread to end without waiting for it; anything
    // else, or a thread that does not run, does nothing.
    void PlayEffect(int id);

    // Waits until the thread has played every request handed to it; false
    // when that took longer than the time given.
    bool WaitUntilIdle(win::DWORD milliseconds);

  private:
    static constexpr int kPathSlots = 11;
    static constexpr win::DWORD kGuardWait = 5000;

    static win::DWORD ThreadMain(void* self);
    void Loop();
    // Takes the waiting path (empty when none); true when the thread is to end.
    bool TakeRequest(VString& path);
    void MarkIdleWhenNothingWaits();
    // Replaces the waiting request and wakes the thread.
    void HandOver(const char* path);
    void RequestEnd();
    const VString& PathOf(int id);
    void CloseHandles();

    VString folder_;
    Player player_;
    std::array<VString, kPathSlots> paths_;
    // Shared with the thread, under the guard.
    VString pending_;
    bool stopping_ = false;
    win::HANDLE wake_ = nullptr;   // auto-reset: a request is waiting
    win::HANDLE idle_ = nullptr;   // manual-reset: nothing waits and nothing is being played
    win::HANDLE guard_ = nullptr;  // mutex over pending_ and stopping_
    win::HANDLE thread_ = nullptr;
};

// The process's sound thread: the one started last and not stopped since.
SoundThread* CurrentSoundThread();

// PlayEffect of the process's sound thread; nothing without one.
void PlayEffect(int id);
void PlayEffect(TableSound sound);

}  // namespace pw::play
