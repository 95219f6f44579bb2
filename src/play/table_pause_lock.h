// TablePauseLock: the counting lock behind the table's pause lock. The table's own
// thread holds it around drags, turns, scatters and while the program is in the
// background; those holds nest. An animation takes it only when nobody holds it, and a
// hold of the table's thread hurries a running background sparkle to its end first, so
// that pieces never move under a sparkle that will put back what it covered.
//
// Waits are in real time; the lock may be released on another thread than the one
// that took it (a background sparkle is started by the table's thread and lets the
// lock go on its own).
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "graphics/animations.h"
#include "play/layer_namespace.h"

namespace pw::play {

class TablePauseLock {
  public:
    // The constructing thread is the table's.
    TablePauseLock();

    // Takes the lock, waiting at most timeout ms (win::INFINITE: until it is free);
    // flags is the pause lock's word of flags (hurry, sparkle running).
    bool Take(win::DWORD timeout, PauseLock& flags);
    void Release();

    // Somebody holds the lock.
    bool IsHeld() const;
    int Count() const;

  private:
    bool OnTableThread() const { return std::this_thread::get_id() == tableThread_; }
    static void HurrySparkle(win::DWORD timeout, PauseLock& flags);

    const std::thread::id tableThread_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    int count_ = 0;
    // The part of the count held by the table's thread; once the count is 0, so is this.
    int tableHolds_ = 0;
};

}  // namespace pw::play
