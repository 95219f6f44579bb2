// Field formats: a compact text telling how a number, a date or a text is shown
// in a score display or an edit control, how wide the field is and which limits
// apply. "#8," is a number of 8 digits with thousands separators; "#6.2 Max:100"
// one with two decimals up to 100; "$20/May" a text of 20 upper-case characters;
// "F" a date.
#pragma once

#include <cstdint>

namespace pw::foundation {

// Kind flags.
inline constexpr std::uint32_t kFieldNumber = 0x01;
inline constexpr std::uint32_t kFieldMaskedText = 0x02;
inline constexpr std::uint32_t kFieldDate = 0x04;
inline constexpr std::uint32_t kFieldOneChar = 0x08;
inline constexpr std::uint32_t kFieldThousands = 0x10;
inline constexpr std::uint32_t kFieldNotZero = 0x20;    // option "!0"
inline constexpr std::uint32_t kFieldZeroBlank = 0x40;  // option "0=b"
inline constexpr std::uint32_t kFieldUpperCase = 0x80;  // option "May" or "Upp"
inline constexpr std::uint32_t kFieldInvalid = 0x8000;  // shows "FmtErr"

// Types of the value a field is bound to.
inline constexpr std::uint8_t kValueChar = 1;
inline constexpr std::uint8_t kValueByte = 2;
inline constexpr std::uint8_t kValueShort = 3;
inline constexpr std::uint8_t kValueLong = 5;
inline constexpr std::uint8_t kValueFloat = 9;
inline constexpr std::uint8_t kValueDouble = 10;
inline constexpr std::uint8_t kValueDate = 13;
inline constexpr std::uint8_t kValueText = 19;
inline constexpr std::uint8_t kValuePlainText = 21;

// Display options.
inline constexpr std::uint8_t kDisplayScllint = 0x01;
inline constexpr std::uint8_t kDisplayOut = 0x04;
inline constexpr std::uint8_t kDisplayBlueRed = 0x08;

struct FieldFormat {
    std::uint32_t kind = 0;
    std::uint16_t length = 0;  // integer digits of a number, characters of a text
    std::uint8_t decimals = 0;
    std::uint8_t scale = 1;
    std::uint8_t editLength = 0;
    std::uint8_t valueType = 0;
    double minimum = 0;  // minimum and maximum both 0: no range
    double maximum = 0;
    std::uint8_t display = 0;
};

// Parses a format text. A bad kind letter shows "Format %s" and leaves the
// format cleared; a bad option shows "Format:%s" and is skipped.
FieldFormat ParseFormat(const char* text);

// A sample of the widest content, to size a control; valid until the next call.
const char* FormatSample(const FieldFormat& format, bool useEditLength);

// The value as the field shows it (plain: without thousands separators); valid
// until the next call.
const char* FormatValue(const FieldFormat& format, double value, bool plain);

// A text as the field shows it: numbers are read and formatted again, invalid
// formats give "FmtErr", other kinds the text itself.
const char* FormatField(const FieldFormat& format, const char* text, bool plain);

// Reads a text of the field: a date's day number, or a number written with the
// current separators.
double ParseValue(const FieldFormat& format, const char* text);

}  // namespace pw::foundation
