// Thread identities and the wait constants: every window and every message
// queue belongs to the thread that made it, and waits of the kernel, the
// window system and the backends share INFINITE.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// A small number unique to the calling thread for the life of the process
// (never 0).
DWORD GetCurrentThreadId();

}  // namespace win
