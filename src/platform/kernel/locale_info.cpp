#include "platform/kernel/locale_info.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

constexpr DWORD ERROR_INVALID_FLAGS = 1004;
constexpr LCID kEnglishUs = 0x0409;

// One separator in Windows-1252: ASCII as it is, a no-break space for the
// spaces some locales use, 0 for what the code page cannot show.
char InCodePage(const char* utf8) {
    if (utf8 == nullptr || utf8[0] == '\0') return 0;
    if (static_cast<unsigned char>(utf8[0]) < 0x80) return utf8[0];
    if (std::strcmp(utf8, "\xC2\xA0") == 0 || std::strcmp(utf8, "\xE2\x80\xAF") == 0 ||
        std::strcmp(utf8, "\xE2\x80\x89") == 0)
        return '\xA0';
    if (std::strcmp(utf8, "\xE2\x80\x99") == 0) return '\x92';  // right single quotation mark
    return 0;
}

char Separator(LCTYPE type) {
    char answer = 0;
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale != static_cast<locale_t>(0)) {
        answer = InCodePage(nl_langinfo_l(type == LOCALE_SDECIMAL ? RADIXCHAR : THOUSEP, locale));
        freelocale(locale);
    }
    if (answer == 0) answer = type == LOCALE_SDECIMAL ? '.' : ',';
    return answer;
}

}  // namespace

int GetLocaleInfoA(LCID, LCTYPE LCType, LPSTR lpLCData, int cchData) {
    if (LCType != LOCALE_SDECIMAL && LCType != LOCALE_STHOUSAND) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    constexpr int kNeeded = 2;  // the separator and the terminator
    if (cchData == 0) return kNeeded;
    if (lpLCData == nullptr || cchData < kNeeded) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    lpLCData[0] = Separator(LCType);
    lpLCData[1] = '\0';
    return kNeeded;
}

LCID GetSystemDefaultLCID() {
    return kEnglishUs;
}

LCID GetUserDefaultLCID() {
    return kEnglishUs;
}

}  // namespace win
