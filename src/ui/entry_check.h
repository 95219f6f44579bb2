// Entries of edit fields against their field format: whether the text can
// be read as the format's kind at all (the range is checked elsewhere), and
// the text the format shows for an accepted entry.
#pragma once

#include "foundation/field_format.h"
#include "foundation/vstring.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// The dictionary's general texts of refused entries.
inline constexpr int kTextEnterNumber = 60;
inline constexpr int kTextEnterDate = 61;
inline constexpr int kTextTooLong = 62;  // %s: the most characters
inline constexpr int kTextNotZero = 63;
inline constexpr int kTextOneCharacter = 64;

struct EntryProblem {
    int textId = 0;  // 0: the entry fits
    int limit = 0;   // the number the text shows (the most characters)
};

// Numbers: an optional sign, digits with thousands separators where the
// user likes, an optional decimal separator with digits (blank is 0; option
// "!0" refuses 0). Dates: blank, or day, month and year (of two or four
// digits) between separators. Texts and one-character fields: at most their
// length.
EntryProblem CheckEntry(const FieldFormat& format, const char* text);

// An accepted entry as the format writes it: numbers with the format's
// decimals and groups, dates as "dd-mm-yy", upper case where the format
// asks for it; other texts unchanged.
VString FormattedEntry(const FieldFormat& format, const char* text);

// A date entry with a four-digit year cut to the two digits dates are read with.
VString TwoDigitYear(const char* text);

}  // namespace pw::ui
