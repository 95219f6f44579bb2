// Whole files read and written with the game's own file stream, so that a
// failure comes back as a Status that reads as the game would show it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/status.h"

// Every byte of the file at path.
pw::foundation::Status ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes);

// Creates (or empties) the file and writes the bytes; a file that could not be
// written whole is removed again.
pw::foundation::Status WriteWholeFile(const char* path, const std::vector<std::uint8_t>& bytes);
