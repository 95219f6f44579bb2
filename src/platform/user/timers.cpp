/*
 * Keeps the timers of all threads in one list under one mutex, and makes WM_TIMER messages from it
 * on demand. Nothing is queued when a timer falls due: TakeTimer looks for a due timer at the
 * moment it is called and moves its due time on if the message is removed. A timer belongs to the
 * thread that last set it, and only that thread sees it fall due.
 */
#include "platform/user/timer_table.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/kernel/clock.h"
#include "platform/kernel/last_error.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/user_errors.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
    DWORD thread;
};

struct Timers {
    std::mutex mutex;
    std::vector<Timer> list;
    UINT_PTR next_thread_timer = 0x7FF0;
};

Timers& Table() {
    static Timers timers;
    return timers;
}

// Signed distance on the wrapping tick count: > 0 when `due` is still ahead.
LONG TicksUntil(DWORD due, DWORD now) {
    // The unsigned difference survives the wrap: due 0x10 with now 0xFFFFFFF0 gives 0x20, so 32
    // ticks ahead.
    return static_cast<LONG>(due - now);
}

std::vector<Timer>::iterator FindTimer(std::vector<Timer>& list, HWND hwnd, UINT_PTR id) {
    return std::find_if(list.begin(), list.end(),
                        [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd != nullptr && WinOrFail(hwnd) == nullptr) return 0;
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    std::lock_guard lock(Table().mutex);
    auto& list = Table().list;
    if (hwnd == nullptr) {
        auto existing = id != 0 ? FindTimer(list, nullptr, id) : list.end();
        // Without a window the caller's id counts only if such a timer exists; otherwise a new one
        // is given, starting at 0x7FF1.
        if (existing == list.end()) id = ++Table().next_thread_timer;
    }
    auto it = FindTimer(list, hwnd, id);
    const Timer timer{hwnd, id, elapse, proc, GetTickCount() + elapse, GetCurrentThreadId()};
    // Setting an existing timer again replaces its period and procedure and restarts its wait.
    if (it != list.end()) {
        *it = timer;
    } else {
        list.push_back(timer);
    }
    // 0 means failure, so a window timer whose id is 0 reports 1 while it stays stored under 0.
    return id != 0 ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    std::lock_guard lock(Table().mutex);
    auto& list = Table().list;
    auto it = FindTimer(list, hwnd, id);
    if (it == list.end()) {
        SetLastError(ERROR_TIMER_NOT_FOUND);
        return FALSE;
    }
    list.erase(it);
    return TRUE;
}

bool TakeTimer(MSG& out, const MessageFilter& filter, bool remove) {
    if (!filter.AllowsMessage(WM_TIMER)) return false;
    std::lock_guard lock(Table().mutex);
    const DWORD now = GetTickCount();
    const DWORD thread = GetCurrentThreadId();
    Timer* best = nullptr;
    for (Timer& t : Table().list) {
        if (t.thread != thread || TicksUntil(t.due, now) > 0 || !filter.AllowsWindow(t.hwnd)) {
            continue;
        }
        // Only a strictly earlier due time wins, so of two equal timers the one nearer the front
        // of the list is taken.
        if (best == nullptr || TicksUntil(t.due, best->due) < 0) best = &t;
    }
    if (best == nullptr) return false;
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    out = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), now, cursor};
    // Counted from now, not from the old due time, so missed periods merge: a timer of 100 due at
    // 1000 but taken at 1350 is next due at 1450.
    if (remove) best->due = now + best->elapse;
    return true;
}

bool TimerDue() {
    MSG unused;
    return TakeTimer(unused, MessageFilter{}, false);
}

DWORD NextTimerDelay() {
    std::lock_guard lock(Table().mutex);
    const DWORD now = GetTickCount();
    const DWORD thread = GetCurrentThreadId();
    DWORD best = INFINITE;
    for (const Timer& t : Table().list) {
        if (t.thread != thread) continue;
        const LONG until = TicksUntil(t.due, now);
        // An overdue timer gives 0, so the caller does not wait at all.
        const DWORD wait = until > 0 ? static_cast<DWORD>(until) : 0;
        best = std::min(best, wait);
    }
    return best;
}

bool IsTimerProc(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
    std::lock_guard lock(Table().mutex);
    auto& list = Table().list;
    auto it = FindTimer(list, hwnd, id);
    // A timer set without a procedure never matches, even when `proc` is null too.
    return it != list.end() && it->proc == proc && proc != nullptr;
}

void KillWindowTimers(HWND hwnd) {
    std::lock_guard lock(Table().mutex);
    auto& list = Table().list;
    list.erase(
        std::remove_if(list.begin(), list.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
        list.end());
}

void ResetTimers() {
    std::lock_guard lock(Table().mutex);
    Table().list.clear();
}

}  // namespace win
