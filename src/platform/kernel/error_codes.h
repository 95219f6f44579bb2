// Windows system error numbers and their translation from POSIX errno values.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

// The values are the numbers Windows itself uses, so they must not be renumbered.
inline constexpr DWORD ERROR_SUCCESS = 0;
// A second name for 0, the same value as ERROR_SUCCESS.
inline constexpr DWORD NO_ERROR = 0;
inline constexpr DWORD ERROR_INVALID_FUNCTION = 1;
// ENOENT maps here, while FindFirstFileA uses 3 for a missing folder and 2 for a folder without a
// match.
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_BAD_FORMAT = 11;
inline constexpr DWORD ERROR_INVALID_ACCESS = 12;
inline constexpr DWORD ERROR_INVALID_DATA = 13;
inline constexpr DWORD ERROR_OUTOFMEMORY = 14;
inline constexpr DWORD ERROR_INVALID_DRIVE = 15;
inline constexpr DWORD ERROR_NOT_SAME_DEVICE = 17;
// The normal end of a listing: FindNextFileA sets it when no entry is left.
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr DWORD ERROR_WRITE_PROTECT = 19;
inline constexpr DWORD ERROR_NOT_READY = 21;
// Number 23 is reported for a full system file table, next to 4 for the process's own.
inline constexpr DWORD ERROR_SYSTEM_FILE_TABLE_FULL = 23;
inline constexpr DWORD ERROR_SEEK = 25;
inline constexpr DWORD ERROR_WRITE_FAULT = 29;
inline constexpr DWORD ERROR_READ_FAULT = 30;
// The fallback of ErrorFromErrno for values outside its table.
inline constexpr DWORD ERROR_GEN_FAILURE = 31;
// Both EBUSY and ETXTBSY map here; ERROR_BUSY is the answer for EAGAIN.
inline constexpr DWORD ERROR_SHARING_VIOLATION = 32;
inline constexpr DWORD ERROR_LOCK_VIOLATION = 33;
inline constexpr DWORD ERROR_HANDLE_EOF = 38;
inline constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
inline constexpr DWORD ERROR_NOT_SUPPORTED = 50;
inline constexpr DWORD ERROR_FILE_EXISTS = 80;
inline constexpr DWORD ERROR_CANNOT_MAKE = 82;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_BROKEN_PIPE = 109;
// The number given for ENOSPC and EDQUOT, not ERROR_HANDLE_DISK_FULL.
inline constexpr DWORD ERROR_DISK_FULL = 112;
inline constexpr DWORD ERROR_CALL_NOT_IMPLEMENTED = 120;
// Stands for ERANGE, which POSIX calls such as getcwd use for a buffer that is too small.
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_INVALID_NAME = 123;
inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
inline constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
inline constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
inline constexpr DWORD ERROR_BAD_PATHNAME = 161;
inline constexpr DWORD ERROR_BUSY = 170;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_BAD_EXE_FORMAT = 193;
inline constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr DWORD ERROR_FILE_TOO_LARGE = 223;
inline constexpr DWORD ERROR_NO_DATA = 232;
inline constexpr DWORD ERROR_MORE_DATA = 234;
// The result of a wait that ran out of time, distinct from ERROR_TIMEOUT, to which ETIMEDOUT maps.
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD ERROR_DIRECTORY = 267;
inline constexpr DWORD ERROR_NOT_OWNER = 288;
// The answer for EINTR, a call interrupted by a signal.
inline constexpr DWORD ERROR_OPERATION_ABORTED = 995;
inline constexpr DWORD ERROR_NOACCESS = 998;
inline constexpr DWORD ERROR_BADKEY = 1010;
inline constexpr DWORD ERROR_IO_DEVICE = 1117;
inline constexpr DWORD ERROR_POSSIBLE_DEADLOCK = 1131;
inline constexpr DWORD ERROR_CLIPBOARD_NOT_OPEN = 1418;
inline constexpr DWORD ERROR_TIMEOUT = 1460;
inline constexpr DWORD ERROR_CANT_RESOLVE_FILENAME = 1921;

// COM-style results.
using HRESULT = LONG;
// Results of zero or more mean success; failures have the top bit set and so are negative as a
// LONG.
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
// The low 16 bits carry a system error number: 0x57 is 87, ERROR_INVALID_PARAMETER, and 0x8007
// marks a failure taken from the system errors.
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

// The system error number nearest in meaning to a POSIX errno value;
// 0 gives ERROR_SUCCESS and a value with no better match ERROR_GEN_FAILURE.
DWORD ErrorFromErrno(int errnoValue);

// SetLastError(ErrorFromErrno(errnoValue)); the platform calls use it on failure.
void SetLastErrorFromErrno(int errnoValue);

}  // namespace win
