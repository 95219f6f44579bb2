/*
 * Holds the table of subcommands and answers lookups and usage text from it. An entry joins a
 * name, its argument summary and its Run function, so lookup, listing and help stay in step.
 */
#include "commands.h"

#include <cstdio>

namespace {

// To add a subcommand: declare its Run function in commands.h and list it here.
const Command kCommands[] = {
    {"grid", "--size WxH --count N [--limit]", RunGridCommand},
    {"cut", "--size WxH --grid RxC --seed S [--no-rotate] [--no-deform]", RunCutCommand},
    {"make",
     "OUT.puz --picture FILE.jpg|FILE.bmp|FILE.png [--title T] [--grid N|RxC ...] [--seed S]\n"
     "      [--flags NoRotable,NoHelp,NoPreview,ImgFull,ScatterFull,NoDeform]\n"
     "      [--bkclr C1[,C2][,[FRAME]] [--texture NAME] [--credit T] [--gift 0TEXT|1TEXT]\n"
     "      [--link URL [--link-rect X,Y,W,H]] [--minres WxH] [--kind 0|1|4|8|16]\n"
     "      [--version V] [--required R]",
     RunMakeCommand},
    {"info", "FILE.puz", RunInfoCommand},
    {"render", "FILE.puz --out DIR [--screen WxH] [--option N] [--seed S]", RunRenderCommand},
};

}  // namespace

// The span points into the static table and stays valid for the whole run.
std::span<const Command> AllCommands() {
    return kCommands;
}

const Command* FindCommand(std::string_view name) {
    // The match is exact, including case, and an unknown name yields nullptr, which the caller
    // must test for.
    for (const Command& command : kCommands) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

int UsageError(const Command& command, const char* message) {
    std::fprintf(stderr, "pwpuz: %s\nusage: pwpuz %s %s\n", message, command.name, command.usage);
    return 2;
}

int CommandHelp(const Command& command) {
    std::printf("usage: pwpuz %s %s\n", command.name, command.usage);
    return 0;
}
