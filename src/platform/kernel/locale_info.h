// The few locale facts a Windows program asks for: the decimal and
// thousands separators, taken from the desktop's numeric locale (LC_ALL,
// LC_NUMERIC, LANG). The C locale, which has no thousands separator, answers
// as English does ("." and ","). Texts are Windows-1252.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

using LCID = DWORD;
using LCTYPE = DWORD;

inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCTYPE LOCALE_SDECIMAL = 0x0000000E;
inline constexpr LCTYPE LOCALE_STHOUSAND = 0x0000000F;

// Answers the characters written, the terminator included; with cchData 0
// the size needed. 0 for other kinds of information (ERROR_INVALID_FLAGS) or
// a buffer too small (ERROR_INSUFFICIENT_BUFFER).
int GetLocaleInfoA(LCID Locale, LCTYPE LCType, LPSTR lpLCData, int cchData);
LCID GetSystemDefaultLCID();
LCID GetUserDefaultLCID();

}  // namespace win
