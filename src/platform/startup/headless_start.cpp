/*
 * Restarts the platform on a simulated screen and drains its message queue on request.
 */
#include "platform/startup/headless_start.h"

#include "platform/user/message_queue.h"
#include "platform/user/messages.h"

namespace win {

HeadlessBackend* StartHeadless(int width, int height, int depth) {
    PlatformShutdown();
    auto backend = std::make_unique<HeadlessBackend>(width, height);
    // Taken before the move. The platform owns the backend, so callers must not delete it or use
    // it after a shutdown.
    HeadlessBackend* raw = backend.get();
    if (!PlatformStartupOn(std::move(backend), depth)) return nullptr;
    return raw;
}

int PumpMessages() {
    int count = 0;
    MSG msg;
    ResetIdlePolling();
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The peek has already removed the quit message, so it is posted again with its exit
            // code; it is not counted.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        ++count;
    }
    return count;
}

}  // namespace win
