// The backend that runs (installed by the platform start-up) and the
// screen bookkeeping between the drawing code and the backend: drawing on
// the screen surface marks rectangles, and PresentScreen shows what changed
// since the last call.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace win {

// The running backend (null before PlatformStartup).
Backend* CurrentBackend();
// Installs a backend and its clock (null: none, the real clock) and answers
// the one it replaces.
std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend);

void MarkScreenDirty(const RECT& rect);
void PresentScreen();

}  // namespace win
