// Profile (initialisation file) strings.
//
// The system's own file, WIN.INI, is $XDG_CONFIG_HOME/piecewrangler/win.ini
// (~/.config/piecewrangler/win.ini when XDG_CONFIG_HOME is unset or empty).
// A private file named without a folder lives in that same folder, as such
// files live in the Windows folder; any other name is a native path.
// Sections and keys ignore case; values lose surrounding blanks and one pair
// of matching quotes. Writes replace the whole file atomically.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

namespace win {

// With a section and a key: the value, or the default without its trailing
// blanks, cut to nSize - 1 characters; answers the characters copied. With a
// null key: every key of the section; with a null section: every section
// name; each name is terminated and the list ends with an extra zero (cut
// lists answer nSize - 2).
DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                               LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName);
DWORD GetProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                        LPSTR lpReturnedString, DWORD nSize);

// The leading decimal number of the value (0 when it is negative), or the
// default when the key is absent.
UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
UINT GetProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault);

// Sets a key; a null value deletes the key, a null key the whole section.
// Texts containing line breaks are refused (they would forge other entries).
BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString,
                                LPCSTR lpFileName);
BOOL WriteProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString);

// The native path of a profile file name as the calls above resolve it;
// null names WIN.INI.
std::string ProfileFilePath(LPCSTR lpFileName);

}  // namespace win
