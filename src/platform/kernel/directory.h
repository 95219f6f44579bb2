// Folder listing: FindFirstFileA / FindNextFileA / FindClose.
//
// The search text is a folder and a pattern ("/tmp/sfx*.", "data\*.*"). Pattern
// matching follows the Windows rules, ignoring case: "*" is any run of
// characters, "?" one character, "*.*" every name, a "." followed only by
// "*"s may also match the end of a name without extension, and a pattern
// ending in "." matches only names without an extension. "." and ".." are
// listed like on Windows.
#pragma once

#include "platform/kernel/files.h"
#include "platform/kernel/win_types.h"

namespace win {

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

// Answers a search handle and the first matching entry, or
// INVALID_HANDLE_VALUE (last error 2 when nothing matches, 3 when the folder
// does not exist).
HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData);
// FALSE with last error 18 when no entry is left.
BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData);
BOOL FindClose(HANDLE hFindFile);

// The pattern rule above, exposed for the callers that filter names themselves.
bool MatchesFilePattern(LPCSTR name, LPCSTR pattern);

}  // namespace win
