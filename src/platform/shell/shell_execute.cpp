/*
 * Hands a document or address to an external opener process. ShellExecuteA sorts the target into
 * address or existing path and passes it to StartOpener, which spawns the program and leaves a
 * detached thread to wait for its exit. Success therefore means that the opener started, not that
 * it managed to show the target.
 */
#include "platform/shell/shell_execute.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/kernel/last_error.h"

extern char** environ;

namespace win {
namespace {

// Any value above 32 would do, since callers compare against that limit.
constexpr std::intptr_t kStarted = 42;

HINSTANCE Answer(std::intptr_t code) {
    return reinterpret_cast<HINSTANCE>(code);
}

std::string OpenerProgram() {
    const char* opener = std::getenv("PW_OPENER");
    return opener != nullptr && *opener != '\0' ? opener : "xdg-open";
}

// An exited child stays in the process table until someone waits for it; waiting on a separate
// thread keeps the caller from blocking while the opener runs.
void CollectInBackground(pid_t pid) {
    try {
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the opener stays a zombie until we exit: harmless.
    }
}

// Accepts whatever stat can reach, so a folder can be opened too.
bool IsExistingFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

bool IsAddress(const std::string& target) {
    size_t colon = target.find(':');
    // In "C:\x" the colon is at index 1, so it counts as a path; in "mailto:a" it is at 6. The
    // limit also guarantees that target[0] exists.
    if (colon == std::string::npos || colon < 2) return false;
    if (!std::isalpha(static_cast<unsigned char>(target[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(target[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool StartOpener(const std::string& target) {
    std::string program = OpenerProgram();
    // argv needs writable char pointers, hence the local copies.
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // A bare name is looked up in PATH; one with a slash is used as the path itself.
    bool search = program.find('/') == std::string::npos;
    int error = search ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)
                       : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) return false;
    CollectInBackground(pid);
    return true;
}

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR, LPCSTR, INT) {
    if (lpOperation != nullptr && std::strcmp(lpOperation, "open") != 0)
        return Answer(SE_ERR_NOASSOC);
    if (lpFile == nullptr || *lpFile == '\0') return Answer(SE_ERR_FNF);
    std::string target = lpFile;
    if (!IsAddress(target)) {
        if (!IsExistingFile(target)) return Answer(SE_ERR_FNF);
        // A name starting with "-" would read as an option of the opener.
        if (target[0] == '-') target = "./" + target;
    }
    return Answer(StartOpener(target) ? kStarted : SE_ERR_NOASSOC);
}

}  // namespace win
