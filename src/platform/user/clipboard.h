// The clipboard: text (CF_TEXT, Windows-1252) goes to and comes from the
// backend's clipboard (the desktop's on the real screen); other formats are
// kept inside the program. Data handed to SetClipboardData belongs to the
// clipboard from then on; a handle answered by GetClipboardData stays valid
// until the clipboard is emptied or the same format is read again.
#pragma once

#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/win_types.h"

namespace win {

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_UNICODETEXT = 13;
inline constexpr UINT CF_HDROP = 15;
inline constexpr UINT CF_LOCALE = 16;

// FALSE (ERROR_ACCESS_DENIED) while another window has it open.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();

// Convenience for the controls: open, put or take the text, close.
bool PutClipboardText(HWND owner, const std::string& text);
bool TakeClipboardText(HWND owner, std::string& text);

// Forgets everything (tests, shutdown).
void ResetClipboard();

}  // namespace win
