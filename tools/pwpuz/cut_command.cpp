#include "commands.h"

int RunCutCommand(CommandArgs) {
    return Failure("cut: not available yet");
}
