#include "app/scripted_backend.h"

namespace pw::app {

ScriptedBackend::ScriptedBackend(int width, int height, ScriptPlayer& player)
    : HeadlessBackend(width, height), player_(player) {
    player_.Attach(this);
}

void ScriptedBackend::WaitEvents(win::DWORD timeout) {
    // Input that is already waiting is taken first, as a real wait would.
    if (PendingEvents() > 0) return;
    player_.OnIdle(timeout);
}

}  // namespace pw::app
