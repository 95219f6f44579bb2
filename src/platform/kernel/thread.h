// Threads: creation, exit codes, suspension at start and priorities.
#pragma once

#include <cstdint>

#include "platform/kernel/sync.h"
#include "platform/kernel/win_types.h"

namespace win {

inline constexpr DWORD STILL_ACTIVE = 259;
inline constexpr DWORD CREATE_SUSPENDED = 0x00000004;

inline constexpr int THREAD_PRIORITY_IDLE = -15;
inline constexpr int THREAD_PRIORITY_LOWEST = -2;
inline constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
inline constexpr int THREAD_PRIORITY_NORMAL = 0;
inline constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
inline constexpr int THREAD_PRIORITY_HIGHEST = 2;
inline constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
inline constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);

// The thread handle is signalled when the thread's routine returns; its exit
// code is the routine's answer. *lpThreadId (when given) is the id that
// GetCurrentThreadId answers inside the new thread.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T dwStackSize,
                    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                    DWORD dwCreationFlags, LPDWORD lpThreadId);
// Starts a thread made with CREATE_SUSPENDED; answers the previous suspend
// count (1 for a suspended thread, 0 otherwise), or (DWORD)-1 on failure.
DWORD ResumeThread(HANDLE hThread);
// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);

// A pseudo handle that always names the calling thread; closing it does nothing.
HANDLE GetCurrentThread();
// Priorities are remembered, not applied: threads of a game gain nothing from
// asking the scheduler for more than it gives by default.
BOOL SetThreadPriority(HANDLE hThread, int nPriority);
int GetThreadPriority(HANDLE hThread);

// The C runtime's thread start: the handle closes itself when the thread
// ends. Answers (uintptr_t)-1 on failure.
std::uintptr_t _beginthread(void (*start)(void*), unsigned stack_size, void* argument);

}  // namespace win
