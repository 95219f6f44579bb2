/*
 * Checks the conversions between calendar dates, day numbers and texts, and also the duration
 * texts and today's date. DayNumber is pinned to known values first, and then serves as the
 * measure for DateOf, DateText and ParseDate. Special numbers run through all of it: -1 for an
 * impossible date, kNoDate for none and kNeverDate for never.
 */
#include "foundation/date_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "foundation/text_source.h"

using namespace pw::foundation;

TEST(DayNumberTest, RejectsImpossibleDates) {
    // Years divisible by 100 but not by 400, such as 1900 and 2100, have no 29 February.
    const struct {
        int day, month, year;
    } kImpossible[] = {{29, 2, 1900}, {29, 2, 2100}, {31, 4, 2000}, {0, 1, 2000},
                       {32, 1, 2000}, {1, 0, 2000},  {1, 13, 2000}, {1, 1, -1}};
    for (const auto& d : kImpossible) {
        EXPECT_EQ(DayNumber(d.day, d.month, d.year), -1)
            << d.day << "-" << d.month << "-" << d.year;
    }
    EXPECT_NE(DayNumber(29, 2, 2000), -1);
    EXPECT_NE(DayNumber(29, 2, 2024), -1);
}

// In the sum below, 500 - 20 + 5 are the leap days of the 2000 finished years: 2000 / 4, less 2000
// / 100, plus 2000 / 400.
TEST(DayNumberTest, FollowsTheDefiningSum) {
    // 1 + 365 * 2001 + 500 - 20 + 5
    EXPECT_EQ(DayNumber(1, 1, 2001), 730851);
    EXPECT_EQ(DayNumber(1, 3, 2000) - DayNumber(28, 2, 2000), 2) << "2000 is a leap year";
    EXPECT_EQ(DayNumber(1, 3, 1900) - DayNumber(28, 2, 1900), 1) << "1900 is not";
    EXPECT_EQ(DayNumber(1, 1, 2001) - DayNumber(31, 12, 2000), 1);
}

// Years 50 to 99 belong to the 1900s and years 0 to 49 to the 2000s.
TEST(DayNumberTest, TwoDigitYearsMeanTheNearestCentury) {
    EXPECT_EQ(DayNumber(1, 1, 99), DayNumber(1, 1, 1999));
    EXPECT_EQ(DayNumber(1, 1, 50), DayNumber(1, 1, 1950));
    EXPECT_EQ(DayNumber(1, 1, 49), DayNumber(1, 1, 2049));
    EXPECT_EQ(DayNumber(1, 1, 1), DayNumber(1, 1, 2001));
    // 366 is the number of 1-1-1; 99 years later 24 leap days have passed.
    EXPECT_EQ(DayNumber(1, 1, 100), 366 + 365 * 99 + 24) << "three-digit years are kept";
}

TEST(DayNumberTest, YearsBeyondTheThirtyTwoBitRangeAreNotDates) {
    EXPECT_EQ(DayNumber(1, 1, INT_MAX), -1);
    // About 5880000 * 365.2425 = 2147625900 days, just above the largest 32-bit value 2147483647.
    // The year 5000000 still fits.
    EXPECT_EQ(DayNumber(1, 1, 5880000), -1);
    EXPECT_NE(DayNumber(31, 12, 5000000), -1);
}

TEST(DateOfTest, InvertsDayNumberOverSixCenturies) {
    const std::int32_t first = DayNumber(1, 1, 1700);
    const std::int32_t last = DayNumber(31, 12, 2300);
    // Goes through each day, so it crosses the end of February in century years with a leap day
    // (2000) and without one (1700, 1800, 1900, 2100, 2200 and 2300).
    for (std::int32_t n = first; n <= last; ++n) {
        const CalendarDate date = DateOf(n);
        ASSERT_EQ(DayNumber(date.day, date.month, date.year), n)
            << date.day << "-" << date.month << "-" << date.year;
    }
}

TEST(DateOfTest, EarliestAndMeaninglessNumbers) {
    // The fields are compared one by one, because turning them back with DayNumber would read year
    // 1 as 2001.
    const CalendarDate first = DateOf(366);
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(first.month, 1);
    EXPECT_EQ(first.year, 1);
    const CalendarDate none = DateOf(-5);
    EXPECT_EQ(none.day + none.month + none.year, 0);
    const CalendarDate last = DateOf(kNeverDate - 1);
    EXPECT_EQ(DayNumber(last.day, last.month, last.year), kNeverDate - 1)
        << "the largest day numbers still resolve";
}

TEST(DateTextTest, DayMonthAndTwoDigitYear) {
    EXPECT_STREQ(DateText(DayNumber(5, 7, 2023)).Data(), "05-07-23");
    EXPECT_STREQ(DateText(DayNumber(31, 12, 1999)).Data(), "31-12-99");
    EXPECT_STREQ(DateText(kNoDate).Data(), "00-00-00");
    EXPECT_STREQ(DateText(INT32_MIN).Data(), "00-00-00");
    EXPECT_STREQ(DateText(kNeverDate).Data(), "99-99-99");
}

namespace {

// Answers for id 18 only, so "never" appears only if DateText asks for exactly that text.
VString NeverText(int id) {
    return VString(id == 18 ? "never" : "");
}

}  // namespace

TEST(DateTextTest, NeverUsesTheDictionaryTextWhenThereIsOne) {
    // The text source is shared by the process, and the test above expects "99-99-99" without one.
    // The check below is an EXPECT, so the previous source is put back even when it fails.
    const TextSource previous = SetTextSource({nullptr, NeverText});
    EXPECT_STREQ(DateText(kNeverDate).Data(), "never");
    SetTextSource(previous);
}

TEST(ParseDateTest, ReadsDayMonthAndYearBetweenAnySeparators) {
    const struct {
        const char* text;
        // Zeros and an empty text mean no date, while numbers that form no valid date give -1.
        // "1203" has no separator, so it is a single number and not a date. A missing year counts
        // as 0, which makes "24-12" a day in 2000.
        std::int32_t expected;
    } kCases[] = {
        {"24-12-99", DayNumber(24, 12, 1999)},
        {"24/12/49", DayNumber(24, 12, 2049)},
        {" 1. 2.03", DayNumber(1, 2, 2003)},
        {"1-2-50", DayNumber(1, 2, 1950)},
        {"00-00-00", kNoDate},
        {"", kNoDate},
        {"31-02-99", -1},
        {"1203", -1},
        {"24-12", DayNumber(24, 12, 2000)},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ParseDate(c.text), c.expected) << c.text;
    EXPECT_EQ(ParseDate(nullptr), kNoDate);
}

TEST(DurationTextTest, ShowsEveryStyle) {
    const struct {
        std::uint32_t milliseconds;
        int style;
        const char* text;
    } kCases[] = {
        {3723456, kDurationHoursMinutes, "01:02"}, {3723456, kDurationSeconds, "01:02:03"},
        {3723456, kDurationTenths, "01:02:03.4"},  {3723456, kDurationMillis, "01:02:03:456"},
        {7, kDurationMillis, "00:00:00:  7"},      {360000000, kDurationSeconds, "100:00:00"},
        {0, kDurationSeconds, "00:00:00"},         {1000, 9, ""},
    };
    // Milliseconds are padded with blanks to three places, hours grow beyond two digits when
    // needed, and the unknown style 9 gives an empty text.
    for (const auto& c : kCases) {
        EXPECT_STREQ(DurationText(c.milliseconds, c.style).Data(), c.text)
            << c.milliseconds << " style " << c.style;
    }
}

TEST(TodayNumberTest, IsTheLocalDateAsOneNumber) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Year, month and day side by side, so 24 December 1999 would be 19991224. tm_year counts
        // from 1900 and tm_mon from 0.
        const std::int32_t expected =
            (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
        if (TodayNumber() == expected) return;  // a second try covers midnight
    }
    FAIL() << "TodayNumber does not match the local date";
}
