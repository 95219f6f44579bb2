/*
 * Retrieves, waits for, posts, sends and dispatches messages. GetMessageA, PeekMessageA and
 * WaitMessage go through FindMessage, which pumps the backend and asks each source in turn; when
 * nothing fits, the two that wait sleep in WaitForWork until an event, a post or a timer may have
 * changed that, then look again. Posting stamps a message with time and cursor position and leaves
 * it in the target thread's queue, while sending goes through SendTo. What was last retrieved is
 * kept per thread for GetMessageTime and GetMessagePos.
 */
#include <algorithm>
#include <map>
#include <string>

#include "platform/backend/current_backend.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/sync.h"
#include "platform/user/input.h"
#include "platform/user/input_queue.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/text_compare.h"
#include "platform/user/timer_table.h"
#include "platform/user/update_region.h"
#include "platform/user/user_errors.h"
#include "platform/user/window.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

struct RetrievalState {
    LONG last_time = 0;
    POINT last_pos{0, 0};
    DWORD last_empty_tick = 0;
    bool last_was_empty = false;
};

RetrievalState& Retrieval() {
    thread_local RetrievalState state;
    return state;
}

// A loop that is never idle still shows its drawing, about 60 times a second.
void PresentWhenDue() {
    constexpr DWORD kFrameMs = 16;
    thread_local DWORD last = 0;
    const DWORD now = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: 0x00000005 - 0xFFFFFFFA is 11,
    // still under 16.
    if (now - last < kFrameMs) return;
    last = now;
    PresentScreen();
}

bool FindMessage(MSG& out, const MessageFilter& filter, bool remove) {
    PumpBackend();
    if (GetCurrentThreadId() == User().ui_thread) PresentWhenDue();
    // The order is the priority: the first source to answer ends the search. WM_QUIT waits until
    // no posted message passes the filter, and paint and timer messages come out only when no
    // input does.
    return TakePosted(out, filter, remove) || TakeQuit(out, filter, remove) ||
           TakeInput(out, filter, remove) || TakePaint(out, filter, remove) ||
           TakeTimer(out, filter, remove);
}

void Remember(const MSG& msg) {
    Retrieval().last_time = static_cast<LONG>(msg.time);
    Retrieval().last_pos = msg.pt;
    Retrieval().last_was_empty = false;
}

bool OnUiThread() {
    return GetCurrentThreadId() == User().ui_thread && CurrentBackend() != nullptr;
}

// Waits until something may have arrived or the next timer is due.
void WaitForWork(DWORD timeout) {
    // Returning is no promise of a message, so callers loop. The UI thread sleeps in the backend,
    // which PostToThread wakes; other threads sleep on the queues' condition variable. Drawing is
    // presented first so that it does not stay unseen during the sleep.
    const DWORD timer = NextTimerDelay();
    if (timer < timeout) timeout = timer;
    if (OnUiThread()) {
        PresentScreen();
        CurrentBackend()->WaitEvents(timeout);
    } else {
        WaitForPosted(timeout);
    }
}

MessageFilter FilterOf(HWND hwnd, UINT min, UINT max) {
    return MessageFilter{hwnd, min, max};
}

MSG Stamped(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return MSG{hwnd, message, wparam, lparam, GetTickCount(), CursorPosition()};
}

}  // namespace

void ResetIdlePolling() {
    Retrieval().last_was_empty = false;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max) {
    if (msg == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // -1 asks for messages without a window, so there is no handle to check.
    if (hwnd != nullptr && hwnd != reinterpret_cast<HWND>(-1) && WinOrFail(hwnd) == nullptr) {
        return -1;
    }
    const MessageFilter filter = FilterOf(hwnd, filter_min, filter_max);
    while (!FindMessage(*msg, filter, true))
        WaitForWork(INFINITE);
    Remember(*msg);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) {
    if (msg == nullptr) return FALSE;
    if (FindMessage(*msg, FilterOf(hwnd, filter_min, filter_max), (remove & PM_REMOVE) != 0)) {
        Remember(*msg);
        return TRUE;
    }
    if (OnUiThread()) {
        PresentScreen();
        // A loop that keeps polling at the same moment lets a virtual clock move on.
        RetrievalState& state = Retrieval();
        const DWORD now = GetTickCount();
        if (state.last_was_empty && state.last_empty_tick == now) CurrentBackend()->IdlePoll();
        state.last_was_empty = true;
        // Read again because IdlePoll may have moved the clock. With two empty polls at tick 500,
        // the second calls IdlePoll; if that makes it 501, an empty poll at 501 counts as the same
        // moment again.
        state.last_empty_tick = GetTickCount();
    }
    return FALSE;
}

BOOL WaitMessage() {
    MSG msg;
    while (!FindMessage(msg, MessageFilter{}, false))
        WaitForWork(INFINITE);
    return TRUE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all,
                                DWORD milliseconds, DWORD wake_mask) {
    if (count > 0 && handles == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    const DWORD start = GetTickCount();
    for (;;) {
        if (count > 0) {
            // A zero timeout only looks. Handles are tested before messages, so a signalled one
            // wins when both are ready.
            const DWORD signalled = WaitForMultipleObjects(count, handles, wait_all, 0);
            if (signalled != WAIT_TIMEOUT) return signalled;
        }
        PumpBackend();
        // One past the last handle means a message: with two handles the answer is WAIT_OBJECT_0 +
        // 2.
        if ((GetQueueStatus(wake_mask) & 0xFFFF) != 0) return WAIT_OBJECT_0 + count;
        const DWORD waited = GetTickCount() - start;
        if (milliseconds != INFINITE && waited >= milliseconds) return WAIT_TIMEOUT;
        // waited is below milliseconds here, so the subtraction cannot wrap.
        const DWORD left = milliseconds == INFINITE ? INFINITE : milliseconds - waited;
        if (count == 0) {
            WaitForWork(left);
        } else {
            // Objects give no wake-up of their own here: look again shortly
            // (on the clock in force, so a virtual one moves on too).
            Sleep(1);
        }
    }
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
            PostMessageA(top, message, wparam, lparam);
        }
        return TRUE;
    }
    if (hwnd == nullptr) {
        return PostThreadMessageA(GetCurrentThreadId(), message, wparam, lparam);
    }
    DWORD thread = 0;
    {
        // The table lock covers just the lookup and is released before PostToThread takes the
        // queue lock, so this call does not hold both together.
        std::lock_guard lock(WindowTableMutex());
        const Window* w = WinOrFail(hwnd);
        if (w == nullptr) return FALSE;
        thread = w->thread;
    }
    PostToThread(thread, Stamped(hwnd, message, wparam, lparam));
    return TRUE;
}

BOOL PostThreadMessageA(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam) {
    if (thread_id == 0) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    PostToThread(thread_id, Stamped(nullptr, message, wparam, lparam));
    return TRUE;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
            SendTo(top, message, wparam, lparam);
        }
        return 0;
    }
    if (WinOrFail(hwnd) == nullptr) return 0;
    return SendTo(hwnd, message, wparam, lparam);
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (msg == nullptr) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        // lParam is called as a function only if IsTimerProc confirms it for this window and
        // timer; otherwise WM_TIMER goes on to the window, if there is one.
        if (IsTimerProc(msg->hwnd, msg->wParam, proc)) {
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
            return 0;
        }
    }
    if (msg->hwnd == nullptr) return 0;
    if (WinOrFail(msg->hwnd) == nullptr) return 0;
    const LRESULT result = SendTo(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // The frame is drawn even when the procedure painted without BeginPaint,
    // so that a pending frame alone does not bring WM_PAINT back for ever.
    if (msg->message == WM_PAINT) SendFramePaint(msg->hwnd);
    return result;
}

DWORD GetQueueStatus(UINT flags) {
    PumpBackend();
    UINT present = WaitingInputKinds();
    if (HasPosted()) present |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    if (TimerDue()) present |= QS_TIMER;
    if (PaintPending()) present |= QS_PAINT;
    present &= flags;
    // Both halves carry the same bits: a due timer alone, 0x10, gives 0x00100010.
    return (present << 16) | present;
}

BOOL GetInputState() {
    PumpBackend();
    return (WaitingInputKinds() & (QS_KEY | QS_MOUSEBUTTON)) != 0;
}

LONG GetMessageTime() {
    return Retrieval().last_time;
}

DWORD GetMessagePos() {
    const POINT p = Retrieval().last_pos;
    // Each coordinate keeps its low 16 bits: x = -5 becomes 0xFFFB, which the reader must
    // sign-extend.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

BOOL InSendMessage() {
    return FALSE;
}

UINT RegisterWindowMessageA(LPCSTR name) {
    if (name == nullptr || name[0] == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    static std::mutex mutex;
    static std::map<std::string, UINT> numbers;
    std::lock_guard lock(mutex);
    const std::string key = LowerAscii(name);
    auto it = numbers.find(key);
    if (it != numbers.end()) return it->second;
    // Names are not removed, so the map's size is the next free offset: the first name gets
    // 0xC000, the second 0xC001. The lower-cased key makes names that differ only in ASCII case
    // share a number.
    const UINT number = 0xC000 + static_cast<UINT>(numbers.size());
    if (number > 0xFFFF) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    numbers.emplace(key, number);
    return number;
}

}  // namespace win
