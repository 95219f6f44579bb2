/*
 * Reads option values with from_chars, which skips no blanks and takes no plus sign. A value
 * counts when something was read and nothing is left over, so "12a" and "" are refused.
 */
#include "tool_args.h"

#include <charconv>
#include <climits>
#include <cstring>

bool ParseInteger(const char* text, std::int64_t& value) {
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    return ptr != text && ec == std::errc() && ptr == end;
}

bool ParseDimensions(const char* text, int& first, int& second) {
    const char* end = text + std::strlen(text);
    const auto [mid, ec1] = std::from_chars(text, end, first);
    // For "640x480" the first number stops at the x; "640" alone stops at the end and is refused
    // before mid + 1 is formed.
    if (mid == text || ec1 != std::errc() || mid == end || (*mid != 'x' && *mid != 'X')) {
        return false;
    }
    const auto [ptr, ec2] = std::from_chars(mid + 1, end, second);
    return ptr != mid + 1 && ec2 == std::errc() && ptr == end && first > 0 && second > 0;
}

bool IsDecimalNumber(const char* text) {
    const char* end = text + std::strlen(text);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text, end, value, std::chars_format::fixed);
    return ptr != text && ec == std::errc() && ptr == end;
}
