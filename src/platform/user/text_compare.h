// Case-insensitive comparison of ASCII names (classes, registered messages).
#pragma once

#include <string>

namespace win {

bool EqualNoCase(const std::string& a, const char* b);
std::string LowerAscii(const char* text);

}  // namespace win
