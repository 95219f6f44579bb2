/*
 * Holds the table of built-in backends and picks one from it. The table stores functions and not
 * objects, so looking through it opens nothing; a backend comes into being only when OpenBackend
 * calls create.
 */
#include "platform/backend/backend_list.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"

namespace win {
namespace {

bool Always() {
    return true;
}

std::unique_ptr<Backend> CreateSdl(const BackendConfig& config) {
    return MakeSdlBackend(config.window_width, config.window_height);
}

std::unique_ptr<Backend> CreateHeadless(const BackendConfig& config) {
    return std::make_unique<HeadlessBackend>(config.screen_width, config.screen_height);
}

constexpr BackendEntry kBackends[] = {
    {"sdl", true, SdlBackendBuiltIn, CreateSdl},
    {"headless", false, Always, CreateHeadless},
};

}  // namespace

std::span<const BackendEntry> BackendList() {
    return kBackends;
}

const BackendEntry* FindBackend(std::span<const BackendEntry> list, std::string_view name) {
    for (const BackendEntry& entry : list) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

std::unique_ptr<Backend> OpenBackend(std::span<const BackendEntry> list, std::string_view name,
                                     const BackendConfig& config) {
    if (!name.empty()) {
        const BackendEntry* entry = FindBackend(list, name);
        // A named backend that is unknown or unavailable gives null, with no fallback to another.
        if (entry == nullptr || !entry->available()) return nullptr;
        return entry->create(config);
    }
    for (const BackendEntry& entry : list) {
        if (!entry.real_screen || !entry.available()) continue;
        // A real screen that fails to open answers null here, and the search moves on to the next
        // entry.
        if (std::unique_ptr<Backend> backend = entry.create(config)) return backend;
    }
    return nullptr;
}

}  // namespace win
