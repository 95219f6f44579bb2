#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/locale_info.h"
#include "scratch_folder.h"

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

// glibc's newlocale (up to 2.37 at least) never frees the folder list it
// builds from LOCPATH; the leak checker is told to overlook it.
#if defined(__SANITIZE_ADDRESS__)
struct LocPathLeaksIgnored {
    LocPathLeaksIgnored() { __lsan_disable(); }
    ~LocPathLeaksIgnored() { __lsan_enable(); }
};
#else
struct LocPathLeaksIgnored {
    LocPathLeaksIgnored() {}
};
#endif

// Desktop locales made for the test (only their numbers) with localedef, so
// that no installed locale is needed.
struct NumberLocale {
    const char* name;
    const char* decimal;  // localedef's <Uxxxx> form
    const char* thousands;
    std::string expectedDecimal;  // in Windows-1252
    std::string expectedThousands;
};

const NumberLocale kLocales[] = {
    {"de_PW.UTF-8", "<U002C>", "<U002E>", ",", "."},
    {"fr_PW.UTF-8", "<U002C>", "<U202F>", ",", "\xA0"},  // narrow no-break space
    {"ch_PW.UTF-8", "<U002E>", "<U2019>", ".", "\x92"},  // right single quotation mark
    {"ar_PW.UTF-8", "<U066B>", "<U066C>", ".", ","},     // not in the code page
};

TEST(LocaleInfoTest, DesktopLocalesGiveTheirSeparatorsInTheCodePage) {
    ScratchFolder folder;
    std::string commands;
    for (const NumberLocale& l : kLocales) {
        const std::string source = folder.Write(
            std::string(l.name) + ".src", std::string("LC_NUMERIC\ndecimal_point \"") + l.decimal +
                                              "\"\nthousands_sep \"" + l.thousands +
                                              "\"\ngrouping 3;3\nEND LC_NUMERIC\n");
        // -c: the other categories are missing on purpose.
        commands += "localedef -c -i '" + source + "' -f UTF-8 '" + folder.Path(l.name) +
                    "' >/dev/null 2>&1 & ";
    }
    ASSERT_EQ(std::system((commands + "wait").c_str()), 0);
    setenv("LOCPATH", folder.Root().c_str(), 1);
    const LocPathLeaksIgnored ignored;
    for (const NumberLocale& l : kLocales) {
        ASSERT_TRUE(std::filesystem::exists(folder.Path(l.name) + "/LC_NUMERIC"))
            << l.name << ": localedef and the UTF-8 character map (package locales) are needed";
        setenv("LC_ALL", l.name, 1);
        EXPECT_EQ(Info(LOCALE_SDECIMAL), l.expectedDecimal) << l.name;
        EXPECT_EQ(Info(LOCALE_STHOUSAND), l.expectedThousands) << l.name;
    }
    unsetenv("LC_ALL");
    unsetenv("LOCPATH");
}

}  // namespace
