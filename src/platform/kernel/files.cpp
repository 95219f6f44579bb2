/*
 * Carries out Windows-style file calls with POSIX ones. The calls that take a name first pass it
 * through NativePath, then make the system call and turn a failing errno into the thread's last
 * error; _access and _chsize report through errno instead. OpenFile hands out the bare descriptor
 * as the handle, which _lread, _lwrite, _llseek, _lclose and _chsize then use directly, so no
 * table of open files exists here. The read-only attribute is the absence of all three write bits,
 * and opening, deleting and _access test it themselves because the system's own permission checks
 * would not always refuse.
 */
#include "platform/kernel/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/native_path.h"

namespace win {
namespace {

// Reports one failure in both places a caller may look. nErrCode is a WORD, so it keeps only the
// low 16 bits of the code.
void FailOpen(OFSTRUCT* info, DWORD error) {
    SetLastError(error);
    if (info != nullptr) info->nErrCode = static_cast<WORD>(error);
}

// Must run before the open is tried: it clears nErrCode, and would wipe out the code that FailOpen
// stores on failure.
void RecordPath(OFSTRUCT* info, const std::string& path) {
    if (info == nullptr) return;
    info->cBytes = static_cast<BYTE>(sizeof(OFSTRUCT));
    info->fFixedDisk = 1;
    info->nErrCode = 0;
    CopyToBuffer(path, info->szPathName, OFS_MAXPATHNAME);
}

// OF_CREATE wins over the access bits: a created file is open for reading and writing even when
// the style also says OF_WRITE. Without it the low two bits decide, and anything but 1 or 2 opens
// for reading.
int AccessFlags(UINT style) {
    if (style & OF_CREATE) return O_RDWR | O_CREAT | O_TRUNC;
    switch (style & 0x3) {
        case OF_WRITE:
            return O_WRONLY;
        case OF_READWRITE:
            return O_RDWR;
        default:
            return O_RDONLY;
    }
}

// Handle 0 means "closed" to the game, so a descriptor 0 (standard input
// closed) is moved out of the way.
int AvoidDescriptorZero(int fd) {
    if (fd != 0) return fd;
    // Asks for the lowest free descriptor from 1 up. If that fails, moved is -1 and its errno is
    // put back after close, which may change it, since the caller builds its error from errno.
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, 1);
    int error = errno;
    close(fd);
    errno = error;
    return moved;
}

// Needed because open(2) with O_RDONLY succeeds on a folder, which would otherwise come back as a
// file handle.
bool IsDirectory(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// The read-only attribute (no write permission for anybody) stops writers,
// the superuser included, as it does on Windows.
bool HasReadOnlyAttribute(const std::string& path) {
    struct stat info {};
    // Mode 0444 counts as read-only, 0644 does not. A path that cannot be read answers false, so a
    // missing file can still be created and other errors are left to the call that follows.
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The status of the file at path; false, with the system error as the last
// error, when it cannot be read.
bool StatOrFail(const std::string& path, struct stat& info) {
    if (stat(path.c_str(), &info) == 0) return true;
    SetLastErrorFromErrno(errno);
    return false;
}

bool OpensForWriting(UINT style) {
    return (style & OF_CREATE) != 0 || (style & 0x3) != OF_READ;
}

HFILE OpenDescriptor(const std::string& path, UINT style, OFSTRUCT* info) {
    // Tested before open, because O_TRUNC would already have emptied the file by the time a later
    // test refused it.
    if (OpensForWriting(style) && HasReadOnlyAttribute(path)) {
        FailOpen(info, ERROR_ACCESS_DENIED);
        return HFILE_ERROR;
    }
    // 0666 is reduced by the process's umask. O_CLOEXEC keeps the descriptor from leaking into
    // programs started with exec.
    int fd = AvoidDescriptorZero(open(path.c_str(), AccessFlags(style) | O_CLOEXEC, 0666));
    if (fd < 0) {
        FailOpen(info, ErrorForPath(path, errno));
        return HFILE_ERROR;
    }
    if (IsDirectory(fd)) {
        close(fd);
        FailOpen(info, ERROR_ACCESS_DENIED);
        return HFILE_ERROR;
    }
    return fd;
}

}  // namespace

HFILE OpenFile(LPCSTR lpFileName, OFSTRUCT* lpReOpenBuff, UINT uStyle) {
    if (lpFileName == nullptr) {
        FailOpen(lpReOpenBuff, ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    std::string path = NativePath(lpFileName);
    RecordPath(lpReOpenBuff, path);
    if (uStyle & OF_DELETE) {
        // The 1 answered for a deletion only means success; it is no open handle and must not be
        // passed to _lclose.
        if (DeleteFileA(path.c_str())) return 1;
        FailOpen(lpReOpenBuff, GetLastError());
        return HFILE_ERROR;
    }
    HFILE file = OpenDescriptor(path, uStyle, lpReOpenBuff);
    // The existence test is a real open with the requested access, so a file that exists but
    // cannot be opened that way fails. The descriptor is closed again, and the 1 is a plain
    // success mark here too.
    if (file != HFILE_ERROR && (uStyle & OF_EXIST)) {
        close(file);
        return 1;
    }
    return file;
}

HFILE _lclose(HFILE hFile) {
    // Handle 0 is refused along with negative ones, as OpenFile never gives it out. close is not
    // reached then, so errno holds nothing of use and the error is chosen by the same test.
    if (hFile <= 0 || close(hFile) != 0) {
        SetLastError(hFile <= 0 ? ERROR_INVALID_HANDLE : ErrorFromErrno(errno));
        return HFILE_ERROR;
    }
    return 0;
}

UINT _lread(HFILE hFile, LPVOID lpBuffer, UINT uBytes) {
    auto* out = static_cast<char*>(lpBuffer);
    UINT done = 0;
    // read may deliver less than asked, so the loop goes on until the buffer is full or the file
    // ends; a count below uBytes means the end was reached. An error answers HFILE_ERROR even
    // after some bytes have arrived.
    while (done < uBytes) {
        ssize_t got = read(hFile, out + done, uBytes - done);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            SetLastErrorFromErrno(errno);
            return static_cast<UINT>(HFILE_ERROR);
        }
        done += static_cast<UINT>(got);
    }
    return done;
}

UINT _lwrite(HFILE hFile, LPCSTR lpBuffer, UINT uBytes) {
    UINT done = 0;
    while (done < uBytes) {
        ssize_t put = write(hFile, lpBuffer + done, uBytes - done);
        if (put < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            SetLastErrorFromErrno(errno);
            // Unlike _lread, a failure after a partial write answers the bytes already written: if
            // 4096 of 10000 went out before the disk filled up, the answer is 4096 and the last
            // error tells why.
            return done > 0 ? done : static_cast<UINT>(HFILE_ERROR);
        }
        done += static_cast<UINT>(put);
    }
    return done;
}

LONG _llseek(HFILE hFile, LONG lOffset, int iOrigin) {
    // Indexed by the origin, so the order must follow FILE_BEGIN 0, FILE_CURRENT 1 and FILE_END 2.
    // The range test below keeps the index within the table.
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (iOrigin < FILE_BEGIN || iOrigin > FILE_END) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    off_t position = lseek(hFile, lOffset, kWhence[iOrigin]);
    if (position < 0) {
        SetLastErrorFromErrno(errno);
        return HFILE_ERROR;
    }
    // The largest position a signed 32-bit LONG can hold; one byte more would come out negative
    // and look like a failure.
    if (position > 0x7FFFFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    return static_cast<LONG>(position);
}

BOOL DeleteFileA(LPCSTR lpFileName) {
    std::string path = NativePath(lpFileName);
    struct stat info {};
    // lstat looks at the link itself, so a link to a folder can be deleted while a folder cannot.
    // The attribute test is needed because unlink asks for write permission on the containing
    // folder, not on the file.
    if ((lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) || HasReadOnlyAttribute(path)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (unlink(path.c_str()) != 0) {
        SetLastError(ErrorForPath(path, errno));
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName) {
    std::string from = NativePath(lpExistingFileName);
    std::string to = NativePath(lpNewFileName);
    // Unlike rename(2), the Windows call never replaces an existing file.
    if (access(to.c_str(), F_OK) == 0) {
        // access succeeded, so errno says nothing here and the code is derived from EEXIST
        // directly.
        SetLastError(ErrorFromErrno(EEXIST));
        return FALSE;
    }
    if (rename(from.c_str(), to.c_str()) != 0) {
        SetLastErrorFromErrno(errno);
        return FALSE;
    }
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR lpPathName, LPVOID) {
    std::string path = NativePath(lpPathName);
    if (mkdir(path.c_str(), 0777) != 0) {
        // An existing name gets its own code, which callers can tell from a real failure. Only the
        // last part of the path is created; a missing parent makes mkdir fail.
        SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : ErrorForPath(path, errno));
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR lpPathName) {
    if (rmdir(NativePath(lpPathName).c_str()) != 0) {
        SetLastErrorFromErrno(errno);
        return FALSE;
    }
    return TRUE;
}

namespace {

// Expects the result of stat, so a link is described by its target. A folder answers DIRECTORY
// alone, whatever its write bits; a file of mode 0444 answers ARCHIVE and READONLY, 0x21.
DWORD AttributesOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        attributes |= FILE_ATTRIBUTE_READONLY;
    }
    return attributes;
}

// Uses lstat because stat follows links and would never show one. The answer is combined with
// AttributesOf by OR, so 0 adds nothing.
DWORD LinkAttribute(const std::string& path) {
    struct stat link {};
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) ? FILE_ATTRIBUTE_REPARSE_POINT
                                                                    : 0;
}

FILETIME FileTimeOf(const struct timespec& time) {
    // 100-ns intervals since 1601-01-01.
    constexpr std::uint64_t kEpochDifference = 116444736000000000ULL;
    // Seconds become 10,000,000 units each and nanoseconds are divided by 100, so one second after
    // the start of 1970 gives 116444736010000000. Times before 1970 work too: the negative seconds
    // wrap as unsigned, and adding the difference wraps them back.
    std::uint64_t value = static_cast<std::uint64_t>(time.tv_sec) * 10000000ULL +
                          static_cast<std::uint64_t>(time.tv_nsec) / 100 + kEpochDifference;
    return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

}  // namespace

DWORD GetFileAttributesA(LPCSTR lpFileName) {
    std::string path = NativePath(lpFileName);
    struct stat info {};
    if (!StatOrFail(path, info)) return INVALID_FILE_ATTRIBUTES;
    return AttributesOf(info) | LinkAttribute(path);
}

BOOL GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId,
                          LPVOID lpFileInformation) {
    if (fInfoLevelId != GetFileExInfoStandard || lpFileInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string path = NativePath(lpFileName);
    struct stat info {};
    if (!StatOrFail(path, info)) return FALSE;
    auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(lpFileInformation);
    data->dwFileAttributes = AttributesOf(info) | LinkAttribute(path);
    // st_ctim is the time of the last status change, so a chmod moves this value as well.
    data->ftCreationTime = FileTimeOf(info.st_ctim);
    data->ftLastAccessTime = FileTimeOf(info.st_atim);
    data->ftLastWriteTime = FileTimeOf(info.st_mtim);
    // Folders report size 0. The size is split into 32-bit halves: 5 GiB is 0x140000000, giving
    // high 1 and low 0x40000000.
    auto size = static_cast<std::uint64_t>(S_ISDIR(info.st_mode) ? 0 : info.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    return TRUE;
}

BOOL SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
    std::string path = NativePath(lpFileName);
    struct stat info {};
    if (!StatOrFail(path, info)) return FALSE;
    // Drops the file type bits and keeps the permissions with the set-id and sticky bits, so that
    // chmod changes nothing but write access.
    mode_t mode = info.st_mode & 07777;
    if (dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
        // Group and others do not get their write bits back: 0664 made read-only is 0444, and
        // clearing the attribute gives 0644.
        mode |= S_IWUSR;
    }
    if (chmod(path.c_str(), mode) != 0) {
        SetLastErrorFromErrno(errno);
        return FALSE;
    }
    return TRUE;
}

int _access(const char* path, int mode) {
    std::string native = NativePath(path);
    int wanted = F_OK;
    if (mode & 2) wanted |= W_OK;
    if (mode & 4) wanted |= R_OK;
    if (access(native.c_str(), wanted) != 0) return -1;
    // access grants the superuser writing even on mode 0444, so the attribute is tested
    // separately. errno is set by hand because no system call has failed.
    if ((mode & 2) && HasReadOnlyAttribute(native)) {
        errno = EACCES;
        return -1;
    }
    return 0;
}

int _chsize(HFILE fd, long size) {
    if (size < 0) {
        errno = EINVAL;
        return -1;
    }
    // Extending fills the new part with zero bytes. The file position does not move, even when it
    // now lies past the end.
    return ftruncate(fd, static_cast<off_t>(size)) == 0 ? 0 : -1;
}

std::string CanonicalPath(LPCSTR path) {
    if (path == nullptr || *path == '\0') return "";
    // realpath needs room for PATH_MAX bytes when the caller supplies the buffer.
    char resolved[PATH_MAX];
    return realpath(NativePath(path).c_str(), resolved) != nullptr ? resolved : "";
}

}  // namespace win
