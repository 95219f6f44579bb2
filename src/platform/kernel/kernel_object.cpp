/*
 * Maps handles to shared kernel objects and supplies the lock and condition that waits are built
 * on. AddKernelHandle enters an object, FindKernelObject gives out a further reference to it, and
 * CloseHandle drops the table's own. The table has a separate mutex from KernelLock, which guards
 * the objects' state; no function here holds both.
 */
#include "platform/kernel/kernel_object.h"

#include <map>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

struct HandleTable {
    std::mutex lock;
    std::map<HANDLE, std::shared_ptr<KernelObject>> objects;
};

HandleTable& Handles() {
    static HandleTable* table = new HandleTable;  // lives as long as any thread may use it
    return *table;
}

}  // namespace

std::mutex& KernelLock() {
    // Never destroyed, like the signal below, so threads still running at exit do not meet a dead
    // mutex.
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::condition_variable& KernelSignal() {
    static std::condition_variable* signal = new std::condition_variable;
    return *signal;
}

HANDLE AddKernelHandle(std::shared_ptr<KernelObject> object) {
    HandleTable& table = Handles();
    std::lock_guard<std::mutex> guard(table.lock);
    // The handle is the object's own address, read before the pointer is moved away. Adding the
    // same object twice therefore yields one handle and one entry, which a single CloseHandle
    // removes.
    HANDLE handle = object.get();
    table.objects[handle] = std::move(object);
    return handle;
}

std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle) {
    HandleTable& table = Handles();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.objects.find(handle);
    if (found == table.objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The reference is copied while the table is still locked, so a CloseHandle on another thread
    // cannot destroy the object in between.
    return found->second;
}

BOOL CloseHandle(HANDLE hObject) {
    // The pseudo handles of the current process (-1) and thread (-2) close as a no-op.
    auto value = reinterpret_cast<std::intptr_t>(hObject);
    if (value == -1 || value == -2) return TRUE;
    // Declared outside the inner block so that it outlives the guard. A destructor run under the
    // table's lock would deadlock if it closed a handle itself.
    std::shared_ptr<KernelObject> released;
    {
        HandleTable& table = Handles();
        std::lock_guard<std::mutex> guard(table.lock);
        auto found = table.objects.find(hObject);
        if (found == table.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        released = std::move(found->second);
        table.objects.erase(found);
    }
    // The object may be destroyed here, outside the table's lock.
    return TRUE;
}

}  // namespace win
