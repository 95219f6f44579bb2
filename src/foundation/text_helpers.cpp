/*
 * Tests, converts and copies zero-terminated texts, treating a null pointer as a valid input
 * throughout. Copies live in static storage: LowerCopy and JoinTextList each keep one text, while
 * TrimmedCopy draws on the shared ring. ParsePoint builds on ParseNumber and then limits the
 * result to 16 bits.
 */
#include "foundation/text_helpers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/text_ring.h"
#include "foundation/vstring.h"

namespace pw::foundation {

namespace {

// JoinTexts accepts ten arguments, which leaves room for a closing null after nine texts.
constexpr int kMaxJoinedTexts = 9;

char LowerChar(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Limits come before the cast because converting an out-of-range double is undefined; NaN would
// pass both comparisons. 40000 gives 32767, and -2.7 is cut to -2.
std::int16_t ToInt16(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -32768.0) return -32768;
    if (value >= 32767.0) return 32767;
    return static_cast<std::int16_t>(value);
}

}  // namespace

double ParseNumber(const char* text) {
    if (!text) return 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // strtoull would also take blanks or a sign here, so "0x-5" is stopped and gives 0, while
        // "0x1F" gives 31.
        if (!std::isxdigit(static_cast<unsigned char>(text[2]))) return 0;
        return static_cast<double>(std::strtoull(text + 2, nullptr, 16));
    }
    return std::strtod(text, nullptr);
}

bool IsBlankText(const char* text) {
    if (!text) return true;
    while (*text == ' ')
        ++text;
    return *text == 0;
}

bool HasNoLetters(const char* text) {
    if (!text) return true;
    for (; *text; ++text) {
        if (std::isalpha(static_cast<unsigned char>(*text))) return false;
    }
    return true;
}

const char* LowerCopy(const char* text) {
    static VString copy;
    copy.Assign(text);
    // After a null text the copy points at the shared empty text, which must not be written.
    if (copy.OwnsBuffer()) Lower(copy.Buffer());
    return copy.Data();
}

void Lower(char* text) {
    if (!text) return;
    for (; *text; ++text)
        *text = LowerChar(*text);
}

const char* TrimmedCopy(const char* text) {
    if (!text || !*text) return SharedEmptyText();
    std::size_t end = std::strlen(text);
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    VString& slot = TextRing::NextSlot();
    slot.Assign(text, 0, static_cast<int>(end));
    // With end at 0, Assign has copied all the blanks, so they are dropped here.
    if (end == 0) slot.Clear();
    return slot.Data();
}

const char* JoinTextList(std::initializer_list<const char*> texts) {
    static VString joined;
    joined.Clear();
    int used = 0;
    for (const char* text : texts) {
        if (!text || used == kMaxJoinedTexts) break;
        joined.Append(text);
        ++used;
    }
    return joined.Data();
}

bool ParsePoint(const char* text, std::int16_t& x, std::int16_t& y) {
    const char* comma = text ? std::strchr(text, ',') : nullptr;
    if (!comma) return false;
    // A count of 0 would mean "the whole rest", so an empty first half is read apart.
    const VString first =
        comma == text ? VString() : VString(text, 0, static_cast<int>(comma - text));
    // "12,-40" gives 12 and -40; ",7" gives 0 and 7.
    x = ToInt16(ParseNumber(first));
    y = ToInt16(ParseNumber(comma + 1));
    return true;
}

}  // namespace pw::foundation
