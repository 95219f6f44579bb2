// For the tests of background animations: a pause lock as the table would
// make it, and a clock whose waits take real time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "graphics/animations.h"
#include "platform/kernel/clock.h"

namespace graphics_test {

// A count, with waiters for zero.
class TestLock : public pw::gfx::PauseLock {
  public:
    bool Take(win::DWORD timeout) override {
        std::unique_lock lock(mutex_);
        const bool free = freed_.wait_for(lock, std::chrono::milliseconds(timeout),
                                          [this] { return count_ == 0; });
        if (!free) return false;
        ++count_;
        ++takes_;
        return true;
    }
    void Release() override {
        {
            std::lock_guard lock(mutex_);
            --count_;
        }
        freed_.notify_all();
    }
    int Count() {
        std::lock_guard lock(mutex_);
        return count_;
    }
    int Takes() {
        std::lock_guard lock(mutex_);
        return takes_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable freed_;
    int count_ = 0;
    int takes_ = 0;
};

// A clock whose waits take real time, so that a long sparkle really lasts.
class SleepingClock : public win::ClockSource {
  public:
    win::DWORD TickCount() override { return now_.load(); }
    void Wait(win::DWORD milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        now_ += milliseconds;
    }

  private:
    std::atomic<win::DWORD> now_{5000};
};

}  // namespace graphics_test
