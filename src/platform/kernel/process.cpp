/*
 * Starts child programs with posix_spawn and presents them as kernel handles. CreateProcessA fills
 * a SpawnRequest, spawns it, files the new Process in Children() and gives out two handles that
 * share it, one of them through ProcessThread. Exit statuses are gathered lazily: Reap() asks
 * waitpid without blocking when a wait, an exit code query, a termination or a later start needs
 * to know. KernelLock() guards the table and the process state.
 */
#include "platform/kernel/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/command_line.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

extern char** environ;

namespace win {
namespace {

// A fixed value made without AddKernelHandle, so GetExitCodeProcess and the priority calls test
// for it before they try FindProcess.
const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// State is read and written with KernelLock() held.
class Process : public KernelObject {
  public:
    explicit Process(pid_t pid) : pid_(pid) {}
    // The interface is const, yet asking may collect the exit status, hence the cast.
    bool IsSignalled(DWORD) const override { return const_cast<Process*>(this)->Reap(); }
    // The end of a child is noticed only by asking waitpid, so a waiter has to ask again.
    bool NeedsPolling() const override { return true; }

    // Collects the exit status once the program has ended; true when it has.
    bool Reap() {
        // waitpid hands out a status once, and the system may reuse the id afterwards; this flag
        // prevents a second call.
        if (reaped_) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        reaped_ = true;
        // Keeps the code given to Terminate; the status alone would read as 128 + 9 = 137 for
        // SIGKILL.
        if (terminated_) return true;
        // An exit with 3 gives 3; an end by signal 11 gives 139.
        if (WIFEXITED(status))
            exit_code_ = static_cast<DWORD>(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            exit_code_ = 128 + static_cast<DWORD>(WTERMSIG(status));
        return true;
    }
    // After Terminate this still answers STILL_ACTIVE until the child has been reaped.
    DWORD ExitCode() { return Reap() ? exit_code_ : STILL_ACTIVE; }
    bool Terminate(UINT code) {
        // Reaping first means the signal cannot hit an id that has passed to another process:
        // until it is reaped, a child keeps its id.
        if (Reap()) return false;
        terminated_ = true;
        exit_code_ = code;
        return kill(pid_, SIGKILL) == 0;
    }
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_;
    bool reaped_ = false;
    bool terminated_ = false;
    // Holds Terminate's code early, but ExitCode() shows it only after Reap() succeeds.
    DWORD exit_code_ = STILL_ACTIVE;
};

// Another handle kind on the same process: the "main thread" handle.
class ProcessThread : public KernelObject {
  public:
    explicit ProcessThread(std::shared_ptr<Process> process) : process_(std::move(process)) {}
    bool IsSignalled(DWORD thread) const override { return process_->IsSignalled(thread); }
    bool NeedsPolling() const override { return true; }

  private:
    // Counts as a use of the process, so a thread handle alone keeps it in Children().
    std::shared_ptr<Process> process_;
};

// Every program we started, by process id, until it is reaped, so that
// OpenProcess can find it after the creator closed its handles.
std::map<pid_t, std::shared_ptr<Process>>& Children() {
    // Never freed, so it stays usable while static objects are destroyed at exit.
    static auto* children = new std::map<pid_t, std::shared_ptr<Process>>;
    return *children;
}

// Collects the children that have ended, so that none lingers as a zombie,
// and forgets those that no handle names any more.
void ForgetEndedChildren() {
    auto& children = Children();
    for (auto it = children.begin(); it != children.end();) {
        // A count of 1 means that only the table still refers to the process.
        bool unused = it->second.use_count() == 1;
        // Reap() stands before the test of unused so that ended children with open handles are
        // collected too; they merely stay listed.
        it = it->second->Reap() && unused ? children.erase(it) : std::next(it);
    }
}

// Only remembered for GetPriorityClass; the system is not told.
DWORD requested_priority_class = NORMAL_PRIORITY_CLASS;

// For "A=1", "B=2" and the closing empty text, the pointer moves 3 + 1 bytes twice and then stops
// on the zero.
std::vector<std::string> EnvironmentBlock(LPVOID block) {
    std::vector<std::string> entries;
    for (const char* p = static_cast<const char*>(block); *p != '\0';
         p += entries.back().size() + 1)
        entries.emplace_back(p);
    return entries;
}

// The pointers lead into texts, which must stay alive and unchanged while they are used. The
// closing null is how posix_spawn finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct SpawnRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    // Tells an empty block, which gives the child no variables, from no block at all, which passes
    // on our own.
    bool own_environment = false;
    // Borrowed from the caller, so it must outlive the Spawn call.
    const char* folder = nullptr;
};

// Answers 0 or an errno value.
int Spawn(SpawnRequest& request, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Takes effect in the child only; our own current folder stays as it is.
    if (request.folder != nullptr) posix_spawn_file_actions_addchdir_np(&actions, request.folder);
    std::vector<char*> argv = PointersTo(request.arguments);
    std::vector<char*> envp = PointersTo(request.environment);
    char** env = request.own_environment ? envp.data() : environ;
    // "tool" is searched on PATH, while "./tool" or "/bin/tool" is started as written.
    bool search = request.program.find('/') == std::string::npos;
    int error =
        search ? posix_spawnp(&pid, request.program.c_str(), &actions, nullptr, argv.data(), env)
               : posix_spawn(&pid, request.program.c_str(), &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// The cast also turns away handles of other kinds, among them the hThread handle, since
// ProcessThread is not a Process.
std::shared_ptr<Process> FindProcess(HANDLE handle) {
    auto process = std::dynamic_pointer_cast<Process>(FindKernelObject(handle));
    if (process == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return process;
}

// Wants exactly one class: 0x20 | 0x40 = 0x60 matches none and is refused.
bool IsKnownPriorityClass(DWORD value) {
    for (DWORD known :
         {NORMAL_PRIORITY_CLASS, IDLE_PRIORITY_CLASS, HIGH_PRIORITY_CLASS, REALTIME_PRIORITY_CLASS,
          BELOW_NORMAL_PRIORITY_CLASS, ABOVE_NORMAL_PRIORITY_CLASS})
        if (value == known) return true;
    return false;
}

}  // namespace

BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID lpEnvironment,
                    LPCSTR lpCurrentDirectory, LPSTARTUPINFOA,
                    LPPROCESS_INFORMATION lpProcessInformation) {
    SpawnRequest request;
    request.arguments = SplitCommandLine(lpCommandLine);
    if (lpApplicationName != nullptr && *lpApplicationName != '\0')
        request.program = lpApplicationName;
    else if (!request.arguments.empty())
        request.program = request.arguments[0];
    // Checked before the spawn, so that a refused call has started nothing.
    if (request.program.empty() || lpProcessInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Programs expect their own name as the first argument, even when no command line was given.
    if (request.arguments.empty()) request.arguments.push_back(request.program);
    if (lpEnvironment != nullptr) {
        request.environment = EnvironmentBlock(lpEnvironment);
        request.own_environment = true;
    }
    request.folder = lpCurrentDirectory;
    pid_t pid = 0;
    if (int error = Spawn(request, pid); error != 0) {
        SetLastErrorFromErrno(error);
        return FALSE;
    }
    auto process = std::make_shared<Process>(pid);
    {
        std::lock_guard<std::mutex> guard(KernelLock());
        ForgetEndedChildren();
        // Replaces an ended process whose id has been reused; open handles keep the old object
        // alive.
        Children()[pid] = process;
    }
    lpProcessInformation->dwProcessId = static_cast<DWORD>(pid);
    lpProcessInformation->dwThreadId = static_cast<DWORD>(pid);
    lpProcessInformation->hThread = AddKernelHandle(std::make_shared<ProcessThread>(process));
    lpProcessInformation->hProcess = AddKernelHandle(process);
    return TRUE;
}

HANDLE OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
    std::shared_ptr<Process> process;
    {
        std::lock_guard<std::mutex> guard(KernelLock());
        auto found = Children().find(static_cast<pid_t>(dwProcessId));
        if (found != Children().end()) process = found->second;
    }
    // Covers both ids never started here and children already forgotten.
    if (process == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return AddKernelHandle(process);
}

BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode) {
    if (lpExitCode == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (hProcess == kCurrentProcess) {
        *lpExitCode = STILL_ACTIVE;
        return TRUE;
    }
    auto process = FindProcess(hProcess);
    if (process == nullptr) return FALSE;
    std::lock_guard<std::mutex> guard(KernelLock());
    *lpExitCode = process->ExitCode();
    return TRUE;
}

BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode) {
    auto process = FindProcess(hProcess);
    if (process == nullptr) return FALSE;
    std::lock_guard<std::mutex> guard(KernelLock());
    if (!process->Terminate(uExitCode)) {
        SetLastError(ERROR_ACCESS_DENIED);  // it had already ended
        return FALSE;
    }
    // Wakes the waiting threads so that they check again at once.
    KernelSignal().notify_all();
    return TRUE;
}

HANDLE GetCurrentProcess() {
    return kCurrentProcess;
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}

BOOL SetPriorityClass(HANDLE hProcess, DWORD dwPriorityClass) {
    // The handle is judged before the class, so a bad handle is reported even when both are wrong.
    if (hProcess != kCurrentProcess && FindProcess(hProcess) == nullptr) return FALSE;
    if (!IsKnownPriorityClass(dwPriorityClass)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // For a child the class is checked but not kept; GetPriorityClass answers normal for it.
    if (hProcess == kCurrentProcess) requested_priority_class = dwPriorityClass;
    return TRUE;
}

DWORD GetPriorityClass(HANDLE hProcess) {
    if (hProcess != kCurrentProcess) return FindProcess(hProcess) ? NORMAL_PRIORITY_CLASS : 0;
    return requested_priority_class;
}

}  // namespace win
