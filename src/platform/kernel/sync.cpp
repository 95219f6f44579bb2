/*
 * Provides events, mutexes, waits and critical sections on top of the standard library. Events and
 * mutexes are kernel objects reached through handles; their state is read and changed under the
 * one lock from KernelLock. A wait tests its objects under that lock, takes them if it can, and
 * otherwise sleeps on KernelSignal, which setters and releasers notify so that sleepers test
 * again. Critical sections stand apart and use a recursive mutex of their own.
 */
#include "platform/kernel/sync.h"

#include <chrono>
#include <memory>
#include <vector>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

// A satisfied wait calls Acquire, which switches an auto-reset event off again, so one SetEvent
// lets one wait through. A manual-reset event stays on until ResetEvent.
class Event : public KernelObject {
  public:
    Event(bool manual_reset, bool signalled) : manual_reset_(manual_reset), signalled_(signalled) {}
    bool IsSignalled(DWORD) const override { return signalled_; }
    void Acquire(DWORD) override {
        if (!manual_reset_) signalled_ = false;
    }
    void Set(bool signalled) { signalled_ = signalled; }

  private:
    bool manual_reset_;
    bool signalled_;
};

// Counts how often its owner has taken it. The owner always finds it signalled and can take it
// again without blocking, but must release it as many times: after two waits, the first release
// leaves a count of 1 and other threads stay out.
class Mutex : public KernelObject {
  public:
    explicit Mutex(DWORD owner) : owner_(owner), count_(owner != 0 ? 1 : 0) {}
    bool IsSignalled(DWORD thread) const override { return count_ == 0 || owner_ == thread; }
    void Acquire(DWORD thread) override {
        owner_ = thread;
        ++count_;
    }
    bool Release(DWORD thread) {
        // Only the owning thread may release; for others nothing changes, and ReleaseMutex reports
        // ERROR_NOT_OWNER.
        if (count_ == 0 || owner_ != thread) return false;
        if (--count_ == 0) owner_ = 0;
        return true;
    }

  private:
    DWORD owner_;
    DWORD count_;
};

template <typename T>
std::shared_ptr<T> FindTyped(HANDLE handle) {
    // The cast also gives null for a handle of another kind, so passing a mutex to SetEvent fails
    // with ERROR_INVALID_HANDLE.
    auto object = std::dynamic_pointer_cast<T>(FindKernelObject(handle));
    if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

BOOL SetEventState(HANDLE handle, bool signalled) {
    auto event = FindTyped<Event>(handle);
    if (event == nullptr) return FALSE;
    std::lock_guard<std::mutex> guard(KernelLock());
    event->Set(signalled);
    KernelSignal().notify_all();
    return TRUE;
}

using Objects = std::vector<std::shared_ptr<KernelObject>>;

// The index of the object that satisfies the wait now, or -1.
int SatisfiedIndex(const Objects& objects, bool wait_all, DWORD thread) {
    // With a free mutex behind an unset event, waiting for any gives 1 and waiting for all gives
    // -1. When several are ready, the lowest index wins.
    for (size_t i = 0; i < objects.size(); ++i) {
        bool signalled = objects[i]->IsSignalled(thread);
        if (!wait_all && signalled) return static_cast<int>(i);
        if (wait_all && !signalled) return -1;
    }
    return wait_all ? 0 : -1;
}

void AcquireSatisfied(const Objects& objects, bool wait_all, int index, DWORD thread) {
    if (!wait_all) {
        objects[static_cast<size_t>(index)]->Acquire(thread);
        return;
    }
    // Reached only when all objects are signalled, so a wait for all never holds some of them
    // while it sleeps.
    for (const auto& object : objects)
        object->Acquire(thread);
}

bool AnyNeedsPolling(const Objects& objects) {
    for (const auto& object : objects)
        if (object->NeedsPolling()) return true;
    return false;
}

DWORD WaitForObjects(const Objects& objects, bool wait_all, DWORD milliseconds) {
    using Clock = std::chrono::steady_clock;
    const DWORD thread = GetCurrentThreadId();
    const bool polling = AnyNeedsPolling(objects);
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock<std::mutex> lock(KernelLock());
    for (;;) {
        // Testing and taking happen under the same hold of the lock, so no other waiter can get in
        // between. The test comes before the deadline check, so a timeout of 0 still tries once.
        int index = SatisfiedIndex(objects, wait_all, thread);
        if (index >= 0) {
            AcquireSatisfied(objects, wait_all, index, thread);
            KernelSignal().notify_all();  // a mutex taken by all-waits may free others
            return WAIT_OBJECT_0 + static_cast<DWORD>(index);
        }
        if (milliseconds != INFINITE && Clock::now() >= deadline) return WAIT_TIMEOUT;
        // An endless wait sleeps in steps of an hour and simply goes round again. Waking up proves
        // nothing by itself; only the test at the top of the loop ends the wait with success.
        auto until = milliseconds == INFINITE ? Clock::now() + std::chrono::hours(1) : deadline;
        // Objects that ask for polling are looked at again at least about every 5 ms, without
        // relying on a notification.
        if (polling) until = std::min(until, Clock::now() + std::chrono::milliseconds(5));
        KernelSignal().wait_until(lock, until);
    }
}

}  // namespace

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCSTR) {
    // The name and security attributes are not used, so each call makes a separate event.
    return AddKernelHandle(std::make_shared<Event>(bManualReset != FALSE, bInitialState != FALSE));
}

BOOL SetEvent(HANDLE hEvent) {
    return SetEventState(hEvent, true);
}

BOOL ResetEvent(HANDLE hEvent) {
    return SetEventState(hEvent, false);
}

BOOL PulseEvent(HANDLE hEvent) {
    // Waiters see the set state only if they are already waiting and get the
    // lock before the reset: good enough for the occasional pulse.
    if (!SetEventState(hEvent, true)) return FALSE;
    return SetEventState(hEvent, false);
}

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCSTR) {
    // Thread 0 stands for no owner, and the mutex then starts free with a count of 0.
    DWORD owner = bInitialOwner ? GetCurrentThreadId() : 0;
    return AddKernelHandle(std::make_shared<Mutex>(owner));
}

BOOL ReleaseMutex(HANDLE hMutex) {
    auto mutex = FindTyped<Mutex>(hMutex);
    if (mutex == nullptr) return FALSE;
    std::lock_guard<std::mutex> guard(KernelLock());
    if (!mutex->Release(GetCurrentThreadId())) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    KernelSignal().notify_all();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    return WaitForMultipleObjects(1, &hHandle, FALSE, dwMilliseconds);
}

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                             DWORD dwMilliseconds) {
    if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || lpHandles == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // The shared pointers keep the objects alive for the whole wait, even if a handle is closed
    // meanwhile. One handle that finds no object fails the call before any waiting.
    Objects objects;
    for (DWORD i = 0; i < nCount; ++i) {
        auto object = FindKernelObject(lpHandles[i]);
        if (object == nullptr) return WAIT_FAILED;
        objects.push_back(std::move(object));
    }
    return WaitForObjects(objects, bWaitAll != FALSE, dwMilliseconds);
}

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
    // Allocated here and freed by DeleteCriticalSection, so the two calls must be paired. Being
    // recursive, the lock lets its thread enter again, with one leave for each enter.
    section->lock = new std::recursive_mutex;
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
    // No thread may still hold the lock or be waiting for it, as destroying a locked mutex is
    // undefined.
    delete section->lock;
    section->lock = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
    section->lock->lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    return section->lock->try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
    section->lock->unlock();
}

}  // namespace win
