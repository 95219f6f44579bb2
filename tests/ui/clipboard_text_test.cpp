// Clipboard text through the application's utility window: the plain and Unicode forms,
// the open flag kept across nested users, and a clipboard held by another window.
#include "ui/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>

#include "framework_fixture.h"
#include "platform/kernel/global_memory.h"
#include "ui/wcontrol.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

class ClipboardTextTest : public FrameworkFixture {
  protected:
    // The clipboard is reset before the base fixture takes the framework down, so text put on by
    // one test is not there for the next.
    void TearDown() override {
        win::ResetClipboard();
        FrameworkFixture::TearDown();
    }

    // Reads the Unicode form straight from the system, past ClipboardGetText. ClipboardOpen
    // answers 1 when this call opened the clipboard and 0 when it was open already, so passing
    // opened == 1 closes only what was opened here. Without a Unicode block the result is an empty
    // string.
    std::u16string UnicodeOnClipboard() {
        std::u16string text;
        const int opened = ClipboardOpen();
        const win::HANDLE block = win::GetClipboardData(win::CF_UNICODETEXT);
        if (block != nullptr) {
            // The text is copied out while the block is locked; the pointer must not be used after
            // the unlock.
            text = static_cast<const char16_t*>(win::GlobalLock(block));
            win::GlobalUnlock(block);
        }
        ClipboardClose(opened == 1);
        return text;
    }

    win::HWND Utility() { return app_->UtilityWindow()->SystemWindow(); }
};

TEST_F(ClipboardTextTest, TextGoesOnAsPlainAndUnicodeText) {
    // In code page 1252, byte E9 is é and byte 80 is the euro sign, hence U+00E9 and U+20AC below.
    // The space after each escape also ends it: a digit there would be read as part of the hex
    // number.
    ASSERT_TRUE(ClipboardSetText("Caf\xE9 \x80 5"));
    EXPECT_STREQ(ClipboardGetText(), "Caf\xE9 \x80 5");
    EXPECT_EQ(UnicodeOnClipboard(), u"Caf\u00E9 \u20AC 5");
    std::string desktop;
    ASSERT_TRUE(screen_->GetClipboardText(desktop));
    EXPECT_EQ(desktop, "Caf\xE9 \x80 5");  // the backend converts for the desktop
    // The clipboard is closed again after each call, yet the utility window stays its owner.
    EXPECT_EQ(win::GetOpenClipboardWindow(), nullptr);
    EXPECT_EQ(win::GetClipboardOwner(), Utility());
}

TEST_F(ClipboardTextTest, OtherFormatsGetNoUnicodeForm) {
    ASSERT_TRUE(ClipboardSetText("dos", win::CF_OEMTEXT));
    EXPECT_STREQ(ClipboardGetText(win::CF_OEMTEXT), "dos");
    EXPECT_EQ(UnicodeOnClipboard(), u"");
}

TEST_F(ClipboardTextTest, AnOperationInsideAnOpenClipboardLeavesItOpen) {
    ASSERT_EQ(ClipboardOpen(), 1);
    EXPECT_EQ(ClipboardOpen(), 0);
    // Setting and getting text open the clipboard for themselves; both must notice that it was
    // open before and leave it so.
    ASSERT_TRUE(ClipboardSetText("kept open"));
    EXPECT_EQ(win::GetOpenClipboardWindow(), Utility());
    EXPECT_STREQ(ClipboardGetText(), "kept open");
    ClipboardClose(false);
    EXPECT_EQ(win::GetOpenClipboardWindow(), Utility());
    ClipboardClose(true);
    EXPECT_EQ(win::GetOpenClipboardWindow(), nullptr);
}

TEST_F(ClipboardTextTest, AClipboardHeldElsewhereRefusesEveryOperation) {
    ASSERT_TRUE(ClipboardSetText("before"));
    auto* other = new LogWindow(Log(), "other");
    other->Make(Rect{0, 0, 50, 50});
    // Opened through the system call with another window, so the framework's own open is refused
    // with -1.
    ASSERT_NE(win::OpenClipboard(other->SystemWindow()), win::FALSE);
    EXPECT_EQ(ClipboardOpen(), -1);
    EXPECT_FALSE(ClipboardSetText("after"));
    EXPECT_STREQ(ClipboardGetText(), "");
    win::CloseClipboard();
    // The old text survives, so the refused call did not empty the clipboard before giving up.
    EXPECT_STREQ(ClipboardGetText(), "before");
}

TEST_F(ClipboardTextTest, EmptyingRemovesTheText) {
    ASSERT_TRUE(ClipboardSetText("gone soon"));
    ClipboardEmpty();
    // Nothing to read gives an empty string, not null: EXPECT_STREQ would fail on a null pointer.
    EXPECT_STREQ(ClipboardGetText(), "");
    EXPECT_EQ(UnicodeOnClipboard(), u"");
}

}  // namespace
