#include "graphics/buttons_pressed.h"

#include "graphics/layer_namespace.h"
#include "platform/user/input.h"

namespace pw::gfx {

namespace {

// Down now (0x8000) and pressed since the last query (0x0001).
bool DownAndPressed(int vk) {
    const auto state = static_cast<unsigned short>(win::GetAsyncKeyState(vk));
    return (state & 0x8001) == 0x8001;
}

}  // namespace

bool ButtonsPressed() {
    // Both buttons are queried, so that each one's pressed-since bit is reset.
    const bool left = DownAndPressed(win::VK_LBUTTON);
    const bool right = DownAndPressed(win::VK_RBUTTON);
    return left || right;
}

}  // namespace pw::gfx
