// Whole files read and written with the program's file stream, so that a
// failure comes back as a Status that reads as the game shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/status.h"

namespace pw::foundation {

// Every byte of the file at path; a file that gives fewer bytes than its
// size is kStatusSystemError.
Status ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes);

// Creates (or empties) the file and writes the bytes; a file that could not be
// written whole is removed again.
Status WriteWholeFile(const char* path, const std::vector<std::uint8_t>& bytes);

}  // namespace pw::foundation
