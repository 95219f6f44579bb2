/*
 * Turns argv into a ProgramOptions and an outcome that tells the caller to run, to print a text or
 * to refuse. ParseProgramOptions first looks for the two questions that need no further reading,
 * then has the platform's parser take out its own options, and reads what is left word by word.
 * The helpers share the index into those words and move it past a value they use. The first bad
 * option ends the reading, and options may then be partly filled.
 */
#include "app/program_options.h"

#include <cstring>
#include <vector>

#include "app/app_constants.h"
#include "app/user_language.h"
#include "puzzle/puzzle_file.h"

namespace pw::app {
namespace {

// A single "-" is not an option and passes as a plain word; "--" alone is one, and ends as
// unknown.
bool IsOption(const char* argument) {
    return std::strncmp(argument, "--", 2) == 0;
}

// Looks at each word after the program's name, even one that stands as another option's value:
// "--script --help" asks for the help.
bool AsksFor(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

// The value after an option; false (with the message) when there is none.
bool TakeValue(const std::vector<char*>& words, std::size_t& i, std::string& value,
               std::string& error) {
    if (i + 1 >= words.size()) {
        error = std::string(words[i]) + " needs a value (see --help)";
        return false;
    }
    // i is left on the value, so the caller's ++i goes on to the word after it.
    value = words[++i];
    return true;
}

bool ReadOwnOption(const std::vector<char*>& words, std::size_t& i, ProgramOptions& options,
                   std::string& error) {
    const std::string option = words[i];
    if (option == "--language") {
        if (!TakeValue(words, i, options.language, error)) return false;
        if (IsLanguageCode(options.language)) return true;
        error = "--language takes eng, cas or cat, not \"" + options.language + "\"";
        return false;
    }
    if (option == "--script") return TakeValue(words, i, options.script, error);
    if (option == "--dump-state") return TakeValue(words, i, options.dumpState, error);
    if (option == "--show-startup") {
        options.showStartup = true;
        return true;
    }
    error = "unknown option " + option + " (see --help)";
    return false;
}

}  // namespace

OptionsOutcome ParseProgramOptions(int argc, char** argv, ProgramOptions& options,
                                   std::string& error) {
    if (AsksFor(argc, argv, "--help")) return OptionsOutcome::kHelp;
    if (AsksFor(argc, argv, "--version")) return OptionsOutcome::kVersion;

    std::vector<char*> words(argv, argv + argc);
    // The closing null keeps the form of argv, where argv[argc] is null; the resize below drops it
    // together with the places that the platform's options have freed.
    words.push_back(nullptr);
    int count = argc;
    // The platform's parser names the program in its messages.
    if (!win::ParsePlatformOptions(count, words.data(), options.platform)) {
        // Here kBad comes with an empty error, so a caller cannot count on having a text to show.
        error.clear();
        return OptionsOutcome::kBad;
    }
    words.resize(static_cast<std::size_t>(count));

    for (std::size_t i = 1; i < words.size(); ++i) {
        if (IsOption(words[i])) {
            if (!ReadOwnOption(words, i, options, error)) return OptionsOutcome::kBad;
            continue;
        }
        // The blank goes between words only: "a", "--show-startup", "b" give "a b".
        if (!options.commandLine.empty()) options.commandLine += ' ';
        options.commandLine += words[i];
    }
    if (!options.script.empty() && !options.platform.headless) {
        error = "--script plays on the headless screen only: add --headless";
        return OptionsOutcome::kBad;
    }
    return OptionsOutcome::kRun;
}

// The option names and language codes are written out by hand, so a change in ReadOwnOption needs
// one here too.
std::string UsageText() {
    return std::string("Usage: ") + kProgramName +
           " [OPTION]... [COMMAND LINE]\n"
           "Plays the puzzle that lies in the program's folder.\n"
           "\n"
           "  --window WxH        a window of that size instead of the full screen\n"
           "  --depth N           the display's colours: 32, 16, 8 or 4 bits\n"
           "  --headless          a screen in memory instead of the real one\n"
           "  --screen WxH        the size of that screen (1024x768)\n"
           "  --language CODE     the dictionary of eng, cas or cat when there are several\n"
           "                      (otherwise the language of LC_ALL, LC_MESSAGES or LANG)\n"
           "  --script FILE|-     with --headless: plays the commands of FILE (-: standard\n"
           "                      input) instead of waiting for a person, then ends\n"
           "  --dump-state FILE   writes the game's state to FILE (JSON) at the end\n"
           "  --show-startup      tells on standard error what start-up found\n"
           "  --help              this text\n"
           "  --version           the program's version\n"
           "\n"
           "Other words form the command line of a gift package: \"@instalgift\" and\n"
           "\"/sfxv:VERSION\".\n";
}

std::string VersionText() {
    return std::string(kProductName) + " " + ProgramVersionText(kProgramVersion).Data() + "\n";
}

}  // namespace pw::app
