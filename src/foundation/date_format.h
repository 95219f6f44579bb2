// Dates as day numbers, their texts, durations shown as clock times and
// today's date as one number.
//
// A day number counts days from a fixed origin with the Gregorian calendar:
// day + days before the month (+1 after February in a leap year) + 365 * year
// + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400.
#pragma once

#include <cstdint>

#include "foundation/vstring.h"

namespace pw::foundation {

inline constexpr std::int32_t kNoDate = 0;
inline constexpr std::int32_t kNeverDate = 2147483647;
inline constexpr char kDateSeparator = '-';

struct CalendarDate {
    int day = 0;
    int month = 0;
    int year = 0;
};

bool IsLeapYear(int year);

// -1 for an impossible date or a negative year; a year below 100 is taken as
// 19yy when at least 50, else as 20yy.
std::int32_t DayNumber(int day, int month, int year);

// The inverse of DayNumber; day numbers below 1 give all zeros.
CalendarDate DateOf(std::int32_t dayNumber);

// "dd-mm-yy"; no date gives "00-00-00", never gives the dictionary's text 18
// or "99-99-99" without it.
VString DateText(std::int32_t dayNumber);

// Reads "d-m-y" (any non-digit, non-blank separators within the first seven
// characters, two-digit year); all zeros give no date, an impossible date -1.
std::int32_t ParseDate(const char* text);

// Durations as clock times. Hours are not limited to 24.
enum DurationStyle {
    kDurationHoursMinutes = 2,  // "01:02"
    kDurationSeconds = 3,       // "01:02:03"
    kDurationTenths = 4,        // "01:02:03.4"
    kDurationMillis = 5,        // "01:02:03:456", milliseconds padded with blanks
};
VString DurationText(std::uint32_t milliseconds, int style);

// The local date as year * 10000 + month * 100 + day.
std::int32_t TodayNumber();

}  // namespace pw::foundation
