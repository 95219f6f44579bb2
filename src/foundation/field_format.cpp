/*
 * Parses compact format texts into FieldFormat and uses the result to show, size and read field
 * contents. ParseFormat works from left to right: kind letter, length, number options, then the
 * word options separated by blanks or slashes. Later steps may override what earlier ones set, so
 * their order matters. The formatting functions choose their branch from the kind flags alone, and
 * FormatField sends numbers through ParseValue and FormatValue.
 */
#include "foundation/field_format.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "foundation/date_format.h"
#include "foundation/error_reporter.h"
#include "foundation/format.h"
#include "foundation/number_format.h"
#include "foundation/text_helpers.h"
#include "foundation/token_scanner.h"
#include "foundation/vstring.h"

namespace pw::foundation {

namespace {

// The largest value the 16-bit length field can hold.
constexpr unsigned kCountLimit = 65535;

void ShowFormatError(const char* pattern, const char* text) {
    const VString message = Format(pattern, text);
    ShowErrorBox(DefaultOwner(), message, "Error", win::MB_OK | win::MB_ICONHAND);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at text, saturating at kCountLimit, and moves past them.
unsigned ReadCount(const char*& text) {
    unsigned count = 0;
    for (; IsDigit(*text); ++text) {
        count = count * 10 + static_cast<unsigned>(*text - '0');
        // Clamping after each digit also keeps the next multiplication by ten far from
        // overflowing.
        if (count > kCountLimit) count = kCountLimit;
    }
    return count;
}

// Limits the value instead of cutting off its upper bits: 300 becomes 255.
std::uint8_t LowByte(unsigned value) {
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

struct KindLetter {
    char letter;
    std::uint32_t kind;
    std::uint8_t valueType;
    std::uint16_t length;  // used when no digits follow the letter
};

// Letters are matched exactly, including case. "X" sets no kind flag and so ends in the plain text
// branches; "!" selects the invalid kind without showing an error box.
constexpr KindLetter kKindLetters[] = {
    {'#', kFieldNumber, kValueLong, 0}, {'$', kFieldMaskedText, kValueText, 0},
    {'F', kFieldDate, kValueDate, 8},   {'O', kFieldOneChar, kValueChar, 1},
    {'X', 0, kValuePlainText, 0},       {'!', kFieldInvalid, 0, 0},
};

// Sets kind, value type and length from the kind letter; false for an unknown letter.
bool SetKind(FieldFormat& format, char letter) {
    for (const KindLetter& kind : kKindLetters) {
        if (kind.letter != letter) continue;
        format.kind = kind.kind;
        format.valueType = kind.valueType;
        format.length = kind.length;
        return true;
    }
    return false;
}

// The characters after a number's length, up to a blank, a "/" or the end.
const char* ReadNumberOptions(FieldFormat& format, const char* at, const char* whole) {
    // For "#6.2 Max:100" this starts at ".", reads 2 decimals and stops at the blank, leaving "
    // Max:100" to ReadOptions. An unknown character is reported and skipped.
    while (*at && *at != ' ' && *at != '/') {
        const char option = *at++;
        if (option == '*') {
            format.scale = LowByte(ReadCount(at));
        } else if (option == ',') {
            format.kind |= kFieldThousands;
        } else if (option == '.') {
            format.decimals = LowByte(ReadCount(at));
        } else {
            ShowFormatError("Format:%s", whole);
        }
    }
    // A long cannot hold decimals, so the type changes here; a "Tv:" option can still replace it,
    // as it is read later.
    if (format.decimals > 0) format.valueType = kValueDouble;
    return at;
}

bool StartsWith(const char* token, const char* prefix) {
    // A token shorter than the prefix differs at its terminator, so a match guarantees that the
    // characters after the prefix can be read.
    return strncasecmp(token, prefix, std::strlen(prefix)) == 0;
}

bool SetValueType(FieldFormat& format, char letter) {
    // The cast is needed because toupper is undefined for negative char values.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'B':
            format.valueType = kValueByte;
            return true;
        case 'C':
            format.valueType = kValueChar;
            return true;
        case 'D':
            format.valueType = kValueDouble;
            return true;
        case 'F':
            format.valueType = kValueFloat;
            return true;
        case 'L':
            format.valueType = kValueLong;
            return true;
        case 'S':
            format.valueType = kValueShort;
            return true;
        default:
            return false;
    }
}

struct WordOption {
    const char* word;
    std::uint32_t kindFlag;
    std::uint8_t displayFlag;
};

constexpr WordOption kWordOptions[] = {
    {"!0", kFieldNotZero, 0},        {"0=b", kFieldZeroBlank, 0},     {"May", kFieldUpperCase, 0},
    {"Upp", kFieldUpperCase, 0},     {"Scllint", 0, kDisplayScllint}, {"Out", 0, kDisplayOut},
    {"BlueRed", 0, kDisplayBlueRed},
};

bool ApplyWordOption(FieldFormat& format, const char* token) {
    for (const WordOption& option : kWordOptions) {
        if (strcasecmp(token, option.word) != 0) continue;
        // Flags are added, so several word options can be combined; each table row sets a flag in
        // one field and 0 in the other.
        format.kind |= option.kindFlag;
        format.display |= option.displayFlag;
        return true;
    }
    return false;
}

bool ApplyOption(FieldFormat& format, const char* token) {
    // Unlike the other options, this prefix must match in case.
    if (std::strncmp(token, "LnEd:", 5) == 0) {
        const char* count = token + 5;
        format.editLength = LowByte(ReadCount(count));
        return true;
    }
    if (StartsWith(token, "Tv:")) return SetValueType(format, token[3]);
    // The comma operator stores the limit and then answers true, whatever the number is.
    if (StartsWith(token, "Max:")) return format.maximum = ParseNumber(token + 4), true;
    if (StartsWith(token, "Min:")) return format.minimum = ParseNumber(token + 4), true;
    return IsBlankText(token) || ApplyWordOption(format, token);
}

void ReadOptions(FieldFormat& format, const char* rest) {
    // NextToken with null continues a scan kept outside this function, so a scan the caller may
    // have in progress is set aside first.
    const bool pushed = PushScan() >= 0;
    for (const char* token = NextToken(rest, " /"); token; token = NextToken(nullptr, " /")) {
        // Lets "/May" match the table entry "May".
        if (*token == '/') ++token;
        if (!ApplyOption(format, token)) ShowFormatError("Format:%s", token);
    }
    // A failed push saved nothing, so popping would take an outer scan's mark.
    if (pushed) PopScan();
}

VString Repeated(const char* pattern, int count) {
    const std::size_t patternLength = std::strlen(pattern);
    std::string text;
    // The pattern restarts when used up: "MMM__" with count 7 gives "MMM__MM".
    for (int i = 0; i < count && i < VString::kMaxLength; ++i)
        text += pattern[i % patternLength];
    return VString(text.c_str());
}

VString NumberSample(const FieldFormat& format) {
    const int digits = std::min<int>(format.length, VString::kMaxLength);
    std::string sample;
    for (int i = 0; i < digits; ++i) {
        // A separator goes in where the digits still to come are a multiple of three: with 8
        // digits before the third and the sixth, as in 99,999,999. The test for i > 0 avoids a
        // leading one with 6 digits.
        if ((format.kind & kFieldThousands) && i > 0 && (digits - i) % 3 == 0) {
            sample += ThousandsSeparator();
        }
        sample += '9';
    }
    if (format.decimals > 0) {
        sample += DecimalSeparator();
        sample.append(format.decimals, '9');
    }
    return VString(sample.c_str());
}

VString TextSample(const FieldFormat& format, bool useEditLength) {
    const int count = useEditLength ? format.editLength : format.length;
    // Short or upper-case fields are measured with mostly wide letters, longer ones with a
    // mixed-case pattern.
    const bool wide = count < 16 || (format.kind & kFieldUpperCase);
    return Repeated(wide ? "MMM__" : "Aeiou", count);
}

}  // namespace

FieldFormat ParseFormat(const char* text) {
    FieldFormat format;
    if (!text) text = "";
    // An empty or null text arrives here with a terminator as its letter, which matches no table
    // entry and is reported like a bad letter.
    if (!SetKind(format, text[0])) {
        ShowFormatError("Format %s", text);
        return FieldFormat();
    }
    const char* at = text + 1;
    // Without digits the letter's own length stays, such as 8 for "F". ReadCount's limit keeps the
    // cast from losing bits.
    if (IsDigit(*at)) format.length = static_cast<std::uint16_t>(ReadCount(at));
    if (format.kind & kFieldNumber) at = ReadNumberOptions(format, at, text);
    // Set before the options are read, so that "LnEd:" can replace it.
    format.editLength = static_cast<std::uint8_t>(format.length & 0xFF);
    ReadOptions(format, at);
    return format;
}

const char* FormatSample(const FieldFormat& format, bool useEditLength) {
    // One buffer serves all calls, so a caller must copy the text to keep it, and threads must not
    // call this at the same time.
    static VString sample;
    if (format.kind & kFieldInvalid) {
        sample = "FmtErr";
    } else if (format.kind & kFieldNumber) {
        sample = NumberSample(format);
    } else if (format.kind & kFieldDate) {
        sample = "23/12/99";
    } else if (format.kind & kFieldOneChar) {
        sample = "O";
    } else {
        sample = TextSample(format, useEditLength);
    }
    return sample.Data();
}

const char* FormatValue(const FieldFormat& format, double value, bool plain) {
    static VString text;
    if (format.kind & kFieldDate) {
        text = DateText(TruncateToInt32(value));
    } else if (format.kind & kFieldInvalid) {
        text = "FmtErr";
    } else if ((format.kind & kFieldZeroBlank) && value == 0) {
        text.SetLength(0);
    } else {
        const bool grouped = (format.kind & kFieldThousands) && !plain;
        text = NumberWithDecimals(value, format.decimals, grouped);
    }
    return text.Data();
}

const char* FormatField(const FieldFormat& format, const char* text, bool plain) {
    // This result lives in FormatValue's buffer, while the last return hands back the caller's own
    // pointer. Dates take that last path and are not formatted again.
    if (format.kind & kFieldNumber) return FormatValue(format, ParseValue(format, text), plain);
    if (format.kind & kFieldInvalid) return "FmtErr";
    return text ? text : SharedEmptyText();
}

double ParseValue(const FieldFormat& format, const char* text) {
    // A double holds each 32-bit day number exactly; an impossible date arrives as -1.
    if (format.kind & kFieldDate) return ParseDate(text);
    return ParseLocalNumber(text);
}

}  // namespace pw::foundation
