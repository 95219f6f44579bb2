// System error codes of the window system.
#pragma once

#include "platform/kernel/error_codes.h"

namespace win {

// Tells a caller that the handle names no window; read it through GetLastError after the failed
// call.
inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
// The list is not sorted, 1408 comes before 1406, so check every value before adding a code.
inline constexpr DWORD ERROR_WINDOW_OF_OTHER_THREAD = 1408;
inline constexpr DWORD ERROR_TLW_WITH_WSCHILD = 1406;
inline constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
inline constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = 1411;
inline constexpr DWORD ERROR_CLASS_HAS_WINDOWS = 1412;
inline constexpr DWORD ERROR_INVALID_INDEX = 1413;
inline constexpr DWORD ERROR_TIMER_NOT_FOUND = 1402;
inline constexpr DWORD ERROR_INVALID_THREAD_ID = 1444;

}  // namespace win
