// The user's language as a dictionary code: "cas" for Spanish, "cat" for
// Catalan, "eng" for anything else. The desktop says it in LC_ALL,
// LC_MESSAGES or LANG (the first that is set and not empty), as a locale
// name such as "es_ES.UTF-8" or "ca_ES@valencia".
#pragma once

#include <string_view>

#include "app/layer_namespace.h"

namespace pw::app {

inline constexpr char kEnglish[] = "eng";
inline constexpr char kSpanish[] = "cas";
inline constexpr char kCatalan[] = "cat";

// The code of a locale name; null or empty gives English.
const char* LanguageOfLocale(const char* locale);
// The code of the desktop's language.
const char* UserLanguage();
// True for "eng", "cas" and "cat".
bool IsLanguageCode(std::string_view code);

}  // namespace pw::app
