/*
 * Keeps a counted lock that one thread holds at a time. Take waits until count_ is 0, except that
 * the table thread, recorded by the constructor, may nest its holds. Release lowers the count and
 * wakes the waiters.
 */
#include "play/table_pause_lock.h"

#include <chrono>

#include "platform/kernel/thread_id.h"
#include "play/layer_namespace.h"

namespace pw::play {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point DeadlineAfter(win::DWORD timeout) {
    // The latest possible time, so the polling loop ends only when the sparkle does.
    if (timeout == win::INFINITE) return Clock::time_point::max();
    return Clock::now() + std::chrono::milliseconds(timeout);
}

}  // namespace

TablePauseLock::TablePauseLock() : tableThread_(std::this_thread::get_id()) {}

// The sparkle clears its running flag when it has put the window back.
void TablePauseLock::HurrySparkle(win::DWORD timeout, PauseLock& flags) {
    if (!flags.HasFlags(PauseLock::kSparkleRunning)) return;
    const Clock::time_point deadline = DeadlineAfter(timeout);
    flags.SetFlags(PauseLock::kHurry);
    while (flags.HasFlags(PauseLock::kSparkleRunning) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    flags.ClearFlags(PauseLock::kHurry);
}

bool TablePauseLock::Take(win::DWORD timeout, PauseLock& flags) {
    const bool tableThread = OnTableThread();
    // Done before mutex_ is taken, so Release is not blocked during the wait.
    if (tableThread) HurrySparkle(timeout, flags);
    std::unique_lock lock(mutex_);
    if (tableThread && tableHolds_ > 0) {
        ++count_;
        ++tableHolds_;
        return true;
    }
    const auto free = [this] { return count_ == 0; };
    if (timeout == win::INFINITE) {
        freed_.wait(lock, free);
    } else if (!freed_.wait_until(lock, DeadlineAfter(timeout), free)) {
        return false;
    }
    ++count_;
    if (tableThread) ++tableHolds_;
    return true;
}

void TablePauseLock::Release() {
    {
        std::lock_guard lock(mutex_);
        if (count_ == 0) return;
        --count_;
        if (OnTableThread() && tableHolds_ > 0) --tableHolds_;
        // Another thread may have released the table thread's hold: count_ is then 0 while
        // tableHolds_ is still 1, and the table thread's next Take would pass as nested.
        if (count_ == 0) tableHolds_ = 0;
    }
    freed_.notify_all();
}

bool TablePauseLock::IsHeld() const {
    std::lock_guard lock(mutex_);
    return count_ > 0;
}

int TablePauseLock::Count() const {
    std::lock_guard lock(mutex_);
    return count_;
}

}  // namespace pw::play
