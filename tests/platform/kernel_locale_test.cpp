#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/locale_info.h"

using namespace win;

namespace {

std::string Info(LCTYPE type) {
    char text[8] = "?";
    return GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, type, text, sizeof text) > 0 ? text : "<none>";
}

TEST(LocaleInfoTest, CLocaleAnswersAsEnglish) {
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(Info(LOCALE_SDECIMAL), ".");
    EXPECT_EQ(Info(LOCALE_STHOUSAND), ",");
    unsetenv("LC_ALL");
}

TEST(LocaleInfoTest, SizesAndRefusals) {
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, nullptr, 0), 2);
    char one[1];
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, one, 1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    char text[8];
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, 0x1234, text, sizeof text), 0);
    unsetenv("LC_ALL");
}

TEST(LocaleInfoTest, ADesktopLocaleGivesItsOwnSeparatorsWhenInstalled) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    locale_t german = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (german == static_cast<locale_t>(0)) {
        unsetenv("LC_ALL");
        GTEST_SKIP() << "the German locale is not installed";
    }
    freelocale(german);
    EXPECT_EQ(Info(LOCALE_SDECIMAL), ",");
    EXPECT_EQ(Info(LOCALE_STHOUSAND), ".");
    unsetenv("LC_ALL");
}

}  // namespace
