/*
 * Builds temporary folder and file names on a POSIX file system. GetTempPathA reports the folder
 * that TempFolder finds, while GetTempFileNameA composes names with TempName and, when it has to
 * choose the number itself, tries one after another with TryCreate until a new file appears. No
 * list of used numbers is kept in memory: an existing file is what marks a number as taken.
 */
#include "platform/kernel/temp_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kernel/clock.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/files.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/native_path.h"

namespace win {
namespace {

constexpr DWORD kErrorBufferOverflow = 111;

std::string TempFolder() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && folder[0] != '\0' ? NativePath(folder) : "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

// Folder "/tmp", prefix "save" and number 26 give "/tmp/sav001A.tmp". An empty folder gets no
// slash, so the name stays relative instead of pointing at the root.
std::string TempName(const std::string& folder, LPCSTR prefix, UINT unique) {
    std::string name = folder;
    if (!name.empty() && name.back() != '/') name += '/';
    if (prefix != nullptr) name.append(prefix, strnlen(prefix, 3));
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", unique & 0xFFFF);
    return name + digits + ".tmp";
}

// Answers true when the file was created, false (errno set) on a failure
// other than an existing name.
bool TryCreate(const std::string& name, bool& exists) {
    // O_EXCL makes the check and the creation one step, so two processes trying the same name
    // cannot both succeed.
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    exists = fd < 0 && errno == EEXIST;
    if (fd < 0) return false;
    close(fd);
    return true;
}

}  // namespace

DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::string folder = TempFolder();
    // The extra one is the terminator: "/tmp/" needs 6 bytes, so a buffer of 5 is left untouched
    // and the answer is 6.
    if (lpBuffer == nullptr || folder.size() + 1 > nBufferLength) {
        return static_cast<DWORD>(folder.size() + 1);
    }
    return CopyToBuffer(folder, lpBuffer, nBufferLength);
}

UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique,
                      LPSTR lpTempFileName) {
    if (lpPathName == nullptr || lpTempFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string folder = NativePath(lpPathName);
    // The number takes four digits whatever its value, so measuring with 0 covers every name
    // formed below.
    if (TempName(folder, lpPrefixString, 0).size() + 1 > MAX_PATH) {
        SetLastError(kErrorBufferOverflow);
        return 0;
    }
    if (uUnique != 0) {
        uUnique &= 0xFFFF;
        CopyToBuffer(TempName(folder, lpPrefixString, uUnique), lpTempFileName, MAX_PATH);
        return uUnique;
    }
    UINT start = (GetTickCount() ^ static_cast<UINT>(getpid())) & 0xFFFF;
    for (UINT step = 0; step < 0xFFFF; ++step) {
        // Maps onto 1..0xFFFF because 0 means failure to the caller. A start of 0xFFFF gives 1 at
        // step 0, and the 0xFFFF steps visit each number once.
        UINT unique = (start + step) % 0xFFFF + 1;
        std::string name = TempName(folder, lpPrefixString, unique);
        bool exists = false;
        if (TryCreate(name, exists)) {
            CopyToBuffer(name, lpTempFileName, MAX_PATH);
            return unique;
        }
        // Only a taken name is worth another try; a missing folder, say, would fail for every
        // number.
        if (!exists) {
            SetLastError(ErrorForPath(name, errno));
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

}  // namespace win
