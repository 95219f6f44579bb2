// The table's pause lock: the table's thread nests its holds, an animation waits
// until nobody holds the lock, a lock taken for an animation may be let go on the
// animation's thread, and the table hurries a running sparkle before it draws.
#include "play/table_pause_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace pw::play;

namespace {

// The flags word of a pause lock.
class Flags : public PauseLock {
  public:
    bool Take(win::DWORD) override { return true; }
    void Release() override {}
};

TEST(TablePauseLockTest, TheTablesHoldsNestAndAnAnimationWaitsForAllOfThem) {
    TablePauseLock lock;
    Flags flags;
    ASSERT_TRUE(lock.Take(0, flags));
    ASSERT_TRUE(lock.Take(0, flags));
    EXPECT_EQ(lock.Count(), 2);
    bool tookWhileHeld = true;
    std::thread([&] { tookWhileHeld = lock.Take(30, flags); }).join();
    EXPECT_FALSE(tookWhileHeld);
    lock.Release();
    lock.Release();
    EXPECT_FALSE(lock.IsHeld());
    std::thread animation([&] {
        EXPECT_TRUE(lock.Take(1000, flags));
        lock.Release();
    });
    animation.join();
    EXPECT_EQ(lock.Count(), 0);
}

TEST(TablePauseLockTest, TheTableWaitsForAnAnimationThatHoldsTheLock) {
    TablePauseLock lock;
    Flags flags;
    std::atomic<bool> holding{false};
    std::atomic<bool> letGo{false};
    std::thread animation([&] {
        EXPECT_TRUE(lock.Take(1000, flags));
        holding = true;
        while (!letGo)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.Release();
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(lock.Take(20, flags));
    letGo = true;
    EXPECT_TRUE(lock.Take(2000, flags));
    animation.join();
    lock.Release();
    EXPECT_EQ(lock.Count(), 0);
}

// A background sparkle: started by the table's thread, which takes the lock for
// it, and let go on the sparkle's own thread.
TEST(TablePauseLockTest, ALockTakenForASparkleIsLetGoOnItsThreadAndForgotten) {
    TablePauseLock lock;
    Flags flags;
    ASSERT_TRUE(lock.Take(0, flags));
    std::thread([&] { lock.Release(); }).join();
    EXPECT_FALSE(lock.IsHeld());
    ASSERT_TRUE(lock.Take(0, flags));
    bool animationTook = true;
    std::thread([&] { animationTook = lock.Take(20, flags); }).join();
    EXPECT_FALSE(animationTook);
    lock.Release();
}

TEST(TablePauseLockTest, TheTableHurriesARunningSparkleToItsEndFirst) {
    TablePauseLock lock;
    Flags flags;
    flags.SetFlags(PauseLock::kSparkleRunning);
    std::thread sparkle([&] {
        while (!flags.HasFlags(PauseLock::kHurry))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        flags.ClearFlags(PauseLock::kSparkleRunning);
    });
    EXPECT_TRUE(lock.Take(5000, flags));
    sparkle.join();
    EXPECT_FALSE(flags.HasFlags(PauseLock::kHurry));
    EXPECT_FALSE(flags.HasFlags(PauseLock::kSparkleRunning));
    lock.Release();
}

}  // namespace
