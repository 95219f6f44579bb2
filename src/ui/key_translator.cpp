#include "ui/key_translator.h"

#include "platform/user/user.h"

namespace pw::ui {

namespace {

// Bit 30 of a key message's lParam: the key was already down.
constexpr win::LPARAM kPreviouslyDown = win::LPARAM{1} << 30;

// The modifier bit a modifier key carries itself, 0 for other keys.
win::DWORD OwnModifierBit(win::DWORD virtualKey) {
    switch (virtualKey) {
        case win::VK_CONTROL:
        case win::VK_LCONTROL:
        case win::VK_RCONTROL:
            return kModCtrl;
        case win::VK_SHIFT:
        case win::VK_LSHIFT:
        case win::VK_RSHIFT:
            return kModShift;
        case win::VK_MENU:
        case win::VK_LMENU:
        case win::VK_RMENU:
            return kModAlt;
        default:
            return 0;
    }
}

win::DWORD RepeatBit(win::LPARAM lParam) {
    return (lParam & kPreviouslyDown) != 0 ? kModRepeat : 0;
}

// Kind, key and repeat bit; false for messages that make no key event.
bool ReadMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam, KeyFields& fields) {
    const win::DWORD value = static_cast<win::DWORD>(wParam);
    switch (message) {
        case win::WM_KEYDOWN:
        case win::WM_SYSKEYDOWN:
            fields.kind = kKeyPress;
            fields.virtualKey = value;
            fields.modifiers = RepeatBit(lParam);
            return true;
        case win::WM_KEYUP:
        case win::WM_SYSKEYUP:
            fields.kind = kKeyRelease;
            fields.virtualKey = value;
            return true;
        case win::WM_CHAR:
            fields.kind = kKeyCharacter;
            fields.character = value;
            fields.modifiers = RepeatBit(lParam);
            return true;
        case win::WM_SYSCHAR:
            fields.kind = kKeyCharacter;
            fields.character = value;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool KeyTranslator::Handles(win::UINT message) {
    switch (message) {
        case win::WM_KEYDOWN:
        case win::WM_KEYUP:
        case win::WM_CHAR:
        case win::WM_DEADCHAR:
        case win::WM_SYSKEYDOWN:
        case win::WM_SYSKEYUP:
        case win::WM_SYSCHAR:
        case win::WM_SYSDEADCHAR:
        case win::WM_CANCELMODE:
            return true;
        default:
            return false;
    }
}

KeyOutcome KeyTranslator::Translate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                                    win::DWORD heldModifiers, bool inActiveChain, KeyFields& out) {
    if (message == win::WM_CANCELMODE) {
        Interrupt();
        return KeyOutcome::kNoEvent;
    }
    KeyFields fields;
    fields.message = message;
    fields.wParam = wParam;
    fields.lParam = lParam;
    if (!ReadMessage(message, wParam, lParam, fields)) return KeyOutcome::kNoEvent;
    fields.modifiers |= heldModifiers & (kModCtrl | kModShift | kModAlt);
    if (fields.kind != kKeyCharacter) fields.modifiers &= ~OwnModifierBit(fields.virtualKey);
    TrackAlt(message, inActiveChain, fields);
    out = fields;
    return out.Code() == kKeyCodeHelp ? KeyOutcome::kHelpFirst : KeyOutcome::kKey;
}

void KeyTranslator::TrackAlt(win::UINT message, bool inActiveChain, KeyFields& fields) {
    const win::DWORD code = fields.Code();
    if (code == kKeyCodeAltPressAlone) {
        altInterrupted_ = false;
    } else if (code == kKeyCodeAltTap) {
        if (altInterrupted_ || !inActiveChain || message != win::WM_SYSKEYUP) {
            fields.modifiers |= kModAltNotAlone;
        }
    } else {
        altInterrupted_ = true;
    }
}

KeyTranslator& SharedKeyTranslator() {
    static KeyTranslator translator;
    return translator;
}

}  // namespace pw::ui
