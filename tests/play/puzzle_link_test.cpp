/*
 * Checks which texts pass as a web link, which address comes out of them, and what a box or the
 * opener then gets to see. The table test calls CheckLink alone and without a window. The
 * fixture's tests need a running framework application, because their warning boxes belong to a
 * frame window. There BoxesDuring collects the text of each box and closes it, and a
 * RecordingOpener keeps a log that is compared as a whole, so an unwanted launch shows up as extra
 * text.
 */
#include "play/puzzle_link.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/opener_fixture.h"
#include "../platform/scratch_folder.h"
#include "../ui/box_driver.h"
#include "../ui/fixed_metrics.h"
#include "../ui/framework_fixture.h"
#include "platform/backend/virtual_keys.h"

using namespace pw::play;

namespace {

TEST(CheckLinkTest, OnlyPlainAddressesOfANamedHostPass) {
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
        // A null address must not reach the comparison, and what a rejected link leaves in out is
        // not checked.
        if (c.address != nullptr && accepted) {
            EXPECT_EQ(std::string(out), c.address) << c.text;
        }
    }
}

// The warning boxes run in a framework application, owned by a frame window.
class PuzzleLinkTest : public ui_test::FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        frame_ = std::make_unique<ui_test::LogWindow>(Log(), "frame");
        frame_->Make(MakeRect(0, 0, 320, 240));
    }
    void TearDown() override {
        // The frame goes before the framework it was made in; left to the destructor, it would
        // outlive the application.
        frame_.reset();
        FrameworkFixture::TearDown();
    }

    // The texts of the boxes shown while action runs, each closed with Enter.
    template <typename Action>
    std::vector<std::string> BoxesDuring(Action action) {
        std::vector<std::string> texts;
        BoxDriver driver(*app_, *screen_);
        // The callback is set before the action runs, so it is in place when the first box comes
        // up.
        driver.WhileShown([&](pw::ui::MUBox& box) {
            std::string text;
            // With several text elements in a box the last one wins.
            for (const pw::ui::LayoutElement& element : box.Layout()->Elements())
                if (element.kind == pw::ui::ElementKind::kText) text = element.text.Data();
            texts.push_back(box.Layout()->Title().Data() + std::string(": ") + text);
            screen_->TypeKey(win::VK_RETURN);
        });
        action();
        return texts;
    }

    ScratchFolder scratch_;
    ButtonDictionary dictionary_;
    std::unique_ptr<ui_test::LogWindow> frame_;
};

TEST_F(PuzzleLinkTest, ARejectedLinkIsExplainedOnlyWithAWindow) {
    VString out;
    EXPECT_TRUE(BoxesDuring([&] { EXPECT_FALSE(CheckLink("localhost", out, nullptr)); }).empty());
    EXPECT_EQ(BoxesDuring([&] { EXPECT_FALSE(CheckLink("localhost", out, frame_.get())); }),
              std::vector<std::string>{"Piecewrangler: localhost is not a valid web address."});
    // A link is a text, never a format.
    EXPECT_EQ(BoxesDuring([&] { EXPECT_FALSE(CheckLink("%s%n.org", out, frame_.get())); }),
              std::vector<std::string>{"Piecewrangler: %s%n.org is not a valid web address."});
}

TEST_F(PuzzleLinkTest, LinksReachTheOpenerAsOneArgumentNeverThroughAShell) {
    RecordingOpener opener(scratch_);
    // The relative name checked below is looked up in the fresh scratch folder, so a file of that
    // name elsewhere cannot disturb the result.
    std::filesystem::current_path(scratch_.Root());
    // Holds characters a shell would act on (; & $( and the quote) but no space, which CheckLink
    // would reject before the opener was reached.
    const char* link = "example.org/?q=1;touch+pwned&x=$(touch+pwned)&y='a'";
    EXPECT_TRUE(OpenLink(link, frame_.get()));
    EXPECT_EQ(opener.Log(), std::string("1\nhttp://") + link + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    // Step out of the scratch folder, since the working directory belongs to the whole process and
    // later tests run in it too.
    std::filesystem::current_path("/");
}

TEST_F(PuzzleLinkTest, RefusedLinksNeverReachTheOpener) {
    RecordingOpener opener(scratch_);
    const auto boxes = BoxesDuring([] {
        for (const char* link : {"file:///etc/passwd", "example.org/a b;rm -rf ~", "localhost", ""})
            EXPECT_FALSE(OpenLink(link, nullptr)) << link;
    });
    EXPECT_TRUE(boxes.empty());
    // The next open is the first one the opener sees.
    EXPECT_TRUE(OpenLink("https://example.org/", nullptr));
    EXPECT_EQ(opener.Log(), "1\nhttps://example.org/\n");
}

TEST_F(PuzzleLinkTest, ABrowserThatDoesNotStartIsReported) {
    setenv("PW_OPENER", "/no/such/opener", 1);
    const auto boxes = BoxesDuring([&] { EXPECT_FALSE(OpenLink("example.org", frame_.get())); });
    // The environment is shared by the tests of this process, so the broken opener must not stay
    // set.
    unsetenv("PW_OPENER");
    EXPECT_EQ(boxes, std::vector<std::string>{"Piecewrangler: Could not open http://example.org."});
}

}  // namespace
