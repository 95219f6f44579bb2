// Numbers shown to the player: the process-wide thousands and decimal
// separators, fixed-decimal texts with digit groups, reading such texts back,
// and truncation of doubles to integers that stays defined out of range.
#pragma once

#include <cstdint>

#include "foundation/vstring.h"

namespace pw::foundation {

// "." and "," until the application sets the system's ones at start-up.
char ThousandsSeparator();
char DecimalSeparator();
void SetNumberSeparators(char thousands, char decimal);

// The value rounded (half up on the scaled magnitude) to that many decimals,
// with the decimal separator and, when grouped, the thousands separator before
// every group of three integer digits. A negative value gets a leading "-".
VString NumberWithDecimals(double value, int decimals, bool grouped);

// Reads a number written with the current separators: thousands separators are
// dropped, the decimal separator stands for ".", and at most the first 27
// characters so made are read as a decimal number (0 when none is there).
double ParseLocalNumber(const char* text);

// Truncation towards zero, limited to the target range (NaN gives 0).
std::int32_t TruncateToInt32(double value);
std::int16_t TruncateToInt16(double value);

}  // namespace pw::foundation
