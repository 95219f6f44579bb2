// The sample puzzle: the landscape picture cut into 6 rows of 10, written
// with the authoring tool's puzzle writer.
#pragma once

#include <string>

inline constexpr const char* kSamplePuzzleName = "sample.puz";

// Embeds the JPEG file picturePath; false with a message on stderr on failure.
bool WriteSamplePuzzle(const std::string& path, const std::string& picturePath);
