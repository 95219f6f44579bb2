#include "app/user_language.h"

#include <cstdlib>
#include <cstring>

namespace pw::app {
namespace {

// The language part of a locale name ends at the territory, the code set or
// the modifier.
bool HasLanguage(const char* locale, const char* language) {
    const std::size_t length = std::strlen(language);
    if (std::strncmp(locale, language, length) != 0) return false;
    const char next = locale[length];
    return next == '\0' || next == '_' || next == '.' || next == '@';
}

}  // namespace

const char* LanguageOfLocale(const char* locale) {
    if (locale == nullptr) return kEnglish;
    if (HasLanguage(locale, "es")) return kSpanish;
    if (HasLanguage(locale, "ca")) return kCatalan;
    return kEnglish;
}

const char* UserLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
    }
    return kEnglish;
}

bool IsLanguageCode(std::string_view code) {
    return code == kEnglish || code == kSpanish || code == kCatalan;
}

}  // namespace pw::app
