// Runs the build's tools the way their users do, without a shell in between,
// and answers how they ended and what they printed on each stream.
#pragma once

#include <string>
#include <vector>

namespace tool_test {

struct ToolRun {
    int exitCode = -1;  // -1 when the tool did not run or ended by a signal
    std::string out;
    std::string err;
};

// The path of a tool of this build (BUILD/tools/FOLDER/NAME, the folder being
// the tool's name unless given; BUILD from PW_BINARY_DIR or the folder above
// the test program's), or the empty text when it is not built.
std::string ToolPath(const std::string& name, const std::string& folder = "");

ToolRun RunTool(const std::string& path, const std::vector<std::string>& args);

// The arguments as one line, for the messages of failed expectations.
std::string CommandLine(const std::vector<std::string>& args);

}  // namespace tool_test
