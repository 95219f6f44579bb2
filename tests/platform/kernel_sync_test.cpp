/*
 * Exercises events, mutexes, critical sections and threads through their handles, with real
 * threads wherever ownership or blocking matters. A wait of 0 polls the state without blocking,
 * short waits show that something stays blocked, and waits of several seconds only keep a failure
 * from hanging the run. Helper threads are joined or waited for before the test reads their
 * results or lets go of the locals they use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/sync.h"
#include "platform/kernel/thread.h"

using namespace win;

namespace {

TEST(KernelEventTest, AutoResetEventReleasesOneWaitThenResets) {
    // The second argument selects manual reset and the third the initial state, so this event
    // resets itself and starts signalled.
    HANDLE event = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    // The wait above consumed the signal.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(SetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(event));
}

TEST(KernelEventTest, ManualResetEventStaysSetUntilReset) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 10), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(KernelEventTest, WaitWakesWhenAnotherThreadSets) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::thread setter([event] {
        // The delay gives the main thread time to be blocked in its wait before the event is set.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        SetEvent(event);
    });
    EXPECT_EQ(WaitForSingleObject(event, 5000), WAIT_OBJECT_0);
    setter.join();
    CloseHandle(event);
}

TEST(KernelHandleTest, ClosedAndUnknownHandlesFail) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(event));
    EXPECT_FALSE(CloseHandle(event));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    EXPECT_FALSE(SetEvent(event));
    HANDLE none[1] = {nullptr};
    // A count of zero is refused as an error, not treated as a wait that is already satisfied.
    EXPECT_EQ(WaitForMultipleObjects(0, none, FALSE, 0), WAIT_FAILED);
    EXPECT_TRUE(CloseHandle(GetCurrentThread()));  // a pseudo handle: nothing to close
}

TEST(KernelMutexTest, OwnerMayReenterOthersWait) {
    HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
    // The mutex was created owned, so this wait raises the ownership count to 2. It takes the two
    // releases below to free it, and a third fails.
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // recursion
    DWORD other_answer = 0;
    std::thread other([&] { other_answer = WaitForSingleObject(mutex, 10); });
    other.join();
    EXPECT_EQ(other_answer, WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
    // Only a different thread can show that the mutex is really free, since the owner could always
    // enter again. It releases before ending, so the mutex is not left abandoned.
    std::thread taker([&] {
        other_answer = WaitForSingleObject(mutex, 1000);
        ReleaseMutex(mutex);
    });
    taker.join();
    EXPECT_EQ(other_answer, WAIT_OBJECT_0);
    CloseHandle(mutex);
}

TEST(KernelMutexTest, NonOwnerCannotRelease) {
    HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
    // Starts as TRUE, so the FALSE checked below must have come from the call.
    BOOL released = TRUE;
    std::thread other([&] { released = ReleaseMutex(mutex); });
    other.join();
    EXPECT_FALSE(released);
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(mutex);
}

TEST(KernelWaitTest, WaitAnyAnswersTheSignalledIndexWaitAllNeedsEvery) {
    // Manual reset keeps each event set through successful waits, so events[2] still counts when
    // the wait for all is tried.
    HANDLE events[3] = {CreateEventA(nullptr, TRUE, FALSE, nullptr),
                        CreateEventA(nullptr, TRUE, FALSE, nullptr),
                        CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_TIMEOUT);
    SetEvent(events[2]);
    // Waiting for any one returns WAIT_OBJECT_0 plus the index of the signalled handle.
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_TIMEOUT);
    SetEvent(events[0]);
    SetEvent(events[1]);
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_OBJECT_0);
    for (HANDLE event : events)
        CloseHandle(event);
}

TEST(KernelWaitTest, ClosingAHandleWhileAnotherThreadWaitsIsSafe) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::atomic<DWORD> answer{0};
    std::thread waiter([&] { answer = WaitForSingleObject(event, 100); });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    CloseHandle(event);
    waiter.join();
    // Both answers are accepted because the outcome depends on timing: the close may come before
    // or during the wait. The initial 0 equals WAIT_OBJECT_0, so a false success would fail here.
    EXPECT_TRUE(answer == WAIT_TIMEOUT || answer == WAIT_FAILED);
}

// Hands its parameter back as the exit code, so a test can see that the value reached the thread.
DWORD ReturnParameter(LPVOID parameter) {
    return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(parameter));
}

TEST(KernelThreadTest, ExitCodeIsStillActiveUntilTheRoutineReturns) {
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Lives on this test's stack, so the thread has to finish before the test returns. The routine
    // captures nothing, as a plain function pointer requires, and gets its data through the
    // parameter instead.
    struct Job {
        HANDLE gate;
        DWORD id_inside;
    } job{gate, 0};
    auto routine = [](LPVOID p) -> DWORD {
        auto* j = static_cast<Job*>(p);
        j->id_inside = GetCurrentThreadId();
        WaitForSingleObject(j->gate, INFINITE);
        return 42;
    };
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, routine, &job, 0, &id);
    ASSERT_NE(thread, nullptr);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    // The thread is held at the gate, so it cannot have ended yet, however the two threads are
    // scheduled.
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    SetEvent(gate);
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 42u);
    // Read only after the wait for the thread has succeeded, when nothing writes to job any more.
    EXPECT_EQ(job.id_inside, id);
    EXPECT_NE(id, GetCurrentThreadId());
    CloseHandle(thread);
    CloseHandle(gate);
}

TEST(KernelThreadTest, SuspendedThreadRunsOnlyAfterResume) {
    HANDLE thread = CreateThread(nullptr, 0, ReturnParameter, reinterpret_cast<LPVOID>(7),
                                 CREATE_SUSPENDED, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
    // ResumeThread returns the suspend count from before the call: 1 for a thread created
    // suspended, and 0 below, where nothing is left to resume.
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(ResumeThread(thread), 0u);
    CloseHandle(thread);
}

TEST(KernelThreadTest, CrtThreadStartRunsAndClosesItsOwnHandle) {
    // Static, so that the lambda can use it without a capture and still convert to a plain
    // function pointer.
    static std::atomic<int> ran{0};
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    auto start = [](void* p) {
        ran = 1;
        SetEvent(static_cast<HANDLE>(p));
    };
    std::uintptr_t answer = _beginthread(start, 0, done);
    // _beginthread reports failure as -1, not as a null handle.
    ASSERT_NE(answer, static_cast<std::uintptr_t>(-1));
    EXPECT_EQ(WaitForSingleObject(done, 5000), WAIT_OBJECT_0);
    // ran is stored before the event is set, so it is visible once the wait succeeds.
    EXPECT_EQ(ran.load(), 1);
    EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(answer)));
    CloseHandle(done);
}

TEST(KernelThreadTest, PrioritiesAreRememberedAndCheckedForRange) {
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_HIGHEST);
    // 7 is none of the named priority levels; it is refused rather than rounded to the nearest
    // one.
    EXPECT_FALSE(SetThreadPriority(GetCurrentThread(), 7));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // The change was made to the thread that runs the tests, so it is put back for those that
    // follow.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
}

TEST(KernelCriticalSectionTest, ReentrantForOwnerExclusiveForOthers) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    // The owner's second entry succeeds and is counted, which is why two leaves follow.
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    BOOL other = TRUE;
    // The attempt has to come from another thread, because this one would simply enter again. The
    // join comes first, so other is settled before it is read.
    std::thread([&] { other = TryEnterCriticalSection(&section); }).join();
    EXPECT_FALSE(other);
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    std::thread([&] {
        other = TryEnterCriticalSection(&section);
        // Leaves only what it entered, so that nobody owns the section when it is deleted.
        if (other) LeaveCriticalSection(&section);
    }).join();
    EXPECT_TRUE(other);
    DeleteCriticalSection(&section);
}

}  // namespace
