// ScriptReader: the commands of a test script, from a file that is read and
// checked whole before anything runs, or from a stream (standard input) line
// by line as the lines arrive, so that a driving program can look at the
// game between its commands.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "app/layer_namespace.h"
#include "app/script_command.h"

namespace pw::app {

struct ScriptStep {
    int line = 0;
    ScriptCommand command;
};

class ScriptReader {
  public:
    // A script without commands.
    ScriptReader() = default;

    // Reads the file; false with the first fault ("script:LINE: ..." or a
    // file that cannot be read) in error.
    bool LoadFile(const char* path, std::string& error);
    // Takes the lines of the stream as they are asked for.
    void Follow(std::istream& stream) { stream_ = &stream; }

    // The next command; false at the end of the script, and for a bad line
    // with "script:LINE: what is wrong" in error.
    bool Next(ScriptStep& step, std::string& error);

  private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::istream* stream_ = nullptr;
    int lineNumber_ = 0;
};

}  // namespace pw::app
