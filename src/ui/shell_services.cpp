/*
 * Wraps the platform's shell and process calls and turns their failures into simple answers: an
 * empty path with a status, false, or 0. OpenDocument builds on ShellOpen and adds the warning box
 * and the wait; callers that want neither use ShellOpen directly.
 */
#include "ui/shell_services.h"

#include <string>

#include "foundation/format.h"
#include "foundation/status_codes.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/files.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/message_box_style.h"
#include "platform/kernel/process.h"
#include "platform/kernel/shell_folder.h"
#include "platform/kernel/version.h"
#include "platform/shell/shell_execute.h"
#include "ui/mubox.h"
#include "ui/traductor.h"

namespace pw::ui {

namespace {

constexpr int kCannotOpenTextId = 39;
constexpr win::DWORD kOpenWait = 2000;
// ShellExecuteA answers a value above this once the program started.
constexpr std::intptr_t kShellExecuteFailures = 32;

}  // namespace

VString SpecialFolder(int folderId, const char* name, Status& status) {
    char path[win::MAX_PATH] = {};
    if (win::SHGetSpecialFolderPathA(nullptr, path, folderId, win::FALSE) != win::FALSE) {
        return VString(path);
    }
    status.Set(kStatusNoSpecialFolder, Format("Can't get path for %s", name ? name : ""));
    return VString();
}

bool ShellOpen(const char* target, Window* window, int showCommand) {
    // A null window is allowed and means no owner.
    const win::HWND owner = window != nullptr ? window->SystemWindow() : nullptr;
    const win::HINSTANCE started =
        win::ShellExecuteA(owner, "open", target, nullptr, nullptr, showCommand);
    // The answer is no real handle but a number to compare: 2, for a file not found, means
    // failure, while 33 means the program started.
    return reinterpret_cast<std::intptr_t>(started) > kShellExecuteFailures;
}

void WarnCannotOpen(const char* path, Window* window) {
    const VString message = SubstituteText(Text(kCannotOpenTextId), path ? path : "");
    MessageBoxText(window, message, IdentityText(0), win::MB_OK | win::MB_ICONEXCLAMATION);
}

bool OpenDocument(const char* path, Window* window, int showCommand) {
    if (!ShellOpen(path, window, showCommand)) {
        WarnCannotOpen(path, window);
        return false;
    }
    // This blocks the calling thread, so its windows handle no messages for the two seconds.
    win::Sleep(kOpenWait);
    return true;
}

win::DWORD RunProgram(const char* commandLine, int showCommand) {
    if (commandLine == nullptr || *commandLine == '\0') return 0;
    // CreateProcessA takes a writable command line, hence the copy. With no separate application
    // name given, the program is the first word of the line, so a path with blanks needs quotes.
    std::string line(commandLine);
    win::STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Without this flag the system ignores wShowWindow.
    startup.dwFlags = win::STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<win::WORD>(showCommand);
    win::PROCESS_INFORMATION process{};
    if (win::CreateProcessA(nullptr, line.data(), nullptr, nullptr, win::FALSE, 0, nullptr, nullptr,
                            &startup, &process) == win::FALSE) {
        return 0;
    }
    // Closing the handles does not end the program; it only gives up this process's hold on it.
    // Both must be closed on success, or each start would leak two.
    win::CloseHandle(process.hThread);
    win::CloseHandle(process.hProcess);
    return process.dwProcessId;
}

bool IsNTPlatform() {
    win::OSVERSIONINFOA version{};
    // The size must be set before the call, which fails without it; a failure answers false.
    version.dwOSVersionInfoSize = sizeof version;
    return win::GetVersionExA(&version) != win::FALSE &&
           version.dwPlatformId == win::VER_PLATFORM_WIN32_NT;
}

}  // namespace pw::ui
