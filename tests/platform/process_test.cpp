/*
 * Checks the process side of the platform layer by running real programs such as sh, true and
 * sleep. Command lines are first split and joined as plain strings; the process tests then pass
 * such lines to CreateProcessA, wait on the handles and read exit codes or files the child wrote.
 * Later tests cover the priority class, the running program's own module and the reported version.
 * ProcessTest owns a ScratchFolder, so output files vanish with each test. A handle from
 * CreateProcessA or OpenProcess has to be closed, because a child is collected only once its
 * handles are gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../param_names.h"
#include "platform/kernel/command_line.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/module.h"
#include "platform/kernel/process.h"
#include "platform/kernel/version.h"
#include "scratch_folder.h"

using namespace win;

namespace {

struct SplitCase {
    const char* line;
    std::vector<std::string> arguments;
};

class CommandLineSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplitTest, SplitsByTheRuntimeRules) {
    EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().arguments) << GetParam().line;
}

// The first word follows simpler rules than the rest: its backslashes are plain characters even
// before a quote. In later words backslashes count only when a quote follows: a pair gives one
// backslash, and an odd one left over makes the quote literal. So a\\\"b gives a\"b, while a\\"b
// c" gives a\b c, with the quote opening a quoted stretch. Inside quotes a doubled quote stands
// for one, and a missing closing quote ends with the line.
INSTANTIATE_TEST_SUITE_P(
    QuotingRules, CommandLineSplitTest,
    testing::Values(
        SplitCase{"", {}}, SplitCase{"   ", {}}, SplitCase{"prog", {"prog"}},
        SplitCase{"prog a  b\tc", {"prog", "a", "b", "c"}},
        SplitCase{"  prog   a  ", {"prog", "a"}},
        SplitCase{R"("C:\Program Files\x.exe" a)", {R"(C:\Program Files\x.exe)", "a"}},
        SplitCase{R"(C:\dir\prog.exe a)", {R"(C:\dir\prog.exe)", "a"}},
        SplitCase{R"(p\"x "a)", {R"(p\"x)", "a"}},  // no escapes in the program name
        SplitCase{R"(p "a b" c)", {"p", "a b", "c"}}, SplitCase{R"(p a"b c"d)", {"p", "ab cd"}},
        SplitCase{R"(p "")", {"p", ""}}, SplitCase{R"(p "" "")", {"p", "", ""}},
        SplitCase{R"(p \"a\")", {"p", R"("a")"}}, SplitCase{R"(p a\\\"b)", {"p", R"(a\"b)"}},
        SplitCase{R"(p a\\"b c")", {"p", R"(a\b c)"}},
        SplitCase{R"(p a\\\\"b c")", {"p", R"(a\\b c)"}},
        SplitCase{R"(p a\b\\c)", {"p", R"(a\b\\c)"}}, SplitCase{R"(p "a""b")", {"p", R"(a"b)"}},
        SplitCase{R"(p "unterminated arg)", {"p", "unterminated arg"}},
        SplitCase{R"(p @instalgift @C:\x y\pwg.puz)",
                  {"p", "@instalgift", R"(@C:\x)", "y\\pwg.puz"}}),
    [](const testing::TestParamInfo<SplitCase>& param) {
        // GoogleTest needs unique names made of letters, digits and underscores. The index keeps
        // them apart when two lines reduce to the same words, and a line that leaves no words gets
        // the index alone.
        const std::string words = test_names::Identifier(param.param.line);
        return "Line" + std::to_string(param.index) + (words.empty() ? "" : "_" + words);
    });

TEST(CommandLineQuoteTest, QuotedArgumentsSplitBackUnchanged) {
    const std::vector<std::string> arguments = {"prog",
                                                "plain",
                                                "",
                                                "two words",
                                                "tab\there",
                                                R"(quote"inside)",
                                                R"(trailing\)",
                                                R"(back\\slashes\ "and quotes")",
                                                R"(\\server\share\)",
                                                "semi;colon&amp|pipe$(x)`y`"};
    // Joining must quote whatever the splitter would otherwise change: the empty argument would
    // disappear, and "two words" would become two arguments. "prog" stands first because the first
    // word is split by its own rules.
    EXPECT_EQ(SplitCommandLine(JoinCommandLine(arguments).c_str()), arguments);
}

class ProcessTest : public testing::Test {
  protected:
    // Starts the command line and answers its exit code after it ends.
    DWORD RunToEnd(std::string line) {
        // The line is taken by value because CreateProcessA wants a writable buffer, not a
        // constant string.
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        // A failed start answers 0xDEADBEEF, which matches none of the exit codes the tests
        // expect, so the caller's comparison fails too.
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &info))
            return 0xDEADBEEF;
        // A child still running after 10 s fails here, but the helper goes on and closes the
        // handles all the same.
        EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        return code;
    }

    std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    ScratchFolder scratch_;
};

TEST_F(ProcessTest, ExitCodesArriveAndStillActiveWhileRunning) {
    EXPECT_EQ(RunToEnd("true"), 0u);
    EXPECT_EQ(RunToEnd("false"), 1u);
    // The quotes make "exit 7" one argument. Without them sh would run just "exit", take 7 as $0
    // and end with 0.
    EXPECT_EQ(RunToEnd("sh -c \"exit 7\""), 7u);

    // The sleep is far longer than the checks below, so the child is surely running when
    // STILL_ACTIVE and the 20 ms timeout are expected.
    std::string line = "sleep 30";
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               nullptr, &info));
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 20), WAIT_TIMEOUT);
    EXPECT_TRUE(TerminateProcess(info.hProcess, 5));
    // The thread handle is signalled by the end of the process as well. Waiting comes before the
    // exit code is read, since until the child has ended the code would still be STILL_ACTIVE.
    EXPECT_EQ(WaitForSingleObject(info.hThread, 10000), WAIT_OBJECT_0);
    GetExitCodeProcess(info.hProcess, &code);
    EXPECT_EQ(code, 5u);
    // A process that has ended cannot be terminated again, and its exit code stays 5.
    EXPECT_FALSE(TerminateProcess(info.hProcess, 6));
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

TEST_F(ProcessTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    std::string out = scratch_.Path("args.txt");
    // After the script, sh -c takes the next argument as $0, here the output path, and the other
    // five as "$@". The script prints each on its own line, so an argument that was split, joined
    // or expanded on the way would show in the file.
    std::vector<std::string> arguments = {"sh",      "-c",         "printf '%s\\n' \"$@\" > \"$0\"",
                                          out,       "two words",  "$HOME",
                                          "a;b|c&d", R"(quote"d)", "`id`"};
    std::string line = JoinCommandLine(arguments);
    EXPECT_EQ(RunToEnd(line), 0u);
    EXPECT_EQ(ReadFile(out), "two words\n$HOME\na;b|c&d\nquote\"d\n`id`\n");
}

TEST_F(ProcessTest, FolderAndEnvironmentAreHandedToTheChild) {
    std::string out = scratch_.Path("env.txt");
    std::string line = JoinCommandLine({"/bin/sh", "-c", "echo \"$PWENV $(pwd)\" > " + out});
    // The block is a run of strings that each end in a zero byte, closed by an empty string. The
    // last \0 written here ends PATH, and the literal's own terminator closes the block.
    char environment[] = "PWENV=given\0PATH=/usr/bin:/bin\0";
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, environment,
                               scratch_.TempDir().c_str(), nullptr, &info));
    WaitForSingleObject(info.hProcess, 10000);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    // The scratch path may lead through a symbolic link, while pwd can report the resolved folder,
    // so the expected path is resolved as well.
    std::string expected_folder = std::filesystem::canonical(scratch_.TempDir()).string();
    EXPECT_EQ(ReadFile(out), "given " + expected_folder + "\n");
}

TEST_F(ProcessTest, OpenProcessFindsAChildByItsIdAfterTheHandlesAreClosed) {
    std::string line = "sh -c \"exit 3\"";
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               nullptr, &info));
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    // The child may have ended by now with no handle open. Its exit code must still be kept for
    // whoever opens the id, until it is collected.
    HANDLE reopened = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, info.dwProcessId);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(WaitForSingleObject(reopened, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(reopened, &code);
    EXPECT_EQ(code, 3u);
    CloseHandle(reopened);
    // Process 1 is not a child started here, so it cannot be opened.
    EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, 1), nullptr);
}

// The state letter of /proc/PID/stat ('Z' for a zombie), or 0 when it is gone.
char ProcessState(DWORD pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all;
    if (!std::getline(in, all)) return 0;
    // The program name stands in parentheses and may itself hold spaces or ')', so the search is
    // for the last one. In "123 (true) Z" it is at index 9 and the state at 11.
    size_t close = all.rfind(')');
    return close != std::string::npos && close + 2 < all.size() ? all[close + 2] : 0;
}

TEST_F(ProcessTest, EndedChildrenWithoutHandlesAreCollected) {
    std::string line = "true";
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               nullptr, &info));
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    // Waits up to 5 s for the child to become a zombie: ended, but not yet collected. Without this
    // step the next start could come before the child has ended and find nothing to collect.
    for (int i = 0; i < 500 && ProcessState(info.dwProcessId) != 'Z'; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ProcessState(info.dwProcessId), 'Z');
    EXPECT_EQ(RunToEnd("true"), 0u);  // starting another collects the first
    EXPECT_EQ(ProcessState(info.dwProcessId), 0);
    EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, info.dwProcessId), nullptr);
}

TEST_F(ProcessTest, MissingProgramFailsWithFileNotFound) {
    std::string line = "/nonexistent/program --flag";
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                nullptr, &info));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // The program exists, so only the missing folder can make this start fail.
    std::string in_missing_folder = "true";
    EXPECT_FALSE(CreateProcessA(nullptr, in_missing_folder.data(), nullptr, nullptr, FALSE, 0,
                                nullptr, "/no/such/folder", nullptr, &info));
    std::string empty;
    EXPECT_FALSE(CreateProcessA(nullptr, empty.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                nullptr, &info));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(ProcessPriorityTest, RealTimeIsAcceptedAndRemembered) {
    EXPECT_TRUE(SetPriorityClass(GetCurrentProcess(), REALTIME_PRIORITY_CLASS));
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), REALTIME_PRIORITY_CLASS);
    // The class belongs to the whole test process, so it is put back to normal. The value tried
    // afterwards is no priority class and is refused.
    EXPECT_TRUE(SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS));
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), NORMAL_PRIORITY_CLASS);
    EXPECT_FALSE(SetPriorityClass(GetCurrentProcess(), 0x12345));
}

TEST(ModuleTest, FileNameIsTheRunningProgramAndCutsSafely) {
    char path[4096];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::string(path).size(), length);
    // This holds only while the test program's file name contains "process_test"; the command line
    // test at the end relies on the same.
    EXPECT_NE(std::string(path).find("process_test"), std::string::npos);
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), path, sizeof path), length);

    char small[5];
    // On a cut the result is the buffer size, not the text length: 5 is returned for four
    // characters and the terminator.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::string(small), std::string(path).substr(0, 4));
    EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
}

TEST(ModuleTest, OnlyTheProgramItselfLoadsAsALibrary) {
    EXPECT_EQ(LoadLibraryA("WRES.DLL"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    char path[4096];
    GetModuleFileNameA(nullptr, path, sizeof path);
    // Loading the program's own path gives the handle it already has, but no function can be
    // looked up through it.
    HMODULE self = LoadLibraryA(path);
    EXPECT_EQ(self, GetModuleHandleA(nullptr));
    EXPECT_EQ(GetProcAddress(self, "Anything"), nullptr);
    EXPECT_TRUE(FreeLibrary(self));
}

TEST(VersionTest, AnswersAsTheNtFamily) {
    OSVERSIONINFOA info{};
    // The size field is still 0 here, and the call is refused until it holds the size of the
    // structure.
    EXPECT_FALSE(GetVersionExA(&info));
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_EQ(LOBYTE(GetVersion()), info.dwMajorVersion);
    // On Windows a clear top bit of GetVersion marks the NT family.
    EXPECT_EQ(GetVersion() & 0x80000000u, 0u);
}

TEST(ModuleTest, CommandLineSplitsBackIntoTheProgramArguments) {
    std::vector<std::string> arguments = SplitCommandLine(GetCommandLineA());
    ASSERT_FALSE(arguments.empty());
    EXPECT_NE(arguments[0].find("process_test"), std::string::npos);
}

}  // namespace
