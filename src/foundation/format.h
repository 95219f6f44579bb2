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

// Places text where base has its first "%s" ("%%" stands for one "%"); a base
// without "%s" only has its "%%" made "%". For texts from outside (dictionary texts),
// which must never be used as a printf format.
VString SubstituteText(const char* base, const char* text);
// True when the text has a "%s" (not counting "%%s").
bool HasTextPlace(const char* text);

// Format with the general text of that id as the format.
VString FormatText(int textId, ...);

// The value with that many decimals; -1 means the "%lf" default of six.
VString NumberText(double value, int decimals);

}  // namespace pw::foundation
