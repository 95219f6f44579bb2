// The three things dixc does: compile a source, dump a dictionary, look a text up.
#pragma once

#include <string>

// Each answers the process exit status and prints its own messages.
int CompileCommand(const std::string& sourcePath, const std::string& outputPath);
int DumpCommand(const std::string& dixPath);
int LookupCommand(const std::string& dixPath, int tip, int id, int atm, int ctx);
