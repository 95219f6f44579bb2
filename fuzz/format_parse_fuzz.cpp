// Feeds arbitrary texts to the format parsers: the first line is parsed as a
// field format and used to show sample, value and field texts; the second is
// read as a number, a date and a field text; eight further bytes make a value
// and the calendar and duration inputs.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/date_format.h"
#include "foundation/error_reporter.h"
#include "foundation/field_format.h"
#include "foundation/number_format.h"

using namespace pw::foundation;

namespace {

int IgnoreBox(const ErrorBox&) {
    return 1;
}

struct Input {
    std::string format;
    std::string text;
    std::uint64_t bits = 0;
};

Input Split(const uint8_t* data, size_t size) {
    Input input;
    size_t i = 0;
    for (; i < size && data[i] != '\n'; ++i) {
        if (data[i]) input.format.push_back(static_cast<char>(data[i]));
    }
    for (++i; i < size && data[i] != '\n'; ++i) {
        if (data[i]) input.text.push_back(static_cast<char>(data[i]));
    }
    for (++i; i < size; ++i)
        input.bits = input.bits << 8 | data[i];
    return input;
}

void CheckCString(const char* text) {
    if (!text) std::abort();
    (void)std::strlen(text);
}

void ExerciseFormat(const Input& input, double value) {
    const FieldFormat format = ParseFormat(input.format.c_str());
    CheckCString(FormatSample(format, false));
    CheckCString(FormatSample(format, true));
    CheckCString(FormatValue(format, value, false));
    CheckCString(FormatValue(format, value, true));
    CheckCString(FormatField(format, input.text.c_str(), false));
    (void)ParseValue(format, input.text.c_str());
}

void ExerciseCalendar(const Input& input) {
    const std::int32_t parsed = ParseDate(input.text.c_str());
    if (parsed > 0) {
        const CalendarDate date = DateOf(parsed);
        if (DayNumber(date.day, date.month, date.year) != parsed) std::abort();
    }
    const auto day = static_cast<std::int32_t>(input.bits);
    const CalendarDate date = DateOf(day);
    // Years below 100 are read as 19yy or 20yy, so only later ones come back.
    if (date.year >= 100 && day != kNeverDate &&
        DayNumber(date.day, date.month, date.year) != day) {
        std::abort();
    }
    (void)DayNumber(static_cast<std::int8_t>(input.bits >> 32),
                    static_cast<std::int8_t>(input.bits >> 40),
                    static_cast<std::int16_t>(input.bits >> 48));
    CheckCString(DateText(day));
    CheckCString(DurationText(static_cast<std::uint32_t>(input.bits >> 16), input.bits % 7));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetErrorSink(IgnoreBox);
    const Input input = Split(data, size);
    double value;
    std::memcpy(&value, &input.bits, sizeof value);
    ExerciseFormat(input, value);
    ExerciseFormat(input, static_cast<double>(static_cast<std::int64_t>(input.bits)) / 1000);
    CheckCString(NumberWithDecimals(value, static_cast<int>(input.bits % 300), input.bits & 1));
    (void)ParseLocalNumber(input.text.c_str());
    ExerciseCalendar(input);
    return 0;
}
