// The running program as a module: its file, its handle and its command line.
#pragma once

#include "platform/kernel/error_codes.h"
#include "platform/kernel/win_types.h"

namespace win {

using FARPROC = void (*)();

// The program itself (any name is refused: no other module is loaded).
HMODULE GetModuleHandleA(LPCSTR lpModuleName);

// The full native path of the program (/proc/self/exe). A buffer that is too
// small gets the path cut to nSize - 1 characters and terminated; the answer
// is then nSize with ERROR_INSUFFICIENT_BUFFER. 0 on failure.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

// No library is ever loaded: the program's resources are compiled in. Only
// the program's own file name (or its name without a folder) loads, as the
// program itself; anything else fails with ERROR_MOD_NOT_FOUND.
HMODULE LoadLibraryA(LPCSTR lpLibFileName);
BOOL FreeLibrary(HMODULE hLibModule);
// NULL with ERROR_PROC_NOT_FOUND: the program exports nothing.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);

// The program's arguments joined into one Windows command line (each quoted
// as needed, so that splitting it gives them back).
LPSTR GetCommandLineA();

}  // namespace win
