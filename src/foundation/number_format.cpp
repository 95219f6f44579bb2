#include "foundation/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pw::foundation {

namespace {

char thousandsSeparator = '.';
char decimalSeparator = ',';

constexpr int kLocalNumberLength = 27;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest prefix that reads as a plain decimal number: blanks, a sign,
// digits with one point, and an exponent when digits follow it.
int DecimalPrefixLength(const char* text) {
    int at = 0;
    while (text[at] == ' ' || text[at] == '\t')
        ++at;
    if (text[at] == '+' || text[at] == '-') ++at;
    int digits = 0;
    while (IsDigit(text[at]))
        ++at, ++digits;
    if (text[at] == '.') {
        ++at;
        while (IsDigit(text[at]))
            ++at, ++digits;
    }
    if (digits == 0) return 0;
    if (text[at] == 'e' || text[at] == 'E') {
        int exponent = at + 1;
        if (text[exponent] == '+' || text[exponent] == '-') ++exponent;
        if (IsDigit(text[exponent])) {
            at = exponent;
            while (IsDigit(text[at]))
                ++at;
        }
    }
    return at;
}

// Room for the 309 digits of the largest double, their separators, a sign and
// 255 decimals.
constexpr int kNumberTextSize = 1024;

// Writes the digits of a whole, non-negative number, grouped when asked, and
// answers the position after them.
char* PutWholeDigits(char* out, double whole, bool grouped) {
    char digits[400];
    const int count = std::snprintf(digits, sizeof digits, "%.0f", whole);
    for (int i = 0; i < count; ++i) {
        if (grouped && i > 0 && (count - i) % 3 == 0) *out++ = thousandsSeparator;
        *out++ = digits[i];
    }
    return out;
}

struct Rounded {
    double whole;
    double fraction;  // the decimals as a whole number below the scale
};

// Rounds half up on the scaled magnitude.
Rounded RoundToDecimals(double magnitude, double scale) {
    const double scaled = std::trunc(scale * magnitude + 0.5);
    if (std::isfinite(scaled) || !std::isfinite(magnitude)) {
        const double whole = std::trunc(scaled / scale);
        return {whole, scaled - whole * scale};
    }
    // So many decimals that the scaled value overflows: round the fraction alone.
    Rounded rounded{std::trunc(magnitude), 0};
    rounded.fraction = std::trunc((magnitude - rounded.whole) * scale + 0.5);
    if (rounded.fraction >= scale) {
        rounded.whole += 1;
        rounded.fraction -= scale;
    }
    return rounded;
}

}  // namespace

char ThousandsSeparator() {
    return thousandsSeparator;
}
char DecimalSeparator() {
    return decimalSeparator;
}

void SetNumberSeparators(char thousands, char decimal) {
    thousandsSeparator = thousands;
    decimalSeparator = decimal;
}

VString NumberWithDecimals(double value, int decimals, bool grouped) {
    if (decimals < 0) decimals = 0;
    if (decimals > 255) decimals = 255;
    const Rounded rounded = RoundToDecimals(std::fabs(value), std::pow(10.0, decimals));
    char text[kNumberTextSize];
    char* out = text;
    if (value < 0) *out++ = '-';
    out = PutWholeDigits(out, rounded.whole, grouped);
    if (decimals >= 1) {
        *out++ = decimalSeparator;
        out += std::snprintf(out, text + sizeof text - out, "%0*.0f", decimals, rounded.fraction);
    }
    *out = 0;
    return VString(text);
}

double ParseLocalNumber(const char* text) {
    if (!text) return 0;
    char plain[kLocalNumberLength + 1];
    int length = 0;
    for (; *text && length < kLocalNumberLength; ++text) {
        if (*text == thousandsSeparator) continue;
        plain[length++] = *text == decimalSeparator ? '.' : *text;
    }
    plain[length] = 0;
    const int prefix = DecimalPrefixLength(plain);
    plain[prefix] = 0;
    return prefix ? std::strtod(plain, nullptr) : 0;
}

std::int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -2147483648.0) return INT32_MIN;
    if (value >= 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(value);
}

std::int16_t TruncateToInt16(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -32768.0) return INT16_MIN;
    if (value >= 32767.0) return INT16_MAX;
    return static_cast<std::int16_t>(value);
}

}  // namespace pw::foundation
