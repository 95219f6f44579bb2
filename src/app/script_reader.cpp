/*
 * Turns script lines into commands that carry their line numbers, from one of two sources.
 * LoadFile parses a whole file into a list that Next then walks; once a stream is followed, Next
 * ignores that list and parses fresh lines on demand.
 */
#include "app/script_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace pw::app {

bool ScriptReader::LoadFile(const char* path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::string("script: cannot read ") + path + ": " + std::strerror(errno);
        return false;
    }
    steps_.clear();
    next_ = 0;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        ScriptStep step;
        step.line = number;
        std::string what;
        switch (ParseScriptLine(line, step.command, what)) {
            case ScriptLine::kCommand:
                steps_.push_back(std::move(step));
                break;
            case ScriptLine::kNothing:
                break;
            case ScriptLine::kBad:
                error = ScriptError(number, what);
                return false;
        }
    }
    // The loop ends alike at the end of the file and on a read failure; only bad() tells them
    // apart.
    if (file.bad()) {
        error = std::string("script: cannot read ") + path;
        return false;
    }
    return true;
}

bool ScriptReader::Next(ScriptStep& step, std::string& error) {
    // Cleared first, so that false with an empty error means the end of the script.
    error.clear();
    if (stream_ == nullptr) {
        if (next_ >= steps_.size()) return false;
        step = steps_[next_++];
        return true;
    }
    std::string line;
    while (std::getline(*stream_, line)) {
        ++lineNumber_;
        std::string what;
        switch (ParseScriptLine(line, step.command, what)) {
            case ScriptLine::kCommand:
                step.line = lineNumber_;
                return true;
            case ScriptLine::kNothing:
                break;
            case ScriptLine::kBad:
                error = ScriptError(lineNumber_, what);
                return false;
        }
    }
    return false;
}

}  // namespace pw::app
