// The system's version, as a Windows program asks for it. This platform
// answers as an NT-family system (Windows XP, 5.1 build 2600), so that code
// taking the NT paths (Unicode clipboard text, for one) takes them.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
using LPOSVERSIONINFOA = OSVERSIONINFOA*;

// FALSE (ERROR_INSUFFICIENT_BUFFER) unless dwOSVersionInfoSize is the
// structure's size.
BOOL GetVersionExA(LPOSVERSIONINFOA lpVersionInformation);
// Major version in the low byte, minor in the next, the build in the high
// word (its top bit clear: the NT family).
DWORD GetVersion();

}  // namespace win
