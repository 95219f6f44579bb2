#include "graphics/dc_screen.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

DCScreen::DCScreen() : DC(nullptr, nullptr, kScreenWhenNoWindow) {}

// The base class puts the objects back and releases the screen's context.
DCScreen::~DCScreen() = default;

}  // namespace pw::gfx
