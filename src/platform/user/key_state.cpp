/*
 * Keeps two 256-entry key tables, one moving with the translated messages and one with the
 * arriving events. RecordKey feeds both; KeyDown, MouseKeyFlags and GetKeyState read the
 * synchronous table, while GetAsyncKeyState pumps the backend and reads the other. In each byte
 * 0x80 means down and 0x01 is the toggle.
 */
#include <array>
#include <atomic>
#include <cstring>

#include "platform/user/input.h"
#include "platform/user/input_queue.h"

namespace win {
namespace {

struct KeyTable {
    std::array<BYTE, 256> sync{};   // as of the messages retrieved so far
    std::array<BYTE, 256> async{};  // as the hardware is now
    std::array<bool, 256> pressed_since{};
};

KeyTable& Keys() {
    static KeyTable keys;
    return keys;
}

// The toggle flips only when the key goes from up to down, so auto-repeat leaves it alone: from
// 0x00, press 0x81, repeat 0x81, release 0x01, press 0x80.
void Set(std::array<BYTE, 256>& state, UINT vk, bool down, bool toggles) {
    BYTE& s = state[vk & 0xFF];
    if (down && toggles && (s & 0x80) == 0) s ^= 0x01;
    s = static_cast<BYTE>(down ? (s | 0x80) : (s & ~0x80));
}

// The generic key of a sided one and back.
UINT Generic(UINT vk) {
    switch (vk) {
        case VK_LSHIFT:
        case VK_RSHIFT:
            return VK_SHIFT;
        case VK_LCONTROL:
        case VK_RCONTROL:
            return VK_CONTROL;
        case VK_LMENU:
        case VK_RMENU:
            return VK_MENU;
        default:
            return vk;
    }
}

}  // namespace

// A sided key is recorded under its generic key as well; a generic key does not touch the sided
// ones.
void RecordKey(UINT vk, bool down, bool async_only) {
    KeyTable& keys = Keys();
    const UINT generic = Generic(vk);
    Set(keys.async, vk, down, true);
    if (generic != vk) Set(keys.async, generic, down, true);
    if (down) keys.pressed_since[vk & 0xFF] = keys.pressed_since[generic & 0xFF] = true;
    if (async_only) return;
    Set(keys.sync, vk, down, true);
    if (generic != vk) Set(keys.sync, generic, down, true);
}

bool KeyDown(UINT vk) {
    return (Keys().sync[vk & 0xFF] & 0x80) != 0;
}

WPARAM MouseKeyFlags() {
    WPARAM flags = 0;
    if (KeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
    if (KeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
    if (KeyDown(VK_MBUTTON)) flags |= MK_MBUTTON;
    if (KeyDown(VK_SHIFT)) flags |= MK_SHIFT;
    if (KeyDown(VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

void ResetKeyState() {
    Keys() = KeyTable{};
}

SHORT GetKeyState(int vk) {
    const BYTE s = Keys().sync[static_cast<UINT>(vk) & 0xFF];
    // 0xFF80 makes the result negative while the key is down.
    return static_cast<SHORT>(((s & 0x80) != 0 ? 0xFF80 : 0) | (s & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
    PumpBackend();
    KeyTable& keys = Keys();
    const UINT i = static_cast<UINT>(vk) & 0xFF;
    const bool down = (keys.async[i] & 0x80) != 0;
    const bool pressed = keys.pressed_since[i];
    // Reading uses up the press mark, so a key tapped between two calls is reported once.
    keys.pressed_since[i] = false;
    return static_cast<SHORT>((down ? 0x8000 : 0) | (pressed ? 1 : 0));
}

BOOL GetKeyboardState(BYTE* state) {
    if (state == nullptr) return FALSE;
    std::memcpy(state, Keys().sync.data(), 256);
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* state) {
    if (state == nullptr) return FALSE;
    std::memcpy(Keys().sync.data(), state, 256);
    return TRUE;
}

}  // namespace win
