// The running program as a module: its file, its handle and its command line.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;

// The program itself (any name is refused: no other module is loaded).
HMODULE GetModuleHandleA(LPCSTR lpModuleName);

// The full native path of the program (/proc/self/exe). A buffer that is too
// small gets the path cut to nSize - 1 characters and terminated; the answer
// is then nSize with ERROR_INSUFFICIENT_BUFFER. 0 on failure.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

// The program's arguments joined into one Windows command line (each quoted
// as needed, so that splitting it gives them back).
LPSTR GetCommandLineA();

}  // namespace win
