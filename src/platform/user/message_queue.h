// Per-thread queues of posted messages and the quit request, and the
// filter rules shared by every kind of queued message.
#pragma once

#include "platform/user/user_structs.h"

namespace win {

struct MessageFilter {
    HWND hwnd = nullptr;  // null: any; (HWND)-1: thread messages only
    UINT min = 0;
    UINT max = 0;

    bool AllowsMessage(UINT message) const;
    bool AllowsWindow(HWND target) const;
    bool Allows(const MSG& msg) const {
        return AllowsMessage(msg.message) && AllowsWindow(msg.hwnd);
    }
};

// Adds a posted message to a thread's queue and wakes it.
void PostToThread(DWORD thread, const MSG& msg);
// The first posted message of the calling thread that passes the filter.
bool TakePosted(MSG& out, const MessageFilter& filter, bool remove);
// WM_QUIT once PostQuitMessage was called (and, with remove, forgets it).
bool TakeQuit(MSG& out, const MessageFilter& filter, bool remove);
bool HasPosted();
// Drops the posted messages of a destroyed window.
void DropPostedFor(HWND hwnd);
// Removes the calling thread's posted messages with this number and
// answers how many there were.
int RemovePosted(UINT message);
// Waits up to timeout ms for a message posted to the calling thread (used
// by threads without a backend).
void WaitForPosted(DWORD timeout);
void ResetQueues();
// Forgets that the last look found nothing (a new polling loop starts).
void ResetIdlePolling();

}  // namespace win
