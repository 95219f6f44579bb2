#include "platform/kernel/locale_info.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

constexpr DWORD ERROR_INVALID_FLAGS = 1004;
constexpr LCID kEnglishUs = 0x0409;

// One separator in Windows-1252: ASCII as it is, a no-break space for the
// spaces some locales use, nothing for what the code page cannot show.
std::string InCodePage(const char* utf8) {
    std::string text = utf8 != nullptr ? utf8 : "";
    if (text.empty()) return text;
    auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) return text.substr(0, 1);
    if (text == "\xC2\xA0" || text == "\xE2\x80\xAF" || text == "\xE2\x80\x89") return "\xA0";
    if (text == "\xE2\x80\x99") return "\x92";  // right single quotation mark
    return "";
}

std::string Separator(LCTYPE type) {
    std::string answer;
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale != static_cast<locale_t>(0)) {
        answer = InCodePage(nl_langinfo_l(type == LOCALE_SDECIMAL ? RADIXCHAR : THOUSEP, locale));
        freelocale(locale);
    }
    if (answer.empty()) answer = type == LOCALE_SDECIMAL ? "." : ",";
    return answer;
}

}  // namespace

int GetLocaleInfoA(LCID, LCTYPE LCType, LPSTR lpLCData, int cchData) {
    if (LCType != LOCALE_SDECIMAL && LCType != LOCALE_STHOUSAND) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    std::string value = Separator(LCType);
    int needed = static_cast<int>(value.size()) + 1;
    if (cchData == 0) return needed;
    if (lpLCData == nullptr || cchData < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpLCData, value.c_str(), value.size() + 1);
    return needed;
}

LCID GetSystemDefaultLCID() {
    return kEnglishUs;
}

LCID GetUserDefaultLCID() {
    return kEnglishUs;
}

}  // namespace win
