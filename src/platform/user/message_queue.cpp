/*
 * Keeps a list of posted messages and a quit flag for each thread, all behind one mutex. A
 * thread's entry comes into being on first use, so a message can be posted to a thread that has
 * not looked for one yet. TakePosted scans in posting order and answers false when nothing fits;
 * WaitForPosted is the sleeping side, woken by PostToThread.
 */
#include "platform/user/message_queue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "platform/backend/current_backend.h"
#include "platform/kernel/thread_id.h"
#include "platform/user/user_constants.h"
#include "platform/user/window.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

struct ThreadQueue {
    std::deque<MSG> posted;
    bool quit = false;
    int quit_code = 0;
};

struct Queues {
    std::mutex mutex;
    std::condition_variable posted_cv;
    std::map<DWORD, ThreadQueue> threads;
};

Queues& All() {
    static Queues queues;
    return queues;
}

}  // namespace

bool MessageFilter::AllowsMessage(UINT message) const {
    if (min == 0 && max == 0) return true;
    if (min <= max) return message >= min && message <= max;
    // A reversed range lets through everything outside it.
    return message >= min || message <= max;
}

bool MessageFilter::AllowsWindow(HWND target) const {
    if (hwnd == nullptr) return true;
    if (hwnd == reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1))) return target == nullptr;
    return target == hwnd || IsChild(hwnd, target);
}

void PostToThread(DWORD thread, const MSG& msg) {
    {
        std::lock_guard lock(All().mutex);
        All().threads[thread].posted.push_back(msg);
    }
    // The threads share one condition variable, so all waiters are woken and each tests its own
    // queue.
    All().posted_cv.notify_all();
    // With a backend the UI thread sleeps in WaitEvents, where the condition variable does not
    // reach it.
    if (thread == User().ui_thread && CurrentBackend() != nullptr) CurrentBackend()->Wake();
}

bool TakePosted(MSG& out, const MessageFilter& filter, bool remove) {
    std::lock_guard lock(All().mutex);
    auto& posted = All().threads[GetCurrentThreadId()].posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!filter.Allows(*it)) continue;
        out = *it;
        if (remove) posted.erase(it);
        return true;
    }
    return false;
}

bool TakeQuit(MSG& out, const MessageFilter& filter, bool remove) {
    if (!filter.AllowsMessage(WM_QUIT)) return false;
    std::lock_guard lock(All().mutex);
    ThreadQueue& queue = All().threads[GetCurrentThreadId()];
    if (!queue.quit) return false;
    // Built from the flag rather than queued, so quitting twice before retrieval yields one
    // WM_QUIT with the later code.
    out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quit_code), 0, 0, {0, 0}};
    if (remove) queue.quit = false;
    return true;
}

bool HasPosted() {
    std::lock_guard lock(All().mutex);
    ThreadQueue& queue = All().threads[GetCurrentThreadId()];
    return !queue.posted.empty() || queue.quit;
}

void DropPostedFor(HWND hwnd) {
    std::lock_guard lock(All().mutex);
    for (auto& [thread, queue] : All().threads) {
        auto& posted = queue.posted;
        posted.erase(std::remove_if(posted.begin(), posted.end(),
                                    [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
                     posted.end());
    }
}

// Works on the calling thread's queue alone, unlike DropPostedFor, which goes through every
// thread's.
int RemovePosted(UINT message) {
    std::lock_guard lock(All().mutex);
    auto& posted = All().threads[GetCurrentThreadId()].posted;
    const auto before = posted.size();
    posted.erase(std::remove_if(posted.begin(), posted.end(),
                                [message](const MSG& m) { return m.message == message; }),
                 posted.end());
    return static_cast<int>(before - posted.size());
}

void WaitForPosted(DWORD timeout) {
    std::unique_lock lock(All().mutex);
    ThreadQueue& queue = All().threads[GetCurrentThreadId()];
    auto ready = [&queue] { return !queue.posted.empty() || queue.quit; };
    // INFINITE is the largest DWORD; wait_for would take it as a finite 4294967295 ms, about 49.7
    // days.
    if (timeout == INFINITE) {
        All().posted_cv.wait(lock, ready);
    } else {
        All().posted_cv.wait_for(lock, std::chrono::milliseconds(timeout), ready);
    }
}

void PostQuitMessage(int exit_code) {
    {
        std::lock_guard lock(All().mutex);
        ThreadQueue& queue = All().threads[GetCurrentThreadId()];
        // The condition variable needs no notify: the flag belongs to the calling thread, which
        // cannot be waiting while it runs this.
        queue.quit = true;
        queue.quit_code = exit_code;
    }
    if (CurrentBackend() != nullptr) CurrentBackend()->Wake();
}

void ResetQueues() {
    std::lock_guard lock(All().mutex);
    All().threads.clear();
}

}  // namespace win
