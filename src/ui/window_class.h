// Window classes from kind words, and the window procedure that binds each
// system window to its framework object. A kind word selects:
//   bits 0-15   the class style;
//   bits 16-19  the class background (see kBackground...);
//   bits 20-23  a signed field: 2 no class cursor, 3 the framework's cursor
//               resource 100, anything else the standard arrow;
//   bit 24      with no icon, the class gets none (else the application's);
//   bit 31      an MDI child class.
#pragma once

#include <cstdint>

#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// Backgrounds (bits 16-19).
inline constexpr std::uint32_t kBackgroundWhite = 0x00000;
inline constexpr std::uint32_t kBackgroundNone = 0x20000;
inline constexpr std::uint32_t kBackgroundLightGrey = 0x30000;
inline constexpr std::uint32_t kBackgroundButtonFace = 0x40000;
inline constexpr std::uint32_t kBackgroundDarkGrey = 0x50000;
inline constexpr std::uint32_t kBackgroundBlack = 0x60000;
inline constexpr std::uint32_t kBackgroundGrey = 0x70000;
inline constexpr std::uint32_t kBackgroundButtonFaceBrush = 0x80000;
// Cursors (bits 20-23).
inline constexpr std::uint32_t kNoClassCursor = 0x200000;
inline constexpr std::uint32_t kFrameworkCursor = 0x300000;
// Icons and MDI.
inline constexpr std::uint32_t kNoIcon = 0x1000000;
inline constexpr std::uint32_t kMdiChildClass = 0x80000000;

// The kind of the hidden utility window: no background, no cursor.
inline constexpr std::uint32_t kKindUtility = 0x220000;

// The name of the class for kind and icon, registered on first use; null
// when the system refused it.
const char* FrameworkClass(std::uint32_t kind, win::HICON icon);
// The procedure of every framework class.
win::LRESULT FrameworkWindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                 win::LPARAM lParam);
// The number of system windows bound so far.
int BoundWindowCount();

}  // namespace pw::ui
