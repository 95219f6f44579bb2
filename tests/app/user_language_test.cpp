/*
 * Checks how a locale name leads to one of the languages "cas", "cat" and "eng", and which
 * environment variable supplies that name. LanguageOfLocale is tested on plain texts, while
 * UserLanguage reads the process environment, so its test holds a LocaleVariables object that puts
 * the old values back at the end.
 */
#include "app/user_language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

using namespace pw::app;

namespace {

// Sets the three locale variables for one test and puts them back afterwards.
class LocaleVariables {
  public:
    LocaleVariables() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // The value is copied, because the text getenv points to may change with a later
            // setenv. A variable that was unset leaves its slot without a value, and the
            // destructor then unsets it again instead of making it empty.
            if (value != nullptr) saved_[i] = value;
        }
    }
    ~LocaleVariables() {
        for (int i = 0; i < 3; ++i)
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

  private:
    std::optional<std::string> saved_[3];
};

}  // namespace

TEST(UserLanguageTest, LocaleNamesGiveTheirDictionary) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Only the exact lower-case codes "es" and "ca" count, ended by the text's end or by a mark
    // such as _ or a dot. So "est_EE", "cat" and "ES_es" fall back to "eng".
    const Case cases[] = {
        {"es_ES.UTF-8", "cas"},
        {"es", "cas"},
        {"es_MX", "cas"},
        {"ca_ES@valencia", "cat"},
        {"ca.UTF-8", "cat"},
        {"ca_AD", "cat"},
        {"en_GB.UTF-8", "eng"},
        {"de_DE", "eng"},
        {"C", "eng"},
        {"POSIX", "eng"},
        {"", "eng"},
        {"est_EE", "eng"},
        {"cat", "eng"},
        {"ES_es", "eng"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(LanguageOfLocale(c.locale), c.language) << c.locale;
    EXPECT_STREQ(LanguageOfLocale(nullptr), "eng");
}

TEST(UserLanguageTest, FirstVariableThatIsSetAndNotEmptyDecides) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
    };
    // An empty value is passed over like an unset one, but "C" is a value: in LC_ALL it gives
    // "eng" although both other variables name es_ES.
    const Case cases[] = {
        {"es_ES", "ca_ES", "en_US", "cas"},
        {nullptr, "ca_ES", "es_ES", "cat"},
        {"", "ca_ES", "es_ES", "cat"},
        {nullptr, nullptr, "es_ES.UTF-8", "cas"},
        {"", "", "", "eng"},
        {nullptr, nullptr, nullptr, "eng"},
        {"C", "es_ES", "es_ES", "eng"},
    };
    LocaleVariables variables;
    // Each row sets or unsets all three variables, so nothing is left from the row before.
    for (const Case& c : cases) {
        variables.Set("LC_ALL", c.all);
        variables.Set("LC_MESSAGES", c.messages);
        variables.Set("LANG", c.lang);
        EXPECT_STREQ(UserLanguage(), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}
