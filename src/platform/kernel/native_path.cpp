/*
 * Translates Windows-style paths, chooses the Windows error for a failed path call and fills
 * caller buffers; the helpers keep no state.
 */
#include "platform/kernel/native_path.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "platform/kernel/error_codes.h"

namespace win {

std::string NativePath(LPCSTR path) {
    std::string native = path != nullptr ? path : "";
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

DWORD ErrorForPath(const std::string& path, int error) {
    if (error != ENOENT) return ErrorFromErrno(error);
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return ERROR_FILE_NOT_FOUND;
    // Looks up only what precedes the last slash: for a/b/c.txt that is a/b. A bare name or one
    // right under the root was answered above, having no folder to check.
    struct stat info {};
    bool folder_exists = stat(path.substr(0, slash).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    return folder_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

DWORD CopyToBuffer(const std::string& text, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0) return 0;
    DWORD count = static_cast<DWORD>(std::min<std::size_t>(text.size(), size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

}  // namespace win
