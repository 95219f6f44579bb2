#include "commands.h"

#include <cstdio>

namespace {

// To add a subcommand: declare its Run function in commands.h and list it here.
const Command kCommands[] = {
    {"grid", "--size WxH --count N [--limit]", RunGridCommand},
    {"cut", "--size WxH --grid RxC --seed S [--no-rotate] [--no-deform]", RunCutCommand},
};

}  // namespace

std::span<const Command> AllCommands() {
    return kCommands;
}

const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

int UsageError(const Command& command, const char* message) {
    std::fprintf(stderr, "pwpuz: %s\nusage: pwpuz %s %s\n", message, command.name, command.usage);
    return 2;
}

int Failure(const char* message) {
    std::fprintf(stderr, "pwpuz: %s\n", message);
    return 1;
}
