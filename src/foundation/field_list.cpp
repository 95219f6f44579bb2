/*
 * Looks up tagged fields in a text the list owns and cuts each found field out of it. The lookups
 * all end in Find, which uses FieldEnd to measure the field, TakeValue to copy it and RemoveRange
 * to close the gap. Number lookups parse the value after the field is gone, so a second lookup of
 * a key sees only what is left.
 */
#include "foundation/field_list.h"

#include <strings.h>

#include <cstring>

#include "foundation/number_format.h"
#include "foundation/text_helpers.h"

namespace pw::foundation {

namespace {

// The found value truncated into number, else the default if there is one;
// answers whether the value was found.
template <typename Number>
bool StoreNumber(std::optional<double> found, Number& number, std::optional<Number> defaultValue,
                 Number (*truncate)(double)) {
    // With neither a found value nor a default, number keeps what the caller had in it.
    if (found) {
        number = truncate(*found);
    } else if (defaultValue) {
        number = *defaultValue;
    }
    return found.has_value();
}

}  // namespace

FieldList::FieldList(const char* text, const char* separators)
    : text_(text), separators_(separators) {}

bool FieldList::IsSeparator(char c) const {
    // strchr also matches the terminating 0, so without the first test the end of the text would
    // count as a separator.
    return c != 0 && separators_ != nullptr && std::strchr(separators_, c) != nullptr;
}

bool FieldList::Find(const char* key, VString* value, const char* defaultValue) {
    if (value && defaultValue) value->Assign(defaultValue);
    if (!key) return false;
    // The key may bring its own separator: "/Tit:" looks for the same field as "Tit:".
    if (IsSeparator(key[0])) ++key;
    const std::size_t keyLength = std::strlen(key);
    const char* text = text_.Data();
    for (int at = 0; text[at] != 0; ++at) {
        if (!IsSeparator(text[at])) continue;
        if (strncasecmp(text + at + 1, key, keyLength) != 0) continue;
        const int valueStart = at + 1 + static_cast<int>(keyLength);
        const int end = FieldEnd(valueStart);
        if (value) TakeValue(*value, valueStart, end);
        // Comes after TakeValue because it shifts the text. In "/Tit:Hello//World/NoHelp" the key
        // "Tit:" has its value from 5 to 17; removing 0 to 17 leaves "/NoHelp".
        RemoveRange(at, end);
        return true;
    }
    return false;
}

// A separator ends the field unless it is doubled; a doubled one is passed over
// as a pair.
int FieldList::FieldEnd(int from) const {
    const char* text = text_.Data();
    int at = from;
    while (text[at] != 0) {
        if (IsSeparator(text[at])) {
            // Doubled means the same character twice: with the separators "/-", a "/-" inside the
            // text ends the field at the "/".
            if (text[at + 1] != text[at]) break;
            ++at;
        }
        ++at;
    }
    return at;
}

void FieldList::TakeValue(VString& value, int start, int end) const {
    // A key found without a value empties value, replacing the default Find put there.
    if (end == start) {
        value.SetLength(0);
        return;
    }
    value.Assign(text_.Data(), start, end - start);
    value.TrimRight();
    value.ReplaceAll("//", "/");
}

void FieldList::RemoveRange(int start, int end) {
    char* text = text_.Buffer();
    const int length = text_.Length();
    // The ranges can overlap, hence memmove; the extra byte carries the terminating 0 along.
    std::memmove(text + start, text + end, static_cast<std::size_t>(length - end) + 1);
    text_.SetLength(length - (end - start));
}

std::optional<double> FieldList::FindValueNumber(const char* key) {
    VString value;
    if (!Find(key, &value)) return std::nullopt;
    return ParseNumber(value);
}

bool FieldList::FindNumber(const char* key, std::int32_t& number,
                           std::optional<std::int32_t> defaultValue) {
    return StoreNumber(FindValueNumber(key), number, defaultValue, TruncateToInt32);
}

bool FieldList::FindNumber16(const char* key, std::int16_t& number,
                             std::optional<std::int16_t> defaultValue) {
    return StoreNumber(FindValueNumber(key), number, defaultValue, TruncateToInt16);
}

bool FieldList::FindFlag(const char* word) {
    if (!word || !*word) return false;
    return Find(word);
}

}  // namespace pw::foundation
