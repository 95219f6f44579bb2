// Opening documents and addresses with the desktop's opener.
//
// The opener is `xdg-open`, or the program named by the environment variable
// PW_OPENER (tests point it at a script). It is started directly, never
// through a shell, with the target as its one argument, so nothing in the
// target is interpreted.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_OOM = 8;
inline constexpr int SE_ERR_NOASSOC = 31;

// "open" (or a null operation) of a URL ("scheme:...") or of an existing
// file; parameters and folder are not used by the opener. Answers a value
// above 32 once the opener has started; otherwise SE_ERR_FNF for a missing
// file, SE_ERR_NOASSOC for another operation or an opener that cannot start.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                        LPCSTR lpDirectory, INT nShowCmd);

// Starts the opener on the target; false when it cannot start. The opener's
// exit is collected in the background.
bool StartOpener(const std::string& target);

// "scheme:rest" with a scheme of two or more letters (so "C:\x" is a path).
bool IsAddress(const std::string& target);

}  // namespace win
