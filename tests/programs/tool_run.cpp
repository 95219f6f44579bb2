/*
 * Finds a built tool, runs it as a child process with its output and error streams on two pipes,
 * and collects the text and the exit code. RunTool starts the child, lets Drain empty both pipes
 * to their ends and only then waits for the exit; waiting first could hang, since a child blocked
 * on a full pipe never exits. If a pipe or the child cannot be made, the result keeps its initial
 * exit code of -1.
 */
#include "tool_run.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace tool_test {

namespace {

namespace fs = std::filesystem;

// Without PW_BINARY_DIR the folder is worked out from the running test program:
// /b/tests/programs/t loses its name and two folders and gives /b. If the link cannot be read the
// answer is empty, and ToolPath then looks below the current folder.
std::string BinaryDir() {
    if (const char* dir = std::getenv("PW_BINARY_DIR")) return dir;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().parent_path().parent_path().string();
}

// Reads both pipes to their ends, whichever has something, so that a tool
// that fills one never waits on the other.
void Drain(int outFd, int errFd, ToolRun& run) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) return;
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not only POLLIN: a pipe whose writers are gone may report just a
            // hang-up, and the read that then returns 0 is what ends the stream.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                close(fds[i].fd);
                // poll skips negative descriptors, so the finished pipe no longer wakes the loop
                // while the other is still open.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

std::string ToolPath(const std::string& name, const std::string& folder) {
    const fs::path path = fs::path(BinaryDir()) / "tools" / (folder.empty() ? name : folder) / name;
    return fs::exists(path) ? path.string() : std::string();
}

ToolRun RunTool(const std::string& path, const std::vector<std::string>& args) {
    ToolRun run;
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0) return run;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    // The actions run in the order they were added, so the pipe ends are closed only after they
    // have been copied onto the standard streams.
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must go before Drain: a pipe reports its end only once no writer is
    // left, so keeping them open would make it wait forever.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return run;
    }
    Drain(outPipe[0], errPipe[0], run);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

std::string CommandLine(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args)
        line += (line.empty() ? "" : " ") + arg;
    return line;
}

}  // namespace tool_test
