/*
 * Builds the modifier and button bits by asking the system for each key of two small tables; Ctrl
 * and Shift with the left button held give 0x103.
 */
#include "ui/key_state.h"

#include "platform/user/user.h"

namespace pw::ui {

namespace {

struct KeyBit {
    win::UINT virtualKey;
    win::DWORD bit;
};

constexpr KeyBit kModifierKeys[] = {
    {win::VK_CONTROL, kKeyStateCtrl},
    {win::VK_SHIFT, kKeyStateShift},
    {win::VK_MENU, kKeyStateAlt},
};

constexpr KeyBit kButtonKeys[] = {
    {win::VK_LBUTTON, kKeyStateLeftButton},
    {win::VK_RBUTTON, kKeyStateRightButton},
    {win::VK_MBUTTON, kKeyStateMiddleButton},
};

bool IsDown(win::UINT virtualKey) {
    // The high bit means down; the low bit is the toggle state and must not count, or a released
    // key could seem held.
    return (win::GetKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

template <size_t N>
win::DWORD BitsDown(const KeyBit (&keys)[N]) {
    win::DWORD bits = 0;
    for (const KeyBit& key : keys) {
        if (IsDown(key.virtualKey)) bits |= key.bit;
    }
    return bits;
}

}  // namespace

win::DWORD KeyState(bool withButtons) {
    win::DWORD bits = BitsDown(kModifierKeys);
    if (withButtons) bits |= BitsDown(kButtonKeys);
    return bits;
}

}  // namespace pw::ui
