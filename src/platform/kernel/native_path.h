// Helpers shared by the kernel's file, folder and profile calls.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

namespace win {

// The native form of a Windows-style path: every backslash becomes a slash.
std::string NativePath(LPCSTR path);

// The system error for a failed call on path: like ErrorFromErrno, except
// that a missing file in a missing folder is "path not found" (3).
DWORD ErrorForPath(const std::string& path, int error);

// Copies text into a caller's buffer of size bytes (cut to fit, always
// terminated when size > 0); answers the characters copied.
DWORD CopyToBuffer(const std::string& text, LPSTR buffer, DWORD size);

}  // namespace win
