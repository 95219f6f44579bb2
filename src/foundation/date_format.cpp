/*
 * Converts between calendar dates, day numbers and short texts, and turns millisecond counts into
 * clock times. Day numbers are the common form: ParseDate builds them through DayNumber, and
 * DateText takes them apart again through DateOf. Both directions rest on DaysBeforeYear, so the
 * two must keep using the same formula. Impossible input yields -1 or all zeros rather than an
 * error.
 */
#include "foundation/date_format.h"

#include <cstdio>
#include <ctime>

#include "foundation/text_source.h"

namespace pw::foundation {

namespace {

constexpr int kNeverTextId = 18;
// Both tables are indexed by month 1 to 12 for a common year; entry 0 is only a filler, and
// callers add the leap day themselves.
constexpr int kDaysBeforeMonth[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kDaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Day numbers of the days before 1 January of the year.
std::int64_t DaysBeforeYear(std::int64_t year) {
    // The year before is used for the leap counts because a year's own leap day falls after its 1
    // January. For 2000 this gives 730000 + 499 - 19 + 4 = 730484, so 1 January 2000 is day
    // 730485.
    return 365 * year + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
}

int MonthLength(int month, int year) {
    return kDaysInMonth[month] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int FullYear(int year) {
    if (year >= 100) return year;
    return year >= 50 ? 1900 + year : 2000 + year;
}

// The year whose days include the day number (day number >= 1).
std::int64_t YearOf(std::int64_t dayNumber) {
    // 400 Gregorian years have 146097 days, so this estimate is close and the two loops only
    // correct it at year boundaries. The 64-bit product cannot overflow for a 32-bit day number.
    std::int64_t year = dayNumber * 400 / 146097;
    while (DaysBeforeYear(year + 1) < dayNumber)
        ++year;
    while (year > 0 && DaysBeforeYear(year) >= dayNumber)
        --year;
    return year;
}

// Reads up to two digits after optional blanks and answers where reading stopped.
const char* ReadTwoDigits(const char* text, int& value) {
    value = 0;
    while (*text == ' ')
        ++text;
    for (int i = 0; i < 2 && *text >= '0' && *text <= '9'; ++i, ++text) {
        value = value * 10 + (*text - '0');
    }
    return text;
}

bool IsDigitOrBlank(char c) {
    return c == ' ' || (c >= '0' && c <= '9');
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DayNumber(int day, int month, int year) {
    // The month must be checked before MonthLength and kDaysBeforeMonth use it as an index.
    if (year < 0 || month < 1 || month > 12) return -1;
    year = FullYear(year);
    if (day < 1 || day > MonthLength(month, year)) return -1;
    const int leapDay = month > 2 && IsLeapYear(year) ? 1 : 0;
    const std::int64_t number = day + kDaysBeforeMonth[month] + leapDay + DaysBeforeYear(year);
    // Dates past the 32-bit range (and the "never" value itself) are not dates.
    if (number >= kNeverDate) return -1;
    return static_cast<std::int32_t>(number);
}

CalendarDate DateOf(std::int32_t dayNumber) {
    CalendarDate date;
    if (dayNumber < 1) return date;
    const std::int64_t year = YearOf(dayNumber);
    int dayOfYear = static_cast<int>(dayNumber - DaysBeforeYear(year));
    // Year 0 lies before the leap-year count starts and has 365 days.
    const bool leap = DaysBeforeYear(year + 1) - DaysBeforeYear(year) == 366;
    // Takes off whole months until the rest fits. Day 61 of a leap year loses 31 and then 29,
    // leaving 1 March.
    int month = 1;
    while (month < 12) {
        const int length = kDaysInMonth[month] + (month == 2 && leap ? 1 : 0);
        if (dayOfYear <= length) break;
        dayOfYear -= length;
        ++month;
    }
    date.day = dayOfYear;
    date.month = month;
    date.year = static_cast<int>(year);
    return date;
}

VString DateText(std::int32_t dayNumber) {
    CalendarDate date;
    if (dayNumber == kNeverDate) {
        VString never = GeneralText(kNeverTextId);
        if (never.Length() != 0) return never;
        date = {99, 99, 9999};
    } else if (dayNumber != kNoDate && dayNumber != INT32_MIN) {
        date = DateOf(dayNumber);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02i%c%02i%c%02i", date.day, kDateSeparator, date.month,
                  kDateSeparator, date.year % 100);
    return VString(text);
}

std::int32_t ParseDate(const char* text) {
    if (text == nullptr) return kNoDate;
    const char* parts[3] = {text, "", ""};
    int found = 1;
    for (int i = 0; i < 7 && text[i] != '\0' && found < 3; ++i) {
        // Each separator starts a new part, while blanks do not. Parts that are not found stay
        // empty and read as 0.
        if (!IsDigitOrBlank(text[i])) parts[found++] = text + i + 1;
    }
    int day, month, year;
    ReadTwoDigits(parts[0], day);
    ReadTwoDigits(parts[1], month);
    ReadTwoDigits(parts[2], year);
    // Tested before DayNumber, which would answer -1 for day 0.
    if (day == 0 && month == 0 && year == 0) return kNoDate;
    // The century is added here, so year 00 becomes 2000, and DayNumber takes the full year
    // unchanged.
    return DayNumber(day, month, year < 50 ? 2000 + year : 1900 + year);
}

VString DurationText(std::uint32_t milliseconds, int style) {
    // Hours are not reduced modulo 24. 3723456 ms gives 1 hour, 2 minutes, 3 seconds, tenth 4 and
    // 456 ms.
    const unsigned hours = milliseconds / 3600000u;
    const unsigned minutes = milliseconds / 60000u % 60u;
    const unsigned seconds = milliseconds / 1000u % 60u;
    char text[48];
    switch (style) {
        case kDurationHoursMinutes:
            std::snprintf(text, sizeof text, "%02u:%02u", hours, minutes);
            break;
        case kDurationSeconds:
            std::snprintf(text, sizeof text, "%02u:%02u:%02u", hours, minutes, seconds);
            break;
        case kDurationTenths:
            std::snprintf(text, sizeof text, "%02u:%02u:%02u.%u", hours, minutes, seconds,
                          milliseconds / 100u % 10u);
            break;
        case kDurationMillis:
            std::snprintf(text, sizeof text, "%02u:%02u:%02u:%3u", hours, minutes, seconds,
                          milliseconds % 1000u);
            break;
        default:
            // An unknown style gives an empty text.
            text[0] = '\0';
    }
    return VString(text);
}

std::int32_t TodayNumber() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0. The result, such as 20240305, is not a day
    // number and must not go to DateOf or DateText.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace pw::foundation
