/*
 * Decides whether typed text can be read as its field's kind, and produces the text shown for an
 * accepted entry. The check picks one branch from the kind flags, number before date before plain
 * text, and answers with a text id or 0. Formatting tests number and date in the same order and
 * relies on the check having passed. Both cut a four-digit year to two digits before the date is
 * parsed.
 */
#include "ui/entry_check.h"

#include <cctype>
#include <string>
#include <vector>

#include "foundation/date_format.h"
#include "foundation/number_format.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

constexpr int kFirstFourDigitYear = 1950;  // two-digit years cover 1950 to 2049
constexpr int kLastFourDigitYear = 2049;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Trimmed(const char* text) {
    std::string s = text != nullptr ? text : "";
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Thousands separators may stand anywhere in the whole part, as grouping is not checked, but not
// after the decimal separator. At least one digit is needed on either side: with '.' as decimal
// separator ".5" and "5." pass, "-" does not.
bool IsNumber(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    int digits = 0;
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == ThousandsSeparator()); ++i) {
        if (IsDigit(s[i])) ++digits;
    }
    if (i < s.size() && s[i] == DecimalSeparator()) {
        for (++i; i < s.size() && IsDigit(s[i]); ++i)
            ++digits;
    }
    return digits > 0 && i == s.size();
}

// The day, month and year parts, split at anything but digits and blanks.
std::vector<std::string> DateParts(const std::string& s) {
    // Each separator opens a new part, so "1--24" has an empty middle one and "1-2-24-" a fourth;
    // IsDate refuses both. Blanks open none, so "1 2-3-24" gives 12, 3 and 24.
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (IsDigit(c)) {
            parts.back() += c;
        } else if (c != ' ' && c != '\t') {
            parts.emplace_back();
        }
    }
    return parts;
}

bool IsDate(const std::string& s) {
    const std::vector<std::string> parts = DateParts(s);
    if (parts.size() != 3) return false;
    for (int i = 0; i < 2; ++i) {
        if (parts[static_cast<std::size_t>(i)].empty() ||
            parts[static_cast<std::size_t>(i)].size() > 2)
            return false;
    }
    const std::string& year = parts[2];
    if (year.size() == 4) {
        const int full = std::stoi(year);
        // The century is lost when the year is cut to two digits: 1949 would be read as 2049, so
        // years outside the range are refused here.
        if (full < kFirstFourDigitYear || full > kLastFourDigitYear) return false;
    } else if (year.empty() || year.size() > 2) {
        return false;
    }
    return ParseDate(TwoDigitYear(s.c_str())) > 0;
}

VString UpperCase(const char* text) {
    std::string s = text != nullptr ? text : "";
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return VString(s.c_str());
}

}  // namespace

// A format marked invalid accepts whatever is typed.
EntryProblem CheckEntry(const FieldFormat& format, const char* text) {
    const std::string s = Trimmed(text);
    if ((format.kind & kFieldInvalid) != 0) return {};
    if ((format.kind & kFieldNumber) != 0) {
        if (!s.empty() && !IsNumber(s)) return {kTextEnterNumber, 0};
        // ParseValue sees only text that passed IsNumber; a blank entry counts as zero without
        // being parsed.
        const bool zero = s.empty() || ParseValue(format, s.c_str()) == 0;
        if (zero && (format.kind & kFieldNotZero) != 0) return {kTextNotZero, 0};
        return {};
    }
    if ((format.kind & kFieldDate) != 0) {
        if (!s.empty() && !IsDate(s)) return {kTextEnterDate, 0};
        return {};
    }
    // Measured on the untrimmed text, so blanks at either end count towards the length.
    const int typed = text != nullptr ? static_cast<int>(std::string(text).size()) : 0;
    if ((format.kind & kFieldOneChar) != 0 && typed > 1) return {kTextOneCharacter, 1};
    // A length of 0 sets no limit.
    if ((format.kind & kFieldMaskedText) != 0 && format.length > 0 && typed > format.length) {
        return {kTextTooLong, format.length};
    }
    return {};
}

VString FormattedEntry(const FieldFormat& format, const char* text) {
    if ((format.kind & kFieldNumber) != 0) return VString(FormatField(format, text, false));
    if ((format.kind & kFieldDate) != 0) {
        // A blank date stays as typed instead of being parsed.
        if (Trimmed(text).empty()) return VString(text);
        return DateText(ParseDate(TwoDigitYear(text)));
    }
    if ((format.kind & kFieldUpperCase) != 0) return UpperCase(text);
    return VString(text != nullptr ? text : "");
}

VString TwoDigitYear(const char* text) {
    std::string s = text != nullptr ? text : "";
    // The year is the last run of digits; four digits lose the first two.
    const auto end = s.find_last_of("0123456789");
    if (end == std::string::npos) return VString(s.c_str());
    std::size_t start = end;
    while (start > 0 && IsDigit(s[start - 1]))
        --start;
    // Only a run of exactly four digits is cut: "12-5-2024" becomes "12-5-24", while "12052024"
    // stays whole.
    if (end - start + 1 == 4) s.erase(start, 2);
    return VString(s.c_str());
}

}  // namespace pw::ui
