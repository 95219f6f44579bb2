// The fixed relations between virtual keys, scan codes (set 1) and the
// characters of a US keyboard layout: the terms in which the backends report
// keys and the window system translates them.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

// 0 for a key without a scan code; `extended` tells the E0 prefix.
UINT ScanCodeOfKey(UINT vk, bool* extended);
// The virtual key of a scan code (non-extended meaning), 0 when unknown.
UINT KeyOfScanCode(UINT scan);
// The character a key makes, 0 for none. Ctrl with a letter makes the
// control character.
char CharOfKey(UINT vk, bool shift, bool caps, bool ctrl);
// The key (and whether Shift is needed) that types a character; false when
// no key of the layout types it.
bool KeyOfChar(char c, UINT* vk, bool* shift);

}  // namespace win
