// fake_installed_copy MODE [MILLISECONDS] ARGUMENTS...: an installed copy of
// the game as the gift hand-over sees it. It writes its arguments, one per
// line, to $XDG_CONFIG_HOME/fake_installed_copy.log, then answers in WIN.INI:
//
//   take MS     "working", then after MS milliseconds "taken"
//   decline     "declined"
//   working MS  "working", then ends after MS milliseconds without a further word
//   silent MS   nothing; ends after MS milliseconds
//   quit        nothing; ends at once
//
// Its output goes nowhere, so that a test runner does not wait for a copy
// left running.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "app/gift_handover.h"
#include "platform/kernel/profile.h"

namespace {

void Answer(int value) {
    win::WriteProfileStringA(pw::app::kSetupSection, pw::app::kDonePackKey,
                             std::to_string(value).c_str());
}

void Pause(const char* milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(milliseconds)));
}

void LogArguments(int argc, char** argv) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string log =
        std::string(config != nullptr ? config : ".") + "/fake_installed_copy.log";
    {
        std::ofstream out(log + ".part");
        for (int i = 1; i < argc; ++i)
            out << argv[i] << "\n";
    }
    std::rename((log + ".part").c_str(), log.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    if (argc < 2) return 2;
    LogArguments(argc, argv);
    const std::string mode = argv[1];
    const char* milliseconds = argc > 2 ? argv[2] : "0";
    if (mode == "take") {
        Answer(pw::app::kDonePackWorking);
        Pause(milliseconds);
        Answer(pw::app::kDonePackTaken);
    } else if (mode == "decline") {
        Answer(pw::app::kDonePackDeclined);
    } else if (mode == "working") {
        Answer(pw::app::kDonePackWorking);
        Pause(milliseconds);
    } else if (mode == "silent") {
        Pause(milliseconds);
    }
    return 0;
}
