#include "play/puzzle_link.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/opener_fixture.h"
#include "../platform/scratch_folder.h"
#include "../ui/general_texts_fixture.h"
#include "foundation/error_capture.h"
#include "platform/user/window.h"

using namespace pw::play;

namespace {

VString TestText(int id) {
    if (id == 39) return VString("Could not open %s.");
    if (id == 1022) return VString("%s is not a valid web address.");
    return VString();
}

class PuzzleLinkTest : public GeneralTextsTest {
  protected:
    PuzzleLinkTest() : GeneralTextsTest(TestText) {}

    ScratchFolder scratch_;
    ErrorCapture boxes_;
};

TEST_F(PuzzleLinkTest, OnlyPlainAddressesOfANamedHostPass) {
    struct Case {
        const char* text;
        const char* address;  // null: rejected
    };
    const std::string longest = "example.org/" + std::string(116, 'a');
    const std::string longestAddress = "http://" + longest;
    const std::string tooLong = longest + "a";
    const Case cases[] = {
        {"", ""},
        {"example.org/news/today.html", "http://example.org/news/today.html"},
        {"www.example.org", "http://www.example.org"},
        {"HTTPS://example.org/a?b=1&c=2", "HTTPS://example.org/a?b=1&c=2"},
        {"http://sub.example.org/x_y-z~w.htm#top", "http://sub.example.org/x_y-z~w.htm#top"},
        {"example.org/it's;here(1)", "http://example.org/it's;here(1)"},
        {longest.c_str(), longestAddress.c_str()},
        {tooLong.c_str(), nullptr},
        {"192.168.0.1/admin", nullptr},
        {"example.123", nullptr},
        {"localhost/x", nullptr},
        {"example..org", nullptr},
        {"/example.org", nullptr},
        {"http://", nullptr},
        {"C:\\games\\pw.exe", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org/", nullptr},
        {"example.org:8080/", nullptr},
        {"example.org/a%20b", nullptr},
        {"example.org/a b", nullptr},
        {"example.org/a|b", nullptr},
        {"example.org/a\nb", nullptr},
        {"example.org/\"a\"", nullptr},
        {"example.org/`id`", nullptr},
        {"example.org/<b>", nullptr},
        {"example.org/${HOME}", nullptr},
        {"example.org/\xe9t\xe9", nullptr},
    };
    for (const Case& c : cases) {
        VString out;
        const bool accepted = CheckLink(c.text, out, nullptr);
        EXPECT_EQ(accepted, c.address != nullptr) << c.text;
        if (c.address != nullptr && accepted) {
            EXPECT_EQ(std::string(out), c.address) << c.text;
        }
    }
    EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(PuzzleLinkTest, ARejectedLinkIsExplainedOnlyWithAWindow) {
    VString out;
    EXPECT_FALSE(CheckLink("localhost", out, nullptr));
    EXPECT_EQ(boxes_.Count(), 0);
    EXPECT_FALSE(CheckLink("localhost", out, win::GetDesktopWindow()));
    ASSERT_EQ(boxes_.Count(), 1);
    EXPECT_EQ(boxes_.Boxes()[0].text, "localhost is not a valid web address.");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Piecewrangler");
    EXPECT_EQ(boxes_.Boxes()[0].owner, win::GetDesktopWindow());
}

TEST_F(PuzzleLinkTest, LinksReachTheOpenerAsOneArgumentNeverThroughAShell) {
    RecordingOpener opener(scratch_);
    std::filesystem::current_path(scratch_.Root());
    const char* link = "example.org/?q=1;touch+pwned&x=$(touch+pwned)&y='a'";
    EXPECT_TRUE(OpenLink(link, nullptr));
    EXPECT_EQ(opener.Log(), std::string("1\nhttp://") + link + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::filesystem::current_path("/");
}

TEST_F(PuzzleLinkTest, RefusedLinksNeverReachTheOpener) {
    RecordingOpener opener(scratch_);
    for (const char* link : {"file:///etc/passwd", "example.org/a b;rm -rf ~", "localhost", ""})
        EXPECT_FALSE(OpenLink(link, nullptr)) << link;
    // The next open is the first one the opener sees.
    EXPECT_TRUE(OpenLink("https://example.org/", nullptr));
    EXPECT_EQ(opener.Log(), "1\nhttps://example.org/\n");
}

TEST_F(PuzzleLinkTest, ABrowserThatDoesNotStartIsReported) {
    setenv("PW_OPENER", "/no/such/opener", 1);
    EXPECT_FALSE(OpenLink("example.org", win::GetDesktopWindow()));
    unsetenv("PW_OPENER");
    EXPECT_EQ(boxes_.OnlyText(), "Could not open http://example.org.");
}

}  // namespace
