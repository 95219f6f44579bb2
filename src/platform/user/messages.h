// The message queue: retrieving, posting, sending and dispatching messages,
// quit, queue status, registered messages and timers.
#pragma once

#include "platform/kernel/thread_id.h"
#include "platform/user/user_constants.h"
#include "platform/user/user_structs.h"

namespace win {

// Retrieval order: posted messages, WM_QUIT, input, WM_PAINT, WM_TIMER.
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max);
BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove);
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
BOOL PostThreadMessageA(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam);
// Calls the window procedure directly.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT DispatchMessageA(const MSG* msg);
// Posts WM_CHAR (WM_SYSCHAR with Alt) for key presses that make a character.
BOOL TranslateMessage(const MSG* msg);
void PostQuitMessage(int exit_code);
BOOL WaitMessage();
DWORD GetQueueStatus(UINT flags);
BOOL GetInputState();
LONG GetMessageTime();
DWORD GetMessagePos();
BOOL InSendMessage();
// 0xC000 to 0xFFFF; the same name (any case) gives the same number.
UINT RegisterWindowMessageA(LPCSTR name);
// Waits for one (or all) of the objects, for queue contents of the kinds in
// wake_mask, or the timeout: WAIT_OBJECT_0 + index of a signalled object,
// WAIT_OBJECT_0 + count for the queue, WAIT_TIMEOUT or WAIT_FAILED.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all,
                                DWORD milliseconds, DWORD wake_mask);

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

}  // namespace win
