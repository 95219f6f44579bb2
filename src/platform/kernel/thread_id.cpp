/*
 * Numbers threads from a shared atomic counter, each on its first call.
 */
#include "platform/kernel/thread_id.h"

#include <atomic>

namespace win {

DWORD GetCurrentThreadId() {
    static std::atomic<DWORD> next{1};
    thread_local const DWORD id = next.fetch_add(1);
    return id;
}

}  // namespace win
