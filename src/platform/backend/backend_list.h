// The backends built into the program, in the order of preference, and the
// choice among them: a backend asked for by name, or else the first one that
// shows a real screen and opens. The simulated screen is never chosen
// unasked, so a program without a display says so instead of running
// invisibly.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/backend/backend.h"

namespace win {

// What a backend is made with.
struct BackendConfig {
    int window_width = 0;  // real screen: 0 for the whole display
    int window_height = 0;
    int screen_width = 1024;  // simulated screen
    int screen_height = 768;
};

struct BackendEntry {
    const char* name;
    // Shows a real screen: only such a backend is chosen unasked.
    bool real_screen;
    // Built in and usable here (opening may still fail).
    bool (*available)();
    // Null when the backend cannot be opened.
    std::unique_ptr<Backend> (*create)(const BackendConfig& config);
};

// Every backend of this build: the real screen first, then the simulated one.
std::span<const BackendEntry> BackendList();

// The entry of that name, or null.
const BackendEntry* FindBackend(std::span<const BackendEntry> list, std::string_view name);

// Opens the backend named `name` (empty: the first available real screen
// that opens). Null when there is none.
std::unique_ptr<Backend> OpenBackend(std::span<const BackendEntry> list, std::string_view name,
                                     const BackendConfig& config);

}  // namespace win
