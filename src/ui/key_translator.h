// KeyTranslator: turns the system's key messages into key events. A key's
// code is one integer, (kind x 16 + modifiers) x 256 + key, where the key is the
// virtual key of a press or release, or the character of a character message.
//
// The translator also tells a lone tap of Alt (press and release with nothing
// in between) from Alt used as a modifier: the release of a lone tap is the
// only Alt release without kModAltNotAlone.
#pragma once

#include <cstdint>

#include "platform/backend/virtual_keys.h"
#include "platform/kernel/win_types.h"
#include "ui/event.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// Kinds of KeyEvent.
inline constexpr std::uint32_t kKeyPress = 1;
inline constexpr std::uint32_t kKeyRelease = 2;
inline constexpr std::uint32_t kKeyCharacter = 4;

// Modifier bits of KeyEvent. Ctrl, Shift and Alt are the state of the keys
// while the message is handled; a modifier key's own events do not carry
// its own bit.
inline constexpr std::uint32_t kModCtrl = 0x01;
inline constexpr std::uint32_t kModShift = 0x02;
inline constexpr std::uint32_t kModAlt = 0x04;
// Auto-repeat: presses and characters whose key was already down.
inline constexpr std::uint32_t kModRepeat = 0x08;
// An Alt release that does not end a lone Alt tap.
inline constexpr std::uint32_t kModAltNotAlone = 0x10;

constexpr std::uint32_t KeyCode(std::uint32_t kind, std::uint32_t modifiers, std::uint32_t key) {
    return (kind * 16 + modifiers) * 256 + key;
}

// The code of a key event: the virtual key of a press or release, the
// character of a character message.
constexpr std::uint32_t KeyCodeOf(const KeyEvent& key) {
    return KeyCode(key.kind, key.modifiers,
                   key.kind == kKeyCharacter ? key.character : key.virtualKey);
}

// F1 pressed alone: a request for help.
inline constexpr std::uint32_t kKeyCodeHelp = KeyCode(kKeyPress, 0, win::VK_F1);
inline constexpr std::uint32_t kKeyCodeAltPressAlone = KeyCode(kKeyPress, 0, win::VK_MENU);
// The release that ends a lone Alt tap.
inline constexpr std::uint32_t kKeyCodeAltTap = KeyCode(kKeyRelease, 0, win::VK_MENU);

enum class KeyOutcome {
    kNoEvent,    // nothing to deliver; the system's default processing follows
    kKey,        // deliver the key event
    kHelpFirst,  // ask for help first; when that is answered the key is consumed
};

class KeyTranslator {
  public:
    // The key and character messages make key events; dead characters and
    // the cancel-mode message make none (the latter forgets a lone Alt press).
    // heldModifiers: kModCtrl | kModShift | kModAlt as they are down now.
    // inActiveChain: whether the receiving window is in its active chain.
    KeyOutcome Translate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                         std::uint32_t heldModifiers, bool inActiveChain, KeyEvent& out);

    // Forgets a pending lone Alt press (focus or activation moved elsewhere).
    void Interrupt() { altInterrupted_ = true; }
    bool AltInterrupted() const { return altInterrupted_; }

  private:
    void TrackAlt(win::UINT message, bool inActiveChain, KeyEvent& key);

    // Starts interrupted: an Alt pressed before the program saw any key (in
    // another program, say) is no lone tap.
    bool altInterrupted_ = true;
};

// The translator every window shares.
KeyTranslator& SharedKeyTranslator();

}  // namespace pw::ui
