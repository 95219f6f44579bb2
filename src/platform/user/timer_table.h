// The timers behind SetTimer: due times on the tick count, one WM_TIMER per
// timer at a time, generated when nothing else is waiting.
#pragma once

#include "platform/user/message_queue.h"

namespace win {

// The due timer of the calling thread with the earliest due time.
bool TakeTimer(MSG& out, const MessageFilter& filter, bool remove);
bool TimerDue();
// Milliseconds until the calling thread's next timer (INFINITE: none).
DWORD NextTimerDelay();
void KillWindowTimers(HWND hwnd);
// True when the timer exists and calls this procedure (a WM_TIMER whose
// lParam is anything else is not taken for a procedure).
bool IsTimerProc(HWND hwnd, UINT_PTR id, TIMERPROC proc);
void ResetTimers();

}  // namespace win
