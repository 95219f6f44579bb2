/*
 * Turns key and character messages into key events and marks the Alt releases that do not end a
 * lone tap. Translate reads the kind and key, adds the held modifiers, removes the key's own bit
 * and then lets TrackAlt judge the resulting code. altInterrupted_ carries the state of the tap
 * from one message to the next, so messages must arrive here in their order.
 */
#include "ui/key_translator.h"

#include "platform/user/user.h"

namespace pw::ui {

namespace {

// Bit 30 of a key message's lParam: the key was already down.
constexpr win::LPARAM kPreviouslyDown = win::LPARAM{1} << 30;

// The modifier bit a modifier key carries itself, 0 for other keys.
std::uint32_t OwnModifierBit(std::uint32_t virtualKey) {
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

std::uint32_t RepeatBit(win::LPARAM lParam) {
    return (lParam & kPreviouslyDown) != 0 ? kModRepeat : 0;
}

// Kind, key and repeat bit; false for messages that make no key event.
bool ReadMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam, KeyEvent& key) {
    const auto value = static_cast<std::uint32_t>(wParam);
    switch (message) {
        case win::WM_KEYDOWN:
        case win::WM_SYSKEYDOWN:
            key.kind = kKeyPress;
            key.virtualKey = value;
            key.modifiers = RepeatBit(lParam);
            return true;
        case win::WM_KEYUP:
        case win::WM_SYSKEYUP:
            // No repeat bit here: the system sets bit 30 on every release, so it would tell
            // nothing.
            key.kind = kKeyRelease;
            key.virtualKey = value;
            return true;
        case win::WM_CHAR:
            key.kind = kKeyCharacter;
            key.character = value;
            key.modifiers = RepeatBit(lParam);
            return true;
        case win::WM_SYSCHAR:
            key.kind = kKeyCharacter;
            key.character = value;
            return true;
        default:
            return false;
    }
}

}  // namespace

KeyOutcome KeyTranslator::Translate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                                    std::uint32_t heldModifiers, bool inActiveChain,
                                    KeyEvent& out) {
    if (message == win::WM_CANCELMODE) {
        Interrupt();
        return KeyOutcome::kNoEvent;
    }
    out.message = message;
    out.wParam = wParam;
    out.lParam = lParam;
    out.virtualKey = 0;
    out.character = 0;
    out.modifiers = 0;
    if (!ReadMessage(message, wParam, lParam, out)) return KeyOutcome::kNoEvent;
    out.modifiers |= heldModifiers & (kModCtrl | kModShift | kModAlt);
    // Alt counts as held during its own press. With its bit left in, the press would not match
    // kKeyCodeAltPressAlone and no lone tap would be found.
    if (out.kind != kKeyCharacter) out.modifiers &= ~OwnModifierBit(out.virtualKey);
    TrackAlt(message, inActiveChain, out);
    // Only a first F1 press without modifiers matches, code (1 x 16 + 0) x 256 + 112 = 4208;
    // Shift+F1 and auto-repeats are ordinary keys.
    return KeyCodeOf(out) == kKeyCodeHelp ? KeyOutcome::kHelpFirst : KeyOutcome::kKey;
}

void KeyTranslator::TrackAlt(win::UINT message, bool inActiveChain, KeyEvent& key) {
    const std::uint32_t code = KeyCodeOf(key);
    if (code == kKeyCodeAltPressAlone) {
        altInterrupted_ = false;
    } else if (code == kKeyCodeAltTap) {
        // The release must also come as WM_SYSKEYUP, to a window in its active chain.
        if (altInterrupted_ || !inActiveChain || message != win::WM_SYSKEYUP) {
            key.modifiers |= kModAltNotAlone;
        }
    } else {
        // Any other key event ends the tap, even Alt's own auto-repeat, because kModRepeat changes
        // its code.
        altInterrupted_ = true;
    }
}

KeyTranslator& SharedKeyTranslator() {
    static KeyTranslator translator;
    return translator;
}

}  // namespace pw::ui
