/*
 * Echoes lines to stdout, flushed at once so that a piped reader sees them promptly, and keeps
 * them for the whole run so prefixes can be looked up later.
 */
#include "demo_report.h"

#include <cstdio>

namespace {

std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

void Report(const std::string& line) {
    Lines().push_back(line);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

const std::vector<std::string>& Reports() {
    return Lines();
}

bool Reported(const std::string& prefix) {
    for (const std::string& line : Lines()) {
        if (line.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}
