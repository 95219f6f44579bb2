/*
 * Checks how web addresses are put together from a site's host, language, version and page, and
 * how the host is read from the settings. The first two tests are tables over plain values; the
 * WebHostTest ones write the host into a settings file and read it back through WebHost and
 * WebAddress. The last test goes the whole way, from the setting to the address handed to a
 * recording opener.
 */
#include "play/web_address.h"

#include <gtest/gtest.h>

#include <string>

#include "../platform/opener_fixture.h"
#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"
#include "platform/kernel/profile.h"
#include "platform/startup/headless_start.h"

using namespace pw::play;

namespace {

TEST(WebAddressTest, AddressesOfTheSite) {
    struct Case {
        const char* language;
        bool noScheme;
        const char* path;
        bool withVersion;
        const char* expected;
    };
    // With "cas" the folder "/es" comes between host and page, while "cat" gets none. A null or
    // empty page becomes index.html when the scheme is wanted; without scheme and page the bare
    // host remains.
    const Case cases[] = {
        {"eng", false, "gg.htm", true, "http://pw.example.org/gg.htm?33"},
        {"cas", false, "gg.htm", true, "http://pw.example.org/es/gg.htm?33"},
        {"cat", false, "gg.htm", true, "http://pw.example.org/gg.htm?33"},
        {"eng", true, nullptr, false, "pw.example.org"},
        {"cas", true, nullptr, false, "pw.example.org/es"},
        {"eng", false, nullptr, true, "http://pw.example.org/index.html?33"},
        {"eng", false, "", true, "http://pw.example.org/index.html?33"},
        {"eng", false, "a/b.htm", false, "http://pw.example.org/a/b.htm"},
    };
    const WebSite site{VString("pw.example.org"), VString(), 330, VString()};
    for (const Case& c : cases) {
        WebSite here = site;
        here.language = c.language;
        EXPECT_EQ(std::string(WebAddress(here, c.noScheme, c.path, c.withVersion)), c.expected)
            << c.language << " " << (c.path ? c.path : "(none)");
    }
}

TEST(WebAddressTest, VersionQueries) {
    struct Case {
        int version;
        const char* suffix;
        const char* query;
    };
    // The rows fit one rule: the hundreds, then the last two digits without their zeros, or a
    // single 0 if both are zero. So 305 gives "35", 300 "30" and 1001 "101". A suffix loses its
    // brackets and leading zero: "[02]" adds "2".
    const Case cases[] = {
        {330, "", "33"},      {305, "", "35"},   {312, "", "312"},    {300, "", "30"},
        {330, "[02]", "332"}, {330, "b", "33b"}, {330, "[1]", "331"}, {1001, "", "101"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(VersionQuery(c.version, c.suffix)), c.query) << c.version << c.suffix;
}

class WebHostTest : public testing::Test {
  protected:
    ScratchFolder scratch_;  // settings of the test's own
};

TEST_F(WebHostTest, TheHostIsASettingWithAPlaceholderDefault) {
    EXPECT_EQ(std::string(WebHost()), kDefaultWebHost);
    struct Case {
        const char* setting;
        const char* host;
    };
    // A host name with or without a port is taken as it stands. A space, semicolon, slash or at
    // sign, a colon with no port, or an empty value brings the default back.
    const Case cases[] = {
        {"games.example.net", "games.example.net"},
        {"localhost:8080", "localhost:8080"},
        {"evil.example;rm -rf ~", kDefaultWebHost},
        {"example.org/path", kDefaultWebHost},
        {"example.org:", kDefaultWebHost},
        {"user@example.org", kDefaultWebHost},
        {"", kDefaultWebHost},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(win::WritePrivateProfileStringA("Web", "Host", c.setting, kSettingsFile));
        EXPECT_EQ(std::string(WebHost()), c.host) << c.setting;
    }
    // The last row left the setting empty, so the default host is expected here too.
    EXPECT_EQ(std::string(WebAddress(true, nullptr, false)), kDefaultWebHost);
}

TEST_F(WebHostTest, TheWebPageOpensWithTheVersion) {
    ASSERT_NE(win::StartHeadless(320, 200), nullptr);
    RecordingOpener opener(scratch_);
    pw::foundation::ErrorCapture boxes;
    ASSERT_TRUE(win::WritePrivateProfileStringA("Web", "Host", "games.example.net", kSettingsFile));
    EXPECT_TRUE(OpenWebPage(nullptr));
    EXPECT_EQ(opener.Log(), "1\nhttp://games.example.net/gg.htm?33\n");
    EXPECT_EQ(boxes.Count(), 0);
    // Pairs with StartHeadless above.
    win::PlatformShutdown();
}

}  // namespace
