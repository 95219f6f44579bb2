#include "commands.h"

int RunGridCommand(CommandArgs) {
    return Failure("grid: not available yet");
}
