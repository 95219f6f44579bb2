/*
 * Answers version queries from three fixed numbers, either as a filled structure or packed into
 * one DWORD. GetVersionExA writes nothing unless the caller has first set the size field.
 */
#include "platform/kernel/version.h"

#include <cstring>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

constexpr DWORD kMajor = 5;
constexpr DWORD kMinor = 1;
constexpr DWORD kBuild = 2600;

}  // namespace

BOOL GetVersionExA(LPOSVERSIONINFOA lpVersionInformation) {
    if (lpVersionInformation == nullptr ||
        lpVersionInformation->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    lpVersionInformation->dwMajorVersion = kMajor;
    lpVersionInformation->dwMinorVersion = kMinor;
    lpVersionInformation->dwBuildNumber = kBuild;
    lpVersionInformation->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(lpVersionInformation->szCSDVersion, 0, sizeof lpVersionInformation->szCSDVersion);
    return TRUE;
}

// Build 2600 is 0x0A28, so 5, 1 and 2600 pack into 0x0A280105.
DWORD GetVersion() {
    return kMajor | (kMinor << 8) | (kBuild << 16);
}

}  // namespace win
