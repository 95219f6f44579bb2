// File services: the historical handle-based file calls (OpenFile, _lread,
// _lwrite, _llseek, _lclose), deletion, renaming and attributes, plus the two
// C-runtime calls the streams rely on (_access, _chsize). Paths are native;
// a backslash in a path is taken as a folder separator too.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr DWORD MAX_PATH = 260;

using HFILE = int;
inline constexpr HFILE HFILE_ERROR = -1;

// OpenFile styles.
inline constexpr UINT OF_READ = 0x0000;
inline constexpr UINT OF_WRITE = 0x0001;
inline constexpr UINT OF_READWRITE = 0x0002;
inline constexpr UINT OF_SHARE_COMPAT = 0x0000;
inline constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
inline constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
inline constexpr UINT OF_SHARE_DENY_READ = 0x0030;
inline constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
inline constexpr UINT OF_DELETE = 0x0200;
inline constexpr UINT OF_CREATE = 0x1000;
inline constexpr UINT OF_EXIST = 0x4000;

inline constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;  // the system error of a failed open
    WORD Reserved1;
    WORD Reserved2;
    CHAR szPathName[OFS_MAXPATHNAME];
};

// _llseek origins.
inline constexpr int FILE_BEGIN = 0;
inline constexpr int FILE_CURRENT = 1;
inline constexpr int FILE_END = 2;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x0001;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x0002;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x0004;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x0010;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x0020;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x0080;
// A symbolic link, as Windows marks its links; the other attributes are those
// of the link's target (DIRECTORY for a link to a folder).
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x0400;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard = 0 };

// Opens (OF_READ/OF_WRITE/OF_READWRITE), creates or empties (OF_CREATE),
// tests (OF_EXIST) or deletes (OF_DELETE) a file. Sharing flags are accepted
// and ignored. Answers the handle, always above 0, or HFILE_ERROR with the
// system error in nErrCode and in the last error.
HFILE OpenFile(LPCSTR lpFileName, OFSTRUCT* lpReOpenBuff, UINT uStyle);
HFILE _lclose(HFILE hFile);
// Both answer the bytes transferred, or HFILE_ERROR (as UINT) on failure.
UINT _lread(HFILE hFile, LPVOID lpBuffer, UINT uBytes);
UINT _lwrite(HFILE hFile, LPCSTR lpBuffer, UINT uBytes);
// Answers the new position, or HFILE_ERROR.
LONG _llseek(HFILE hFile, LONG lOffset, int iOrigin);

BOOL DeleteFileA(LPCSTR lpFileName);
BOOL MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName);
BOOL CreateDirectoryA(LPCSTR lpPathName, LPVOID lpSecurityAttributes);
BOOL RemoveDirectoryA(LPCSTR lpPathName);
DWORD GetFileAttributesA(LPCSTR lpFileName);
BOOL GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId,
                          LPVOID lpFileInformation);
// Only FILE_ATTRIBUTE_READONLY has an effect: it removes every write permission,
// its absence restores the owner's.
BOOL SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes);

// C runtime: mode 0 exists, 2 writable, 4 readable, 6 both; 0 when granted,
// -1 with errno otherwise.
int _access(const char* path, int mode);
// C runtime: truncates or extends the open file; 0, or -1 with errno.
int _chsize(HFILE fd, long size);

// Not a Windows call: the one name of an existing file or folder, with every
// symbolic link, "." and ".." resolved, so that two spellings of one folder
// can be told to be the same; "" when the path does not exist.
std::string CanonicalPath(LPCSTR path);

}  // namespace win
