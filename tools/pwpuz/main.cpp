// pwpuz: the puzzle authoring tool.
//   pwpuz COMMAND ARGUMENTS...   (pwpuz --help lists the commands,
//                                 pwpuz COMMAND --help shows one)
#include <cstdio>

#include "commands.h"
#include "tool_messages.h"

namespace {

// Serves both as help and as the answer to a bad call: on stdout the exit code is 0, on any other
// stream 2.
int PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage:\n");
    for (const Command& command : AllCommands()) {
        std::fprintf(out, "  pwpuz %s %s\n", command.name, command.usage);
    }
    return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Also keeps argc - 2 below from going negative.
    if (argc < 2) return PrintUsage(stderr);
    if (IsHelpRequest(argv[1])) return PrintUsage(stdout);
    const Command* command = FindCommand(argv[1]);
    if (command == nullptr) {
        std::fprintf(stderr, "pwpuz: unknown command \"%s\"\n", argv[1]);
        return PrintUsage(stderr);
    }
    const CommandArgs args(argv + 2, static_cast<std::size_t>(argc - 2));
    for (const char* arg : args) {
        // A help request anywhere among the arguments wins, before the command looks at any of
        // them.
        if (IsHelpRequest(arg)) return CommandHelp(*command);
    }
    StartToolMessages("pwpuz");
    return command->run(args);
}
