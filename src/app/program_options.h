// The program's command line. The platform's options (--headless, --window
// WxH, --screen WxH, --depth N) choose the screen; the program's own are
// --language, --script, --dump-state, --show-startup, --help and --version.
// Every other word is not ours: joined with blanks, it is the command line
// in which the gift package's markers are looked for.
#pragma once

#include <string>

#include "app/layer_namespace.h"
#include "platform/startup/platform_startup.h"

namespace pw::app {

struct ProgramOptions {
    win::PlatformOptions platform;
    std::string language;   // eng, cas or cat; empty: the user's
    std::string script;     // "-": standard input
    std::string dumpState;  // where the state goes at exit
    bool showStartup = false;
    std::string commandLine;
};

enum class OptionsOutcome { kRun, kHelp, kVersion, kBad };

// Reads argv; kBad with a message for the user in error.
OptionsOutcome ParseProgramOptions(int argc, char** argv, ProgramOptions& options,
                                   std::string& error);
std::string UsageText();
std::string VersionText();

}  // namespace pw::app
