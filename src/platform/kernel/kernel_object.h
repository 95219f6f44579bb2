// Kernel objects that a handle names and that a thread can wait for: events,
// mutexes, threads and processes. Handles are kept in one table; a handle
// keeps its object alive until CloseHandle, and a wait keeps it alive until
// the wait ends, so closing a handle while another thread waits on it is safe.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/kernel/win_types.h"

namespace win {

class KernelObject : public HANDLE__ {
  public:
    virtual ~KernelObject() = default;
    // Both are called with KernelLock() held. `thread` is the waiting thread's id.
    virtual bool IsSignalled(DWORD thread) const = 0;
    // Takes what a satisfied wait takes: resets an auto-reset event, owns a mutex.
    virtual void Acquire(DWORD /*thread*/) {}
    // True for objects whose state changes outside our knowledge (processes):
    // waits on them poll instead of sleeping until notified.
    virtual bool NeedsPolling() const { return false; }
};

// The one lock guarding every kernel object's state, and the condition that
// waiting threads sleep on; notify it after any state change.
std::mutex& KernelLock();
std::condition_variable& KernelSignal();

// Enters the object into the handle table and answers its new handle.
HANDLE AddKernelHandle(std::shared_ptr<KernelObject> object);
// The object a handle names, or null (last error ERROR_INVALID_HANDLE).
std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle);

// Releases a handle; the object goes when its last user lets it go. The
// pseudo handles of GetCurrentProcess and GetCurrentThread are left alone.
BOOL CloseHandle(HANDLE hObject);

}  // namespace win
