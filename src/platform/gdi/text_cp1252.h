// The Windows-1252 code page, in which all text of the program is written.
#pragma once

namespace win {

// The Unicode code point of a Windows-1252 byte; the five unassigned bytes
// map to the C1 control of the same value.
char32_t UnicodeFromCp1252(unsigned char c);

}  // namespace win
