// Thread identities as the window system needs them: every window and every
// message queue belongs to the thread that made it.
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
