// dixc: the dictionary compiler.
//   dixc SOURCE.txt -o OUT.dix
//   dixc --dump FILE.dix
//   dixc --lookup FILE.dix TIP ID [ATM CTX]
//   dixc --help
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dixc_commands.h"
#include "tool_messages.h"

namespace {

constexpr const char* kUsage =
    "usage: dixc SOURCE.txt -o OUT.dix | dixc --dump FILE.dix | "
    "dixc --lookup FILE.dix TIP ID [ATM CTX]\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Accepts a decimal number only if it uses up the whole text and fits 16 bits. So "12x", "+5" and
// an empty text fail, -32768 passes, and 40000 fails although it fits an int.
bool ParseShort(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= INT16_MIN && value <= INT16_MAX;
}

int RunLookup(const std::vector<std::string>& args) {
    if (args.size() != 4 && args.size() != 6) return Usage();
    // args[0] is the option and args[1] the file, so args[2] to args[5] fill numbers[0] to
    // numbers[3]. ATM and CTX stay 0 when left out.
    int numbers[4] = {0, 0, 0, 0};
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (!ParseShort(args[i], numbers[i - 2])) return Usage();
    }
    return LookupCommand(args[1], numbers[0], numbers[1], numbers[2], numbers[3]);
}

int RunCompile(const std::vector<std::string>& args) {
    std::string source;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Source and output may come in either order. A second source, a second -o or a -o with
        // nothing after it falls through to the usage text.
        if (args[i] == "-o" && i + 1 < args.size() && output.empty()) {
            output = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-' && source.empty()) {
            source = args[i];
        } else {
            return Usage();
        }
    }
    if (source.empty() || output.empty()) return Usage();
    return CompileCommand(source, output);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    // Help that was asked for goes to stdout with status 0; a wrong call prints the same text to
    // stderr with status 2.
    if (IsHelpRequest(args[0].c_str())) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    StartToolMessages("dixc");
    if (args[0] == "--dump") return args.size() == 2 ? DumpCommand(args[1]) : Usage();
    if (args[0] == "--lookup") return RunLookup(args);
    // An unknown option ends up here too and is refused for its leading dash.
    return RunCompile(args);
}
