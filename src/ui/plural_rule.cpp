#include "ui/plural_rule.h"

#include <strings.h>
#include <cstring>
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

bool IsOneOf(unsigned char c, const char* set) {
    return c != 0 && std::strchr(set, static_cast<char>(c)) != nullptr;
}

// Windows-1252 letters, written as escapes so that the file's own encoding does not matter.
constexpr const char* kSpanishVowels = "AaEeIiOoUu\xC1\xE1\xC9\xE9\xCD\xED\xD3\xF3\xDA\xFA";
constexpr const char* kCatalanAE =
    "Aa\xE1\xC1\xC0\xE0"
    "Ee\xC9\xE9\xC8\xE8";
constexpr const char* kCatalanA = "Aa\xE1\xC1\xC0\xE0";
constexpr const char* kCatalanO = "Oo\xD3\xF3\xD2\xF2";
constexpr const char* kCatalanU = "Uu\xD9\xF9\xDA\xFA";

void SpanishPlural(const char* singular, int length, VString& plural) {
    plural.Assign(singular);
    const auto last = static_cast<unsigned char>(singular[length - 1]);
    plural.Append(IsOneOf(last, kSpanishVowels) ? "s" : "es");
}

// Before the e that replaces a final a, Catalan respells the consonant to keep its sound:
// ç→c (peça, peces), c→qu (vaca, vaques), g→gu (amiga, amigues), j→g (platja, platges),
// and gu/qu take the diaeresis (llengua, llengües).
void RespellBeforeE(VString& stem) {
    struct Respelling {
        const char* ending;
        const char* replacement;
    } static const kRespellings[] = {
        {"gu", "g\xFC"}, {"qu", "q\xFC"}, {"GU", "G\xDC"}, {"QU", "Q\xDC"},
        {"\xE7", "c"},   {"\xC7", "C"},   {"c", "qu"},     {"C", "QU"},
        {"g", "gu"},     {"G", "GU"},     {"j", "g"},      {"J", "G"},
    };
    const int length = stem.Length();
    for (const Respelling& r : kRespellings) {
        const int size = static_cast<int>(std::strlen(r.ending));
        if (length >= size && std::strcmp(stem.Data() + length - size, r.ending) == 0) {
            VString respelt(stem.Data(), 0, length - size);
            if (length == size) respelt.Clear();
            respelt.Append(r.replacement);
            stem = respelt;
            return;
        }
    }
}

void CatalanPlural(const char* singular, int length, VString& plural) {
    const auto last = static_cast<unsigned char>(singular[length - 1]);
    if (!IsOneOf(last, kCatalanAE) && !IsOneOf(last, kCatalanO) && !IsOneOf(last, kCatalanU)) {
        plural.Assign(singular);
        plural.Append("s");
        return;
    }
    VString stem;
    if (length > 1) stem.Assign(singular, 0, length - 1);
    if (IsOneOf(last, kCatalanA)) RespellBeforeE(stem);
    if (IsOneOf(last, kCatalanAE)) {
        stem.Append("es");
    } else {
        // The stressed vowel loses its accent before -ns: botó, botons.
        const bool upper = last == 'O' || last == 'U' || last == 0xD3 || last == 0xD2 ||
                           last == 0xD9 || last == 0xDA;
        const bool isO = IsOneOf(last, kCatalanO);
        stem.Append(isO ? (upper ? "O" : "o") : (upper ? "U" : "u"));
        stem.Append("ns");
    }
    plural = stem;
}

}  // namespace

void BuildPlural(const char* language, const char* singular, VString& plural) {
    const int length = singular ? static_cast<int>(std::strlen(singular)) : 0;
    if (length == 0) {
        plural.Clear();
    } else if (strcasecmp(language, "cas") == 0) {
        SpanishPlural(singular, length, plural);
    } else if (strcasecmp(language, "cat") == 0) {
        CatalanPlural(singular, length, plural);
    } else {
        plural.Assign(singular);
    }
}

}  // namespace pw::ui
