/*
 * Plays short wave files from a worker thread that is fed through a single slot. PlayEffect turns
 * an id into a path and HandOver stores it in pending_ under guard_, then signals wake_; Loop
 * takes the path out, calls the player and signals idle_ once the slot is empty. RequestEnd takes
 * the same route to set stopping_. Start creates the handles before the thread, and Stop closes
 * them only after the thread has ended.
 */
#include "play/sound_thread.h"

#include <utility>

#include "foundation/file_path.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/sync.h"
#include "platform/kernel/thread.h"
#include "platform/sound/play_sound.h"
#include "play/layer_namespace.h"

namespace pw::play {

namespace {

constexpr win::DWORD kEffectFlags =
    win::SND_FILENAME | win::SND_NOWAIT | win::SND_NODEFAULT | win::SND_ASYNC;

struct EffectSound {
    SoundEffect effect;
    TableSound sound;
};

// Entries stay in the order of the effect numbers without gaps, because PathOf indexes the table
// by id - kSoundEdgeBump: kSoundJoin, 4, finds entry 3.
constexpr EffectSound kEffectSounds[] = {
    {kSoundEdgeBump, TableSound::kEdgeBump}, {kSoundPickUp, TableSound::kPickUp},
    {kSoundDrop, TableSound::kDrop},         {kSoundJoin, TableSound::kJoin},
    {kSoundComplete, TableSound::kComplete}, {kSoundTurn, TableSound::kTurn},
};

bool IsEffect(int id) {
    return id >= kSoundEdgeBump && id <= kSoundTurn;
}

SoundThread* gCurrent = nullptr;

// Holds the hand-over guard for one scope, when it could be had in time.
class GuardHold {
  public:
    GuardHold(win::HANDLE guard, win::DWORD wait)
        : guard_(guard), held_(win::WaitForSingleObject(guard, wait) == win::WAIT_OBJECT_0) {}
    ~GuardHold() {
        if (held_) win::ReleaseMutex(guard_);
    }
    GuardHold(const GuardHold&) = delete;
    GuardHold& operator=(const GuardHold&) = delete;
    bool Held() const { return held_; }

  private:
    win::HANDLE guard_;
    bool held_;
};

}  // namespace

SoundEffect EffectOf(TableSound sound) {
    for (const EffectSound& pair : kEffectSounds)
        if (pair.sound == sound) return pair.effect;
    return kSoundStop;
}

void SoundThread::PlayWaveFile(const char* path) {
    // A file that cannot be played is silent by design: the answer is not needed.
    win::PlaySoundA(path, nullptr, kEffectFlags);
}

SoundThread::SoundThread(const char* folder, Player player)
    : folder_(folder), player_(std::move(player)) {}

SoundThread::~SoundThread() {
    Stop();
}

Status SoundThread::Start() {
    if (Running()) return StatusOk;
    wake_ = win::CreateEventA(nullptr, win::FALSE, win::FALSE, nullptr);
    // Signalled from the start, so WaitUntilIdle returns at once before the first request.
    idle_ = win::CreateEventA(nullptr, win::TRUE, win::TRUE, nullptr);
    guard_ = win::CreateMutexA(nullptr, win::FALSE, nullptr);
    if (wake_ != nullptr && idle_ != nullptr && guard_ != nullptr) {
        // No thread runs yet, so these need no guard; a restart after Stop must clear the old
        // stopping_.
        pending_ = "";
        stopping_ = false;
        thread_ = win::CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
    }
    if (thread_ == nullptr) {
        // Read before CloseHandles, whose calls may overwrite the last error.
        Status failed = Status::FromWinError(win::GetLastError(), "");
        CloseHandles();
        return failed;
    }
    gCurrent = this;
    return StatusOk;
}

void SoundThread::Stop() {
    if (!Running()) return;
    RequestEnd();
    win::WaitForSingleObject(thread_, win::INFINITE);
    win::CloseHandle(thread_);
    thread_ = nullptr;
    CloseHandles();
    if (gCurrent == this) gCurrent = nullptr;
}

void SoundThread::CloseHandles() {
    for (win::HANDLE* handle : {&wake_, &idle_, &guard_}) {
        if (*handle != nullptr) win::CloseHandle(*handle);
        *handle = nullptr;
    }
}

void SoundThread::PlayEffect(int id) {
    if (!Running()) return;
    if (id == kSoundStop) {
        // thread_ stays set, so Running() remains true until Stop collects the thread.
        RequestEnd();
    } else if (IsEffect(id)) {
        HandOver(PathOf(id));
    }
}

void SoundThread::RequestEnd() {
    {
        // Unlike a sound, the request to end may not be given up.
        GuardHold hold(guard_, win::INFINITE);
        stopping_ = true;
        pending_ = "";
    }
    win::SetEvent(wake_);
}

const VString& SoundThread::PathOf(int id) {
    // Built on first use and kept; the id must have passed IsEffect.
    VString& path = paths_[id];
    if (path.Length() == 0) {
        VString name(SoundName(kEffectSounds[id - kSoundEdgeBump].sound));
        name.Append(".wav");
        path = FilePath(folder_, name).PathText();
    }
    return path;
}

void SoundThread::HandOver(const char* path) {
    GuardHold hold(guard_, kGuardWait);
    // A sound that cannot be handed over in time is left out.
    if (!hold.Held() || stopping_) return;
    pending_ = path;
    // Reset under the guard: otherwise the thread could play this path and signal idle_ first, and
    // the late reset would leave WaitUntilIdle waiting for a finished request.
    win::ResetEvent(idle_);
    win::SetEvent(wake_);
}

bool SoundThread::WaitUntilIdle(win::DWORD milliseconds) {
    if (!Running()) return true;
    return win::WaitForSingleObject(idle_, milliseconds) == win::WAIT_OBJECT_0;
}

win::DWORD SoundThread::ThreadMain(void* self) {
    static_cast<SoundThread*>(self)->Loop();
    return 0;
}

bool SoundThread::TakeRequest(VString& path) {
    // The thread waits for the guard as long as it takes: giving up here could
    // lose the request to end.
    GuardHold hold(guard_, win::INFINITE);
    // Copying and clearing in one hold keeps a path that arrives later for the next round.
    path = pending_;
    pending_ = "";
    return stopping_;
}

void SoundThread::MarkIdleWhenNothingWaits() {
    GuardHold hold(guard_, win::INFINITE);
    if (pending_.Length() == 0) win::SetEvent(idle_);
}

void SoundThread::Loop() {
    for (;;) {
        if (win::WaitForSingleObject(wake_, win::INFINITE) != win::WAIT_OBJECT_0) continue;
        VString path;
        if (TakeRequest(path)) break;
        // A request replaced between the wake-up and TakeRequest leaves wake_ signalled again, so
        // a later round can find nothing to play.
        if (path.Length() > 0) player_(path);
        MarkIdleWhenNothingWaits();
    }
    // An end request may have dropped a path after HandOver reset idle_; this releases those who
    // wait for it.
    win::SetEvent(idle_);
}

SoundThread* CurrentSoundThread() {
    return gCurrent;
}

void PlayEffect(int id) {
    if (gCurrent != nullptr) gCurrent->PlayEffect(id);
}

void PlayEffect(TableSound sound) {
    PlayEffect(EffectOf(sound));
}

}  // namespace pw::play
