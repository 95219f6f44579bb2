/*
 * Runs Windows-style threads on detached std::thread objects. CreateThread shares one Thread
 * object between the new thread and the caller's handle; RunThread publishes the id in it, waits
 * while it is suspended, calls the routine and then records the exit code. The waits here test
 * fields under KernelLock() and sleep on KernelSignal(), so a change to such a field must be
 * followed by notify_all. _beginthread builds on CreateThread with a small heap block that the new
 * thread frees.
 */
#include "platform/kernel/thread.h"

#include <memory>
#include <system_error>
#include <thread>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

const HANDLE kCurrentThread = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-2));

class Thread : public KernelObject {
  public:
    explicit Thread(bool suspended) : suspended_(suspended) {}
    bool IsSignalled(DWORD) const override { return finished_; }

    // All members below are read and written with KernelLock() held.
    bool suspended_;
    bool finished_ = false;
    DWORD id_ = 0;
    DWORD exit_code_ = STILL_ACTIVE;
    int priority_ = THREAD_PRIORITY_NORMAL;
};

// Serves the pseudo handle, which has no Thread object to look up; being per thread, it needs no
// lock.
thread_local int current_thread_priority = THREAD_PRIORITY_NORMAL;

// Takes the shared pointer by value so that the Thread outlives a handle closed while the routine
// still runs.
void RunThread(std::shared_ptr<Thread> thread, LPTHREAD_START_ROUTINE start, LPVOID parameter) {
    {
        std::unique_lock<std::mutex> lock(KernelLock());
        thread->id_ = GetCurrentThreadId();
        // Wakes CreateThread, which waits for the id. This comes before the suspension wait, or
        // creating a suspended thread would never return.
        KernelSignal().notify_all();
        KernelSignal().wait(lock, [&] { return !thread->suspended_; });
    }
    // Called without the lock: a routine that used ResumeThread, for one, would otherwise deadlock
    // on it.
    DWORD code = start(parameter);
    std::lock_guard<std::mutex> guard(KernelLock());
    // The code and the finished flag change under one lock, so whoever sees the thread finished
    // also reads its final exit code.
    thread->exit_code_ = code;
    thread->finished_ = true;
    KernelSignal().notify_all();
}

std::shared_ptr<Thread> FindThread(HANDLE handle) {
    auto thread = std::dynamic_pointer_cast<Thread>(FindKernelObject(handle));
    if (thread == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return thread;
}

struct CrtStart {
    void (*start)(void*);
    void* argument;
};

// Adapts a start function without a result to the CreateThread signature, so the exit code is 0.
// The unique_ptr frees the block once the function returns.
DWORD RunCrtStart(LPVOID parameter) {
    std::unique_ptr<CrtStart> crt(static_cast<CrtStart*>(parameter));
    crt->start(crt->argument);
    return 0;
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE lpStartAddress,
                    LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId) {
    if (lpStartAddress == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto thread = std::make_shared<Thread>((dwCreationFlags & CREATE_SUSPENDED) != 0);
    try {
        std::thread(RunThread, thread, lpStartAddress, lpParameter).detach();
    } catch (const std::system_error&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    {
        std::unique_lock<std::mutex> lock(KernelLock());
        // The id exists only once the new thread has asked for it. A thread that is not suspended
        // may already be running its routine, or have ended, when the handle is returned.
        KernelSignal().wait(lock, [&] { return thread->id_ != 0; });
        if (lpThreadId != nullptr) *lpThreadId = thread->id_;
    }
    return AddKernelHandle(thread);
}

DWORD ResumeThread(HANDLE hThread) {
    auto thread = FindThread(hThread);
    if (thread == nullptr) return static_cast<DWORD>(-1);
    std::lock_guard<std::mutex> guard(KernelLock());
    // Suspension is a flag, not a nested count: the first resume of a suspended thread answers 1,
    // and a second one answers 0.
    DWORD previous = thread->suspended_ ? 1 : 0;
    thread->suspended_ = false;
    KernelSignal().notify_all();
    return previous;
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
    auto thread = FindThread(hThread);
    if (thread == nullptr || lpExitCode == nullptr) {
        // FindThread has already set the error for a bad handle; when both arguments are bad, this
        // one replaces it.
        if (lpExitCode == nullptr) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(KernelLock());
    *lpExitCode = thread->exit_code_;
    return TRUE;
}

HANDLE GetCurrentThread() {
    return kCurrentThread;
}

BOOL SetThreadPriority(HANDLE hThread, int nPriority) {
    // Accepts -2 to 2 and the two extremes -15 and 15; a value between the groups, such as 3, is
    // refused.
    bool valid = (nPriority >= THREAD_PRIORITY_LOWEST && nPriority <= THREAD_PRIORITY_HIGHEST) ||
                 nPriority == THREAD_PRIORITY_IDLE || nPriority == THREAD_PRIORITY_TIME_CRITICAL;
    if (!valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (hThread == kCurrentThread) {
        current_thread_priority = nPriority;
        return TRUE;
    }
    auto thread = FindThread(hThread);
    if (thread == nullptr) return FALSE;
    std::lock_guard<std::mutex> guard(KernelLock());
    thread->priority_ = nPriority;
    return TRUE;
}

int GetThreadPriority(HANDLE hThread) {
    if (hThread == kCurrentThread) return current_thread_priority;
    auto thread = FindThread(hThread);
    if (thread == nullptr) return THREAD_PRIORITY_ERROR_RETURN;
    std::lock_guard<std::mutex> guard(KernelLock());
    return thread->priority_;
}

std::uintptr_t _beginthread(void (*start)(void*), unsigned, void* argument) {
    if (start == nullptr) return static_cast<std::uintptr_t>(-1);
    auto* crt = new CrtStart{start, argument};
    // On success the block belongs to the new thread, which may free it before this call returns;
    // only a failed start leaves it to be deleted here.
    HANDLE handle = CreateThread(nullptr, 0, RunCrtStart, crt, 0, nullptr);
    if (handle == nullptr) {
        delete crt;
        return static_cast<std::uintptr_t>(-1);
    }
    std::uintptr_t answer = reinterpret_cast<std::uintptr_t>(handle);
    // Closing the handle does not end the thread, which holds its own reference to the Thread
    // object.
    CloseHandle(handle);
    return answer;
}

}  // namespace win
