// Key events into key messages: system keys for Alt combinations and F10,
// the lParam bits, the keyboard state, and characters for TranslateMessage.
#include <array>
#include <string>
#include <vector>

#include "platform/backend/key_mapping.h"
#include "platform/user/input.h"
#include "platform/user/input_queue.h"
#include "platform/user/messages.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

// The sided key a generic one stands for, from the scan code and E0 prefix.
UINT SidedKey(const BackendEvent& e) {
    // An event may carry only the generic key. Shift is told apart by its scan code, 0x36 being
    // the right one, since the right Shift has no E0 prefix; Ctrl and Alt are told apart by that
    // prefix.
    switch (e.vk) {
        case VK_SHIFT:
            return e.scan == 0x36 ? VK_RSHIFT : VK_LSHIFT;
        case VK_CONTROL:
            return e.extended ? VK_RCONTROL : VK_LCONTROL;
        case VK_MENU:
            return e.extended ? VK_RMENU : VK_LMENU;
        default:
            return e.vk;
    }
}

UINT GenericKey(UINT vk) {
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

// What the last press of each key typed, for backends that know it.
struct TypedText {
    bool known = false;
    std::string text;
};

std::array<TypedText, 256>& Typed() {
    static std::array<TypedText, 256> typed;
    return typed;
}

bool IsControlChar(char c) {
    // The cast matters where char is signed: 0xE9 would be negative and pass as below 0x20.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Packs the standard key lParam with a repeat count of 1. Releasing scan code 0x1E gives 1 |
// 0x1E0000 | bit 30 | bit 31 = 0xC01E0001; going through LONG carries the sign into a wider
// LPARAM.
LPARAM KeyLParam(UINT scan, bool extended, bool alt, bool previous, bool up) {
    DWORD bits = 1 | ((scan & 0xFF) << 16);
    if (extended) bits |= 1u << 24;
    if (alt) bits |= 1u << 29;
    if (previous) bits |= 1u << 30;
    if (up) bits |= 1u << 31;
    return static_cast<LPARAM>(static_cast<LONG>(bits));
}

}  // namespace

bool TranslateKeyEvent(const BackendEvent& raw, MSG& out) {
    BackendEvent e = raw;
    e.vk = GenericKey(e.vk);
    // raw.vk is looked up because e.vk has already lost its side.
    if (e.scan == 0) e.scan = ScanCodeOfKey(raw.vk, &e.extended);
    const bool down = e.kind == BackendEvent::Kind::KeyDown;
    // Read before recording, or a first press would look like a repeat.
    const bool was_down = KeyDown(e.vk);
    RecordKey(SidedKey(e), down, false);
    RecordKey(e.vk, down, false);
    if (down) Typed()[e.vk & 0xFF] = TypedText{raw.text_known, raw.text};
    const bool alt = KeyDown(VK_MENU);
    const bool ctrl = KeyDown(VK_CONTROL);
    HWND target = GetFocus();
    // The state read above already includes this event. Releasing Alt therefore finds alt false,
    // and the test on VK_MENU is what keeps it a system key. Ctrl with Alt does not make a system
    // key, but F10 is one regardless.
    bool sys = ((alt || e.vk == VK_MENU) && !ctrl) || e.vk == VK_F10;
    if (target == nullptr) {
        target = GetActiveWindow();
        sys = true;
    }
    if (target == nullptr) return false;
    const UINT message =
        sys ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    const bool context = alt && GetFocus() != nullptr;
    out = MSG{target, message,
              e.vk,   KeyLParam(e.scan, e.extended, context, down ? was_down : true, !down),
              e.time, CursorPosition()};
    return true;
}

// Uses the text TranslateKeyEvent remembered for this key if the backend supplied some, else works
// the character out from the key state. Characters are posted, and posted messages are looked for
// before input, so they come out ahead of the next key.
BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) {
        return msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP;
    }
    const UINT char_message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    const TypedText& typed = Typed()[msg->wParam & 0xFF];
    if (typed.known && char_message == WM_CHAR && !typed.text.empty()) {
        for (char c : typed.text) {
            PostMessageA(msg->hwnd, char_message, static_cast<unsigned char>(c), msg->lParam);
        }
        return TRUE;
    }
    const bool shift = KeyDown(VK_SHIFT);
    const bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    // Ctrl held together with Alt does not count as Ctrl here.
    const bool ctrl = KeyDown(VK_CONTROL) && !KeyDown(VK_MENU);
    const char c = CharOfKey(static_cast<UINT>(msg->wParam), shift, caps, ctrl);
    if (c == 0) return TRUE;
    // A backend that knows the layout said this key typed nothing printable.
    if (typed.known && char_message == WM_CHAR && !IsControlChar(c)) return TRUE;
    PostMessageA(msg->hwnd, char_message, static_cast<unsigned char>(c), msg->lParam);
    return TRUE;
}

// Text without a focus window is dropped; unlike keys, it does not fall back to the active window.
// The lParam of 1 is just a repeat count, as no key is known.
std::vector<MSG> TranslateTextEvent(const BackendEvent& event) {
    std::vector<MSG> out;
    const HWND target = GetFocus();
    if (target == nullptr) return out;
    for (char c : event.text) {
        out.push_back(
            MSG{target, WM_CHAR, static_cast<unsigned char>(c), 1, event.time, CursorPosition()});
    }
    return out;
}

UINT MapVirtualKeyA(UINT code, UINT map_type) {
    switch (map_type) {
        case MAPVK_VK_TO_VSC:
            return ScanCodeOfKey(code, nullptr);
        case MAPVK_VSC_TO_VK:
            return GenericKey(KeyOfScanCode(code));
        case MAPVK_VSC_TO_VK_EX:
            return KeyOfScanCode(code);
        case MAPVK_VK_TO_CHAR: {
            // Letters are answered in upper case, so a key typing 'a' gives 65.
            const char c = CharOfKey(code, false, false, false);
            return c >= 'a' && c <= 'z' ? static_cast<UINT>(c - 'a' + 'A')
                                        : static_cast<unsigned char>(c);
        }
        default:
            return 0;
    }
}

}  // namespace win
