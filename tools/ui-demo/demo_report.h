// What the demo's windows tell: one line on stdout per thing that happened,
// kept in order so that the headless tour can check them.
#pragma once

#include <string>
#include <vector>

void Report(const std::string& line);
const std::vector<std::string>& Reports();
// Whether a line starting with prefix has been reported.
bool Reported(const std::string& prefix);
