// FieldList: tagged fields in a separator-delimited text, such as
// "/Tit:Hello//World/NoHelp". Each field starts at a separator and is a flag
// word or a key ending in ":" followed by its value; a separator inside a value
// is written doubled. Finding a field removes it, so each key is found once and
// what is left at the end are the fields nobody asked for.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/vstring.h"

namespace pw::foundation {

class FieldList {
  public:
    // Copies the text; the separators (for example "/" or "/-") must stay alive
    // as long as the list.
    FieldList(const char* text, const char* separators);

    // Finds the first field whose start matches the key (ignoring case, the key
    // being a prefix of the field) and removes it. The value, when asked for, is
    // the field's text after the key without trailing blanks and tabs and with
    // every "//" made "/"; when a default is given too, value starts as it.
    bool Find(const char* key, VString* value = nullptr, const char* defaultValue = nullptr);

    // The value read as a number and truncated; not found: the default, if any.
    bool FindNumber(const char* key, std::int32_t& number,
                    std::optional<std::int32_t> defaultValue = std::nullopt);
    bool FindNumber16(const char* key, std::int16_t& number,
                      std::optional<std::int16_t> defaultValue = std::nullopt);

    // Finds and removes a flag word; an empty word is never found.
    bool FindFlag(const char* word);

    // What is left of the text.
    const VString& Text() const { return text_; }

  private:
    bool IsSeparator(char c) const;
    int FieldEnd(int from) const;
    void TakeValue(VString& value, int start, int end) const;
    void RemoveRange(int start, int end);
    std::optional<double> FindValueNumber(const char* key);

    VString text_;
    const char* separators_;
};

}  // namespace pw::foundation
