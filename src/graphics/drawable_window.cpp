#include "graphics/drawable_window.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {
WindowRegistry* g_registry = nullptr;
}

WindowRegistry* WindowRegistry::Current() {
    return g_registry;
}

WindowRegistry* WindowRegistry::Install(WindowRegistry* registry) {
    WindowRegistry* previous = g_registry;
    g_registry = registry;
    return previous;
}

}  // namespace pw::gfx
