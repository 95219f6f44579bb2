/*
 * Presents the running program as the only module there is, with its path and arguments read from
 * /proc/self. GetModuleHandleA and LoadLibraryA answer the address of one static object, which
 * GetModuleFileNameA and FreeLibrary recognise by comparing pointers. Nothing is ever loaded, so
 * other names fail and no function can be looked up.
 */
#include "platform/kernel/module.h"

#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kernel/command_line.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

HINSTANCE__ program_module;

std::vector<std::string> ProgramArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        // Each argument ends in a NUL, so the last one leaves no empty extra behind, while an
        // empty argument in the middle is kept. Text without a final NUL still counts as an
        // argument.
        if (end == std::string::npos) end = all.size();
        arguments.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

}  // namespace

HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
    if (lpModuleName == nullptr) return &program_module;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    if (hModule != nullptr && hModule != &program_module) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    char path[PATH_MAX];
    // readlink writes no terminator and cuts off silently, so length is the only measure of the
    // text.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length < 0) {
        SetLastErrorFromErrno(errno);
        return 0;
    }
    if (lpFilename == nullptr || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    DWORD copied = std::min(static_cast<DWORD>(length), nSize - 1);
    std::memcpy(lpFilename, path, copied);
    lpFilename[copied] = '\0';
    // A cut path answers nSize, terminator counted: "/opt/game" with nSize 5 stores "/opt" and
    // answers 5. A complete one always answers less than nSize.
    if (copied < static_cast<DWORD>(length)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    return copied;
}

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
    char own[4096];
    DWORD length = GetModuleFileNameA(nullptr, own, sizeof own);
    // A length equal to the buffer size means the path was cut, and a cut path must not be
    // compared.
    if (lpLibFileName != nullptr && length > 0 && length < sizeof own) {
        std::string path = own;
        std::string name = path.substr(path.rfind('/') + 1);
        // Accepts the full path or the bare file name, matched exactly, upper and lower case
        // included.
        if (path == lpLibFileName || name == lpLibFileName) return &program_module;
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

BOOL FreeLibrary(HMODULE hLibModule) {
    if (hLibModule == &program_module) return TRUE;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
}

FARPROC GetProcAddress(HMODULE, LPCSTR) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

LPSTR GetCommandLineA() {
    // Built on the first call and never freed, so the pointer stays valid for the life of the
    // process. All callers share this one writable text.
    static std::string* line = new std::string(JoinCommandLine(ProgramArguments()));
    return line->data();
}

}  // namespace win
