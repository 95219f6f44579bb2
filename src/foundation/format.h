// printf-style formatting into a VString, and numbers to text.
#pragma once

#include <cstdarg>

#include "foundation/vstring.h"

namespace pw::foundation {

// The size of Format's work buffer; a longer result is cut to one less
// character and reported with the box "VString owflw".
inline constexpr int kFormatBufferSize = 2048;

VString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
VString FormatArgs(const char* format, va_list args);

// Format with the general text of that id as the format.
VString FormatText(int textId, ...);

// The value with that many decimals; -1 means the "%lf" default of six.
VString NumberText(double value, int decimals);

}  // namespace pw::foundation
