// SDL scan codes to virtual keys.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

struct MappedKey {
    UINT vk = 0;
    bool extended = false;
};

// `scancode` is an SDL_Scancode; `num_lock` chooses the keypad's meaning.
MappedKey MapSdlScancode(int scancode, bool num_lock);

}  // namespace win
