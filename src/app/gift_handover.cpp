#include "app/gift_handover.h"

#include <string>

#include "app/layer_namespace.h"
#include "foundation/read_profile_string.h"
#include "foundation/text_helpers.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/command_line.h"
#include "platform/kernel/process.h"
#include "platform/kernel/profile.h"
#include "platform/user/user_constants.h"
#include "ui/registry_classes.h"
#include "ui/shell_services.h"

namespace pw::app {

namespace {

constexpr int kAnswerSize = 12;

void ForgetAnswer() {
    win::WriteProfileStringA(kSetupSection, nullptr, nullptr);
}

int ReadAnswer() {
    return static_cast<int>(
        ParseNumber(ReadProfileString(nullptr, kSetupSection, kDonePackKey, kAnswerSize)));
}

bool IsRunning(win::HANDLE process) {
    win::DWORD code = 0;
    return process != nullptr && win::GetExitCodeProcess(process, &code) &&
           code == win::STILL_ACTIVE;
}

// Reads the answer until there is one, or the game has ended, or it stayed
// silent too long; true when this program is to play the puzzle.
bool AwaitAnswer(win::HANDLE process, win::DWORD start) {
    for (;;) {
        const bool running = IsRunning(process);
        if (running) win::Sleep(kHandOverPoll);
        const int answer = ReadAnswer();
        if (answer == kDonePackDeclined) return true;
        if (answer == kDonePackTaken) return false;
        win::Sleep(kHandOverPoll);
        const bool patient =
            win::GetTickCount() - start < kHandOverPatience || answer == kDonePackWorking;
        if (!running || !patient) return true;
    }
}

bool OfferTo(const VString& commandLine) {
    const win::DWORD id = RunProgram(commandLine, win::SW_SHOWNORMAL);
    if (id == 0) return true;
    win::HANDLE process =
        win::OpenProcess(win::SYNCHRONIZE | win::PROCESS_QUERY_INFORMATION, win::FALSE, id);
    const win::DWORD start = win::GetTickCount();
    win::Sleep(kHandOverPoll);
    const bool playHere = AwaitAnswer(process, start);
    if (process != nullptr) win::CloseHandle(process);
    return playHere;
}

}  // namespace

VString GiftCommandLine(const char* openCommand, const char* packageVersion,
                        const char* puzzleFile) {
    VString line(openCommand);
    if (packageVersion != nullptr && *packageVersion != '\0') {
        std::string version(kPackageVersionMarker);
        version.append(packageVersion);
        line.Append(" ");
        line.Append(win::QuoteArgument(version).c_str());
    }
    line.Append(" ");
    line.Append(kInstallGiftMarker);
    line.Append(" ");
    std::string puzzle("@");
    puzzle.append(puzzleFile);
    line.Append(win::QuoteArgument(puzzle).c_str());
    return line;
}

bool HandOverGift(const char* puzzleFile, const char* packageVersion) {
    if (puzzleFile == nullptr || *puzzleFile == '\0') return true;  // nothing to hand over
    const VString command = AssociatedProgram(kPuzzleClass, true);
    if (command.Length() == 0 || ClassCurrentVersion(kPuzzleClass) < kFirstGiftTakingVersion)
        return true;
    ForgetAnswer();
    const bool playHere = OfferTo(GiftCommandLine(command, packageVersion, puzzleFile));
    ForgetAnswer();
    return playHere;
}

}  // namespace pw::app
