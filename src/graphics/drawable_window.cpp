/*
 * Holds the one registry pointer; Install returns the previous one, so a caller can put it back
 * later.
 */
#include "graphics/drawable_window.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {
WindowRegistry* gRegistry = nullptr;
}

WindowRegistry* WindowRegistry::Current() {
    return gRegistry;
}

WindowRegistry* WindowRegistry::Install(WindowRegistry* registry) {
    WindowRegistry* previous = gRegistry;
    gRegistry = registry;
    return previous;
}

}  // namespace pw::gfx
