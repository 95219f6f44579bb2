// Small readers for the option values of pwpuz subcommands.
#pragma once

#include <cstdint>

// Picture sizes are 16-bit.
constexpr int kMaxPictureSide = 32767;

// A whole decimal integer (an optional "-" sign, digits, nothing else).
bool ParseInteger(const char* text, std::int64_t& value);
// Two positive whole numbers joined by an "x": "640x480", "6x8".
bool ParseDimensions(const char* text, int& first, int& second);
// A decimal number as a whole ("12", "-3", "12.5"), without blanks.
bool IsDecimalNumber(const char* text);
