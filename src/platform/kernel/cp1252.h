// Conversion between UTF-8 and the single-byte Western code page (Windows-1252) in which
// every dictionary text is stored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win::cp1252 {

// The Unicode code point of one Windows-1252 byte. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) answer the C1 control of the same number.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point; false when the code page has no such character
// (the five unassigned bytes are not characters either).
bool FromUnicode(char32_t code, unsigned char& byte);

// Converts UTF-8 to Windows-1252. On failure answers false and sets errorOffset to the
// offset of the offending sequence in utf8 and problem to a short description.
bool FromUtf8(std::string_view utf8, std::string& out, std::size_t& errorOffset,
              std::string& problem);

// Appends the UTF-8 form of one code point.
void AppendUtf8(char32_t code, std::string& out);

// Converts UTF-8 to Windows-1252, putting '?' for every character the code page lacks and
// for every malformed sequence (text from the desktop: the clipboard, typed text, file names).
std::string FromUtf8Lossy(std::string_view utf8);

// Converts Windows-1252 bytes to UTF-8.
std::string ToUtf8(std::string_view bytes);

}  // namespace win::cp1252
