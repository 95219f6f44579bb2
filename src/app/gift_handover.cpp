/*
 * Offers a gifted puzzle to the installed game and settles which program opens it. HandOverGift
 * checks the preconditions, clears the old answer and passes the command line to OfferTo, which
 * starts the game and lets a HandOver poll WIN.INI. The two processes share only that profile
 * section, so it must be cleared before the game starts. In the functions that return a bool about
 * the offer, true means that this program plays the puzzle.
 */
#include "app/gift_handover.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/layer_namespace.h"
#include "foundation/read_profile_string.h"
#include "foundation/text_helpers.h"
#include "platform/kernel/command_line.h"
#include "platform/kernel/process.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/sync.h"
#include "platform/user/user_constants.h"
#include "ui/registry_classes.h"
#include "ui/shell_services.h"

namespace pw::app {

namespace {

constexpr int kAnswerSize = 12;

void ForgetAnswer() {
    // A null key name removes the whole section, not just one value.
    win::WriteProfileStringA(kSetupSection, nullptr, nullptr);
}

int ReadAnswer() {
    return static_cast<int>(
        ParseNumber(ReadProfileString(nullptr, kSetupSection, kDonePackKey, kAnswerSize)));
}

bool IsRunning(win::HANDLE process) {
    // A null handle counts as ended, so AwaitAnswer then makes a single round.
    win::DWORD code = 0;
    return process != nullptr && win::GetExitCodeProcess(process, &code) &&
           code == win::STILL_ACTIVE;
}

// The installed game is another process, living in real time: the pauses are
// real waits (ending early when the game ends), whatever clock the program's
// own timing follows.
void Pause(win::HANDLE process, win::DWORD milliseconds) {
    if (process != nullptr) {
        win::WaitForSingleObject(process, milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

class HandOver {
  public:
    HandOver(win::HANDLE process, const HandOverTiming& timing)
        : process_(process), timing_(timing), start_(std::chrono::steady_clock::now()) {}

    // Reads the answer until there is one, or the game has ended, or it stayed
    // silent too long; true when this program is to play the puzzle.
    bool AwaitAnswer() {
        Pause(process_, timing_.poll);
        for (;;) {
            // Sampled before the answer is read: a game that writes its answer and then ends is
            // still heard, because the read below comes after its end.
            const bool running = IsRunning(process_);
            if (running) Pause(process_, timing_.poll);
            const int answer = ReadAnswer();
            if (answer == kDonePackDeclined) return true;
            if (answer == kDonePackTaken) return false;
            Pause(process_, timing_.poll);
            // kDonePackWorking lifts the time limit but not the check that the game runs. With the
            // defaults a round takes two pauses, about 1000 ms, so a silent game is given up after
            // roughly 60 rounds.
            const bool patient = Elapsed() < timing_.patience || answer == kDonePackWorking;
            if (!running || !patient) return true;
        }
    }

  private:
    win::DWORD Elapsed() const {
        const auto waited = std::chrono::steady_clock::now() - start_;
        return static_cast<win::DWORD>(
            std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
    }

    win::HANDLE process_;
    HandOverTiming timing_;
    std::chrono::steady_clock::time_point start_;
};

bool OfferTo(const VString& commandLine, const HandOverTiming& timing) {
    const win::DWORD id = RunProgram(commandLine, win::SW_SHOWNORMAL);
    if (id == 0) return true;
    // SYNCHRONIZE is needed for the wait in Pause, PROCESS_QUERY_INFORMATION for the exit code in
    // IsRunning.
    win::HANDLE process =
        win::OpenProcess(win::SYNCHRONIZE | win::PROCESS_QUERY_INFORMATION, win::FALSE, id);
    const bool playHere = HandOver(process, timing).AwaitAnswer();
    // HandOver only borrows the handle, so it is closed here, after the wait is over.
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
    // The "@" is joined on before quoting, so it lands inside the quotes: my gift.puz becomes "@my
    // gift.puz", a single argument.
    std::string puzzle("@");
    puzzle.append(puzzleFile);
    line.Append(win::QuoteArgument(puzzle).c_str());
    return line;
}

bool HandOverGift(const char* puzzleFile, const char* packageVersion,
                  const HandOverTiming& timing) {
    if (puzzleFile == nullptr || *puzzleFile == '\0') return true;  // nothing to hand over
    const VString command = AssociatedProgram(kPuzzleClass, true);
    // A registered version of 259 is refused and 260 is accepted; on refusal WIN.INI is left
    // untouched.
    if (command.Length() == 0 || ClassCurrentVersion(kPuzzleClass) < kFirstGiftTakingVersion)
        return true;
    ForgetAnswer();
    const bool playHere = OfferTo(GiftCommandLine(command, packageVersion, puzzleFile), timing);
    ForgetAnswer();
    return playHere;
}

}  // namespace pw::app
