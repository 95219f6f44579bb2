// Message retrieval order, quit, filters, timers on the virtual clock,
// registered messages, queue status and mouse-move coalescing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "headless_screen_fixture.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/sync.h"
#include "platform/user/user.h"

namespace win {
namespace {

// The tests script a headless screen and a virtual clock, then check which messages the queue
// yields, in what order and with what fields. RecordingProc copies selected messages that reach
// the test window into g_seen, while DrainOrder lists what retrieval hands out, so both ends of
// the path can be compared. The fixture pumps and clears the log after creating its window, so a
// test begins with an empty queue and an empty g_seen. Most waits cost no real time, because
// waiting moves the virtual clock on to the next timer or timeout.
std::vector<MSG> g_seen;

// The answer 42 for WM_USER + 2 lets a test see that SendMessageA returns this procedure's own
// result. WM_PAINT must still reach DefWindowProcA after being recorded: that validates the
// window, and without it the queue would go on producing WM_PAINT.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT || message == WM_TIMER || message == WM_USER + 1 ||
        message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE || message == WM_USER + 2) {
        g_seen.push_back(MSG{hwnd, message, wparam, lparam, 0, {0, 0}});
    }
    if (message == WM_USER + 2) return 42;
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

class MessagesTest : public HeadlessScreenTest {
  protected:
    MessagesTest() : HeadlessScreenTest(640, 480) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        RegisterTestClass("MsgTest", RecordingProc,
                          reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
        // A popup without a border has its client origin at its corner, so client coordinates here
        // are screen coordinates minus 10.
        hwnd_ = CreateWindowExA(0, "MsgTest", "", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        // Pumping must come before the clear, because the first WM_PAINT is dispatched here and
        // would otherwise stay in g_seen.
        PumpMessages();
        g_seen.clear();
    }

    // Dispatches what PeekMessage yields, in order, without letting time pass.
    std::vector<UINT> DrainOrder() {
        std::vector<UINT> order;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Messages for other windows or for the thread are dispatched but not listed, and they
            // do not count towards the limit below.
            if (msg.hwnd == hwnd_) order.push_back(msg.message);
            DispatchMessageA(&msg);
            // Stops after the 21st message of the window, so that a message that keeps coming back
            // fails the comparison instead of hanging the test.
            if (order.size() > 20) break;
        }
        return order;
    }

    HWND hwnd_ = nullptr;
};

TEST_F(MessagesTest, SentFirstThenPostedThenInputThenPaintThenTimer) {
    // The sources are set up in the reverse of the order expected from the queue, so arrival order
    // cannot explain the result. Advancing 60 ms past a 50 ms period makes the timer due before
    // anything else is queued.
    SetTimer(hwnd_, 7, 50, nullptr);
    screen_->AdvanceClock(60);
    InvalidateRect(hwnd_, nullptr, TRUE);
    screen_->Click(20, 20);
    PostMessageA(hwnd_, WM_USER + 1, 0, 0);
    EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 2, 0, 0), 42);
    ASSERT_EQ(g_seen.size(), 1u);  // the sent message ran at once
    const std::vector<UINT> order = DrainOrder();
    const std::vector<UINT> expected{WM_USER + 1, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_PAINT, WM_TIMER};
    std::vector<UINT> relevant;
    for (UINT m : order) {
        // Moves are dropped so that the comparison does not depend on whether a click also moves
        // the pointer.
        if (m != WM_MOUSEMOVE) relevant.push_back(m);
    }
    EXPECT_EQ(relevant, expected);
}

TEST_F(MessagesTest, QuitComesAfterPostedMessagesWithItsCode) {
    PostMessageA(hwnd_, WM_USER + 1, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 1);
    // GetMessageA reports WM_QUIT by returning FALSE but still fills in msg, which is why the exit
    // code can be read from wParam afterwards.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessagesTest, FiltersAndNoRemove) {
    HWND other = CreateWindowExA(0, "MsgTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    // The wParam values 1, 2 and 3 tell the three messages apart: one for each window and one for
    // the thread.
    PostMessageA(other, WM_USER + 1, 1, 0);
    PostMessageA(hwnd_, WM_USER + 3, 2, 0);
    PostThreadMessageA(GetCurrentThreadId(), WM_USER + 4, 3, 0);
    MSG msg;
    // PM_NOREMOVE leaves the message queued, so the next call finds the same wParam 2. The third
    // call finding nothing shows that PM_REMOVE took it out.
    ASSERT_TRUE(PeekMessageA(&msg, hwnd_, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    ASSERT_TRUE(PeekMessageA(&msg, hwnd_, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    EXPECT_FALSE(PeekMessageA(&msg, hwnd_, 0, 0, PM_REMOVE));
    // A window filter of -1 selects only messages without a window, which is how
    // PostThreadMessageA queues them.
    ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, 3u);
    // Only WM_USER + 1 for the other window is left, just below this range. The next call finds it
    // because both ends of a range are included.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 2, WM_USER + 9, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 1, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
}

TEST_F(MessagesTest, TimersFollowTheVirtualClock) {
    const DWORD start = GetTickCount();
    ASSERT_EQ(SetTimer(hwnd_, 5, 100, nullptr), 5u);
    std::vector<DWORD> times;
    MSG msg;
    // Nothing here advances the clock explicitly: GetMessageA with an empty queue moves it to the
    // next due time, which gives exactly 100, 200 and 300.
    while (times.size() < 3 && GetMessageA(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_TIMER && msg.hwnd == hwnd_) times.push_back(GetTickCount() - start);
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(times, (std::vector<DWORD>{100, 200, 300}));
    EXPECT_TRUE(KillTimer(hwnd_, 5));
    EXPECT_FALSE(KillTimer(hwnd_, 5));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

int g_proc_calls = 0;
// Quitting on the second call makes the number of calls exact: the loop ends before a third period
// can elapse.
void CountingTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    ++g_proc_calls;
    if (g_proc_calls == 2) PostQuitMessage(0);
}

TEST_F(MessagesTest, ThreadTimerWithProcEndsTheLoop) {
    g_proc_calls = 0;
    // Without a window the id passed in is not used. The system picks one, and KillTimer needs
    // that returned value.
    const UINT_PTR id = SetTimer(nullptr, 0, 30, CountingTimerProc);
    EXPECT_NE(id, 0u);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0))
        DispatchMessageA(&msg);
    EXPECT_EQ(g_proc_calls, 2);
    KillTimer(nullptr, id);
}

TEST_F(MessagesTest, PostedTimerWithAStrayParameterGoesToTheWindow) {
    // A WM_TIMER that no timer made must not be taken as a procedure to call.
    const MSG forged{hwnd_, WM_TIMER, 99, 0x1234, 0, {0, 0}};
    g_seen.clear();
    // The lParam of WM_TIMER is where a timer's procedure travels. No timer was set with 0x1234,
    // so the message must arrive at RecordingProc instead.
    DispatchMessageA(&forged);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].message, WM_TIMER);
}

TEST_F(MessagesTest, PollingLoopOnTheVirtualClockEnds) {
    const DWORD start = GetTickCount();
    MSG msg;
    int polls = 0;
    // Only the calls in this loop can make time pass. The limit on polls turns a clock that stands
    // still into a failed check rather than an endless loop.
    while (GetTickCount() - start < 50 && polls < 100000) {
        PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
        ++polls;
    }
    EXPECT_GE(GetTickCount() - start, 50u);
    EXPECT_LT(polls, 100000);
}

TEST_F(MessagesTest, SleepAdvancesTheVirtualClock) {
    const DWORD start = GetTickCount();
    Sleep(250);
    EXPECT_EQ(GetTickCount() - start, 250u);
}

TEST_F(MessagesTest, MsgWaitForObjectsAndQueue) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 30, QS_ALLINPUT), WAIT_TIMEOUT);
    PostMessageA(hwnd_, WM_USER + 1, 0, 0);
    // The queue counts as one more object after the handles, so with one handle its index is 1.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 30, QS_POSTMESSAGE), WAIT_OBJECT_0 + 1);
    SetEvent(event);
    // Waiting does not remove the posted message, so it is still queued here, yet the event's
    // index 0 is the expected result.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 30, QS_ALLINPUT), WAIT_OBJECT_0);
    CloseHandle(event);
    // Removes the posted message, so that the timer is what ends the next wait. With no handles
    // the queue has index 0, and the infinite wait ends when virtual time reaches 20 ms.
    PumpMessages();
    SetTimer(hwnd_, 1, 20, nullptr);
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_TIMER), WAIT_OBJECT_0);
}

TEST_F(MessagesTest, PostFromAnotherThreadWakesAWaitingLoop) {
    const DWORD ui = GetCurrentThreadId();
    // The id of the waiting thread is taken beforehand, since asking inside the lambda would name
    // the worker. The sleep is in real time and gives the main thread a chance to block in
    // GetMessageA first.
    std::thread worker([this, ui] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        PostMessageA(hwnd_, WM_USER + 1, 7, 0);
        PostThreadMessageA(ui, WM_USER + 4, 8, 0);
    });
    MSG msg;
    std::vector<WPARAM> got;
    while (got.size() < 2 && GetMessageA(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_USER + 1 || msg.message == WM_USER + 4) got.push_back(msg.wParam);
        DispatchMessageA(&msg);
    }
    worker.join();
    EXPECT_EQ(got, (std::vector<WPARAM>{7, 8}));
}

TEST(RegisteredMessages, SameNameSameNumberInRange) {
    const UINT a = RegisterWindowMessageA("ZQM_SETPWINDOW");
    // Names are compared without regard to case, so this must return the number already given out.
    const UINT b = RegisterWindowMessageA("zqm_setpwindow");
    const UINT c = RegisterWindowMessageA("ZQM_GETPWINDOW");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (UINT m : {a, c}) {
        EXPECT_GE(m, 0xC000u);
        EXPECT_LE(m, 0xFFFFu);
    }
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
}

TEST_F(MessagesTest, QueueStatusTellsWhatWaits) {
    // The low word of the status holds the kinds that arrived since they were last asked for, so
    // each later check asks about a kind that has just been added.
    EXPECT_EQ(GetQueueStatus(QS_ALLINPUT) & 0xFFFF, 0u);
    PostMessageA(hwnd_, WM_USER + 1, 0, 0);
    EXPECT_NE(GetQueueStatus(QS_POSTMESSAGE) & QS_POSTMESSAGE, 0u);
    screen_->PressKey('A');
    EXPECT_NE(GetQueueStatus(QS_KEY) & QS_KEY, 0u);
    EXPECT_TRUE(GetInputState());
    InvalidateRect(hwnd_, nullptr, FALSE);
    EXPECT_NE(GetQueueStatus(QS_PAINT) & QS_PAINT, 0u);
}

TEST_F(MessagesTest, MouseMovesAreCoalesced) {
    // The x positions run from 20 to 24 with no retrieval between them, so one message with the
    // last position remains: client (14, 20).
    for (int i = 0; i < 5; ++i)
        screen_->MoveMouse(20 + i, 30);
    DrainOrder();
    int moves = 0;
    LPARAM last = 0;
    for (const MSG& m : g_seen) {
        if (m.message == WM_MOUSEMOVE) {
            ++moves;
            last = m.lParam;
        }
    }
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(GET_X_LPARAM(last), 24 - 10);
    EXPECT_EQ(GET_Y_LPARAM(last), 30 - 10);
}

TEST_F(MessagesTest, MessageTimeAndPosition) {
    screen_->AdvanceClock(40);
    screen_->MoveMouse(50, 60);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    // The clock does not move between the mouse move and this check, so the message's time stamp
    // equals the current tick count. Its position is in screen coordinates, unlike the lParam.
    EXPECT_EQ(static_cast<DWORD>(GetMessageTime()), GetTickCount());
    EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(50, 60)));
}

}  // namespace
}  // namespace win
