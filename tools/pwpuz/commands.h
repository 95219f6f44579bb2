// The subcommands of pwpuz. Each one gets the arguments after its name and answers
// the process exit code: 0 done, 1 failed (message on stderr, see tool_messages.h),
// 2 bad arguments.
#pragma once

#include <span>
#include <string_view>

using CommandArgs = std::span<char* const>;

struct Command {
    const char* name;
    const char* usage;  // the arguments, shown after "pwpuz NAME "
    int (*run)(CommandArgs args);
};

// Every subcommand, in the order the usage lists them.
std::span<const Command> AllCommands();
const Command* FindCommand(std::string_view name);

// Prints "pwpuz: message" and the command's usage on stderr; answers 2.
int UsageError(const Command& command, const char* message);
// Prints the command's usage on stdout; answers 0.
int CommandHelp(const Command& command);

int RunGridCommand(CommandArgs args);
int RunCutCommand(CommandArgs args);
int RunMakeCommand(CommandArgs args);
int RunInfoCommand(CommandArgs args);
int RunRenderCommand(CommandArgs args);
