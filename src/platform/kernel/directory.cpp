/*
 * Lists folders through the Windows find calls on top of POSIX directory streams. FindFirstFileA
 * splits the search text into folder and pattern, opens the folder and registers the search once a
 * first entry matches; FindNextFileA continues the same stream through NextMatch, and FindClose
 * ends it. The set of live searches, guarded by a mutex, decides which handles are accepted.
 * Failures leave their reason in the last error.
 */
#include "platform/kernel/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/native_path.h"

namespace win {
namespace {

// Derives from HANDLE__ so that its address can serve as the HANDLE. It owns the open stream but
// has no destructor for it, so closedir must come before delete.
struct FindSearch : HANDLE__ {
    DIR* folder = nullptr;
    std::string pattern;
};

// Live searches, so that a stale or foreign handle is refused, not followed.
std::mutex searches_mutex;
std::set<HANDLE> live_searches;

// The lock covers only the lookup, not the use of the answered search.
FindSearch* LiveSearch(HANDLE handle) {
    std::lock_guard<std::mutex> lock(searches_mutex);
    return live_searches.count(handle) != 0 ? static_cast<FindSearch*>(handle) : nullptr;
}

bool SameLetter(char a, char b) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char casts.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// What is left of a pattern once the name is used up may still match its end:
// only stars, or one dot followed by stars ("x*.*" matches "xyz").
bool MatchesEndOfName(const char* rest) {
    while (*rest == '*')
        ++rest;
    if (*rest == '.') ++rest;
    while (*rest == '*')
        ++rest;
    return *rest == '\0';
}

// Matches without recursion by remembering the latest star. On a mismatch that star takes one more
// character and matching resumes behind it: for "a*c" and "abcc" it grows over "b", then over
// "bc", and the last "c" matches. Earlier stars need no retry, as the latest can absorb whatever
// they would.
bool MatchesWildcards(const char* name, const char* pattern) {
    const char* star = nullptr;
    const char* retry = name;
    while (*name != '\0') {
        if (*pattern == '?' ||
            (*pattern != '*' && *pattern != '\0' && SameLetter(*pattern, *name))) {
            ++name;
            ++pattern;
        } else if (*pattern == '*') {
            star = pattern++;
            retry = name;
        } else if (star != nullptr) {
            pattern = star + 1;
            name = ++retry;
        } else {
            return false;
        }
    }
    return MatchesEndOfName(pattern);
}

void FillEntry(DIR* folder, const dirent& entry, WIN32_FIND_DATAA& data) {
    // Zeroing first terminates the copied name and leaves the file times at 0.
    std::memset(&data, 0, sizeof data);
    std::strncpy(data.cFileName, entry.d_name, MAX_PATH - 1);
    struct stat info {};
    int folder_fd = dirfd(folder);
    // Follows a symbolic link to describe its target; a dangling link fails there and is described
    // by itself.
    if (fstatat(folder_fd, entry.d_name, &info, 0) != 0 &&
        fstatat(folder_fd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
        return;
    }
    data.dwFileAttributes =
        S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    // Read-only means that nobody has write permission, whoever runs the program.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        data.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    }
    struct stat link {};
    if (fstatat(folder_fd, entry.d_name, &link, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(link.st_mode)) {
        data.dwFileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    }
    auto size = static_cast<std::uint64_t>(S_ISDIR(info.st_mode) ? 0 : info.st_size);
    // The size is split into two 32-bit halves: 5 GiB gives high 1 and low 0x40000000.
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
}

bool NextMatch(FindSearch& search, WIN32_FIND_DATAA& data) {
    while (const dirent* entry = readdir(search.folder)) {
        // A name that does not fit cFileName with its terminator is passed over, not cut short.
        if (std::strlen(entry->d_name) >= MAX_PATH) continue;
        if (!MatchesFilePattern(entry->d_name, search.pattern.c_str())) continue;
        FillEntry(search.folder, *entry, data);
        return true;
    }
    return false;
}

}  // namespace

bool MatchesFilePattern(LPCSTR name, LPCSTR pattern) {
    if (name == nullptr || pattern == nullptr) return false;
    std::string wanted = pattern;
    if (wanted == "*.*" || wanted == "*") return true;
    // A trailing dot asks for names without an extension.
    if (wanted.size() > 1 && wanted.back() == '.' && wanted != "..") {
        // "*." becomes "*" once names with a dot are refused, so it takes "README" but not
        // "a.txt". This also leaves out "." and "..".
        if (std::strchr(name, '.') != nullptr) return false;
        while (!wanted.empty() && wanted.back() == '.')
            wanted.pop_back();
    }
    return MatchesWildcards(name, wanted.c_str());
}

HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
    if (lpFileName == nullptr || lpFindFileData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string search_text = NativePath(lpFileName);
    std::size_t slash = search_text.find_last_of('/');
    // The slash stays with the folder, so "/x*" searches "/" and not an empty path. Text without a
    // slash searches the current folder.
    std::string folder = slash == std::string::npos ? "." : search_text.substr(0, slash + 1);
    auto* search = new FindSearch;
    search->pattern = slash == std::string::npos ? search_text : search_text.substr(slash + 1);
    search->folder = opendir(folder.c_str());
    if (search->folder == nullptr) {
        // Saved first, since later calls may change errno.
        int error = errno;
        delete search;
        // A missing folder answers path not found, where ErrorFromErrno would turn ENOENT into
        // file not found.
        SetLastError(error == ENOENT || error == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                         : ErrorFromErrno(error));
        return INVALID_HANDLE_VALUE;
    }
    if (!NextMatch(*search, *lpFindFileData)) {
        closedir(search->folder);
        delete search;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // Registered only after a match, so the failure paths above can free the search without
    // touching the set.
    std::lock_guard<std::mutex> lock(searches_mutex);
    live_searches.insert(search);
    return search;
}

BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
    FindSearch* search = LiveSearch(hFindFile);
    if (search == nullptr || lpFindFileData == nullptr) {
        SetLastError(search == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!NextMatch(*search, *lpFindFileData)) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

BOOL FindClose(HANDLE hFindFile) {
    FindSearch* search = nullptr;
    {
        std::lock_guard<std::mutex> lock(searches_mutex);
        // Erasing under the lock lets only one of two closing calls get the search and free it.
        if (live_searches.erase(hFindFile) != 0) search = static_cast<FindSearch*>(hFindFile);
    }
    if (search == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    closedir(search->folder);
    delete search;
    return TRUE;
}

}  // namespace win
