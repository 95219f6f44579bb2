// Help files: WinHelpA opens the help document with the desktop's opener.
//
// Windows help files cannot be shown here, so a readable document of the
// same name is preferred: for "pwrgeng.hlp" the first of "pwrgeng.html",
// "pwrgeng.htm", "pwrgeng.pdf", "pwrgeng.txt" and "pwrgeng.hlp" that exists.
// Topics are not addressed: the document opens at its start.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_FINDER = 0x000B;

// TRUE once the opener has started (HELP_QUIT: nothing to close, TRUE).
// A missing document is reported in a message box owned by hWndMain, and
// the answer is FALSE with ERROR_FILE_NOT_FOUND.
BOOL WinHelpA(HWND hWndMain, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);

// The document that WinHelpA would open for the help file, or "" when none exists.
std::string HelpDocumentFor(const std::string& help_file);

}  // namespace win
