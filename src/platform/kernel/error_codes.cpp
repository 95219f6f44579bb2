/*
 * Translates POSIX errno values into Windows error numbers by scanning a fixed table, and can
 * store the result as the last error.
 */
#include "platform/kernel/error_codes.h"

#include <cerrno>

#include "platform/kernel/last_error.h"

namespace win {

namespace {

struct ErrnoMapping {
    int errnoValue;
    DWORD systemError;
};

// Several errno values share one Windows number (EACCES, EPERM and EISDIR all mean access denied),
// so the mapping cannot be reversed. Each errno should be listed once, because the scan stops at
// the first hit.
constexpr ErrnoMapping kErrnoMappings[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {ELOOP, ERROR_CANT_RESOLVE_FILENAME},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_SYSTEM_FILE_TABLE_FULL},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EISDIR, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_WRITE_PROTECT},
    {ETXTBSY, ERROR_SHARING_VIOLATION},
    {EBUSY, ERROR_SHARING_VIOLATION},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_FULL},
    {EFBIG, ERROR_FILE_TOO_LARGE},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EEXIST, ERROR_FILE_EXISTS},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {EXDEV, ERROR_NOT_SAME_DEVICE},
    {ENODEV, ERROR_INVALID_DRIVE},
    {ENXIO, ERROR_INVALID_DRIVE},
    {EIO, ERROR_IO_DEVICE},
    {ESPIPE, ERROR_SEEK},
    {EPIPE, ERROR_BROKEN_PIPE},
    {EAGAIN, ERROR_BUSY},
    {EDEADLK, ERROR_POSSIBLE_DEADLOCK},
    {ETIMEDOUT, ERROR_TIMEOUT},
    {EINTR, ERROR_OPERATION_ABORTED},
    {ENOEXEC, ERROR_BAD_EXE_FORMAT},
    {EFAULT, ERROR_NOACCESS},
    {ENOSYS, ERROR_CALL_NOT_IMPLEMENTED},
    {EOPNOTSUPP, ERROR_NOT_SUPPORTED},
    {ERANGE, ERROR_INSUFFICIENT_BUFFER},
};

}  // namespace

DWORD ErrorFromErrno(int errnoValue) {
    // Zero is not in the table and would otherwise come out as a general failure.
    if (errnoValue == 0) return ERROR_SUCCESS;
    for (const ErrnoMapping& mapping : kErrnoMappings) {
        if (mapping.errnoValue == errnoValue) return mapping.systemError;
    }
    return ERROR_GEN_FAILURE;
}

// Takes the errno value as an argument, so a caller can save it before cleanup calls change it.
void SetLastErrorFromErrno(int errnoValue) {
    SetLastError(ErrorFromErrno(errnoValue));
}

}  // namespace win
