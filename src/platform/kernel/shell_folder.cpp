/*
 * Works out where a Windows special folder lives on this system. SpecialFolderPath takes the path
 * from the environment, from user-dirs.dirs or from the place of the profile file, without
 * checking that the folder exists. The two SHGet calls build on it: they check or make the folder,
 * then copy the path to the caller's buffer.
 */
#include "platform/kernel/shell_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/kernel/files.h"
#include "platform/kernel/profile.h"

namespace win {
namespace {

std::string Home() {
    // An empty HOME counts as unset. The password database comes next, and the root folder is the
    // last resort.
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

// An XDG base folder: the variable when it holds an absolute path, else home + fallback.
std::string BaseFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') return value;
    return Home() + "/" + fallback;
}

std::string Unquoted(std::string value) {
    // The quotes must go first, or $HOME would not be at the start. With HOME=/home/u,
    // "$HOME/Desktop" becomes /home/u/Desktop.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
    return value;
}

// A user folder from user-dirs.dirs ("XDG_DESKTOP_DIR="$HOME/Desktop""), or home + fallback.
std::string UserFolder(const char* name, const char* fallback) {
    std::ifstream in(BaseFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    // The equals sign in the prefix keeps a longer variable name from matching, and a line that
    // starts with # is passed over. If the file cannot be opened the loop does not run and the
    // fallback is used.
    std::string line, prefix = std::string(name) + "=";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::string value = Unquoted(line.substr(prefix.size()));
        // An entry that is not an absolute path is ignored, and the search goes on with the lines
        // after it.
        if (!value.empty() && value[0] == '/') return value;
    }
    return Home() + "/" + fallback;
}

std::string ConfigFolder() {
    std::string ini = ProfileFilePath(nullptr);
    return ini.substr(0, ini.rfind('/'));
}

bool MakeFolders(const std::string& path) {
    // For /a/b/c this tries /a and /a/b. Failures are ignored here because parents often exist
    // already; the last mkdir shows whether the path could be made.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        // EEXIST is also the answer when a plain file has that name, so the type is checked.
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return false;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string SpecialFolderPath(int csidl) {
    // The create flag is masked off, so a folder number matches its case with or without it.
    switch (csidl & ~CSIDL_FLAG_CREATE) {
        case CSIDL_APPDATA:
        case CSIDL_COMMON_APPDATA:
            return BaseFolder("XDG_CONFIG_HOME", ".config");
        case CSIDL_LOCAL_APPDATA:
        case CSIDL_PROGRAM_FILES:
            return BaseFolder("XDG_DATA_HOME", ".local/share");
        case CSIDL_INTERNET_CACHE:
            return BaseFolder("XDG_CACHE_HOME", ".cache");
        case CSIDL_PERSONAL:
            return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
        case CSIDL_DESKTOP:
        case CSIDL_DESKTOPDIRECTORY:
            return UserFolder("XDG_DESKTOP_DIR", "Desktop");
        case CSIDL_MYPICTURES:
            return UserFolder("XDG_PICTURES_DIR", "Pictures");
        case CSIDL_PROFILE:
            return Home();
        case CSIDL_WINDOWS:
        case CSIDL_SYSTEM:
            return ConfigFolder();
        default:
            return "";
    }
}

BOOL SHGetSpecialFolderPathA(HWND, LPSTR lpszPath, int csidl, BOOL fCreate) {
    return SHGetFolderPathA(nullptr, csidl | (fCreate ? CSIDL_FLAG_CREATE : 0), nullptr, 0,
                            lpszPath) == S_OK
               ? TRUE
               : FALSE;
}

HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR pszPath) {
    if (pszPath == nullptr) return E_INVALIDARG;
    // Every failure after this point leaves the caller with an empty string instead of old buffer
    // contents.
    pszPath[0] = '\0';
    std::string path = SpecialFolderPath(csidl);
    if (path.empty()) return E_INVALIDARG;
    // The terminating zero needs a byte too, so the longest path accepted has MAX_PATH - 1
    // characters.
    if (path.size() >= MAX_PATH) return E_FAIL;
    bool present = (csidl & CSIDL_FLAG_CREATE) ? MakeFolders(path) : IsFolder(path);
    if (!present) return E_FAIL;
    std::memcpy(pszPath, path.c_str(), path.size() + 1);
    return S_OK;
}

}  // namespace win
