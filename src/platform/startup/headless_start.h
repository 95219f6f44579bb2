// Running the platform on the headless backend, for tests and tools: a
// fresh start on a simulated screen, and handling every waiting message.
#pragma once

#include "platform/backend/headless/headless_backend.h"
#include "platform/startup/platform_startup.h"

namespace win {

// Starts the platform on a new headless backend (after shutting down what
// ran before) and answers it.
HeadlessBackend* StartHeadless(int width, int height, int depth = 32);
// Translates and dispatches every waiting message without letting time
// pass; answers how many there were.
int PumpMessages();

}  // namespace win
