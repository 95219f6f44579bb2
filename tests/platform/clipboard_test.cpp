/*
 * Checks the clipboard calls and file drops against a headless screen. Text travels in both
 * directions between the clipboard and the screen backend, while another format stays as a global
 * memory block that the clipboard owns until it is emptied. For drops, a window procedure reads
 * the whole drop and leaves the results in static members, which the test examines after pumping
 * messages. The drop handle is finished before that procedure returns, so nothing may be queried
 * from it later.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "control_fixture.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/user/drop.h"

namespace win {
namespace {

using ClipboardTest = ControlTest;

// The extra byte holds the terminating null that CF_TEXT relies on. After a successful
// SetClipboardData the block belongs to the clipboard, so callers do not free it.
HGLOBAL TextBlock(const char* text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
}

TEST_F(ClipboardTest, TextRoundTripsThroughTheBackend) {
    ASSERT_TRUE(OpenClipboard(host_));
    EXPECT_TRUE(EmptyClipboard());
    // The byte 0xE9 lies outside ASCII, so a conversion on the way to the backend would show in
    // the comparison below.
    EXPECT_NE(SetClipboardData(CF_TEXT, TextBlock("caf\xE9 & more")), nullptr);
    EXPECT_TRUE(CloseClipboard());
    std::string backend_text;
    ASSERT_TRUE(screen_->GetClipboardText(backend_text));
    EXPECT_EQ(backend_text, "caf\xE9 & more");

    // Plays the part of another program: the text is set on the screen without any window opening
    // the clipboard.
    screen_->SetClipboardText("from outside");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "from outside");
    GlobalUnlock(data);
    CloseClipboard();
}

TEST_F(ClipboardTest, CallsNeedTheClipboardOpenAndOneOpenerAtATime) {
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_FALSE(CloseClipboard());

    HWND other = Make("Static", "", 0, 1, 0, 0, 10, 10);
    ASSERT_TRUE(OpenClipboard(host_));
    EXPECT_TRUE(OpenClipboard(host_));  // the same window again
    EXPECT_FALSE(OpenClipboard(other));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetOpenClipboardWindow(), host_);
    // Emptying, not opening, is what makes the window that has the clipboard open its owner.
    EmptyClipboard();
    EXPECT_EQ(GetClipboardOwner(), host_);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    CloseClipboard();
    EXPECT_TRUE(OpenClipboard(other));
    CloseClipboard();
}

TEST_F(ClipboardTest, OtherFormatsStayInTheProgramUntilEmptied) {
    ASSERT_TRUE(OpenClipboard(host_));
    EmptyClipboard();
    HGLOBAL wide = GlobalAlloc(GMEM_MOVEABLE, 4);
    // Four bytes make one UTF-16 "a" followed by its two-byte null.
    std::memcpy(GlobalLock(wide), "a\0\0\0", 4);
    GlobalUnlock(wide);
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, wide), wide);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    // The same handle comes back, so the block was kept and not copied.
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), wide);
    EmptyClipboard();  // frees the block it owned
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_EQ(GlobalSize(wide), 0u);
    CloseClipboard();
}

// Window class for drops. Its procedure is a static function without access to the fixture object,
// hence the static result members.
class DropTest : public ControlTest {
  protected:
    static LRESULT Target(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_DROPFILES) {
            auto drop = reinterpret_cast<HDROP>(wparam);
            received_to = hwnd;
            received.clear();
            // The index 0xFFFFFFFF asks for the number of files and not for a name.
            UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < count; ++i) {
                char name[260];
                DragQueryFileA(drop, i, name, sizeof name);
                received.push_back(name);
            }
            in_client = DragQueryPoint(drop, &point);
            // Four bytes hold three characters and the null, so the copy answers 3. Without a
            // buffer the call answers the full length, 12 for "/tmp/a b.puz", null not counted.
            char small[4];
            short_copy = DragQueryFileA(drop, 0, small, sizeof small);
            needed = DragQueryFileA(drop, 0, nullptr, 0);
            // Releases the drop, so it has to come after the last query.
            DragFinish(drop);
            return 0;
        }
        return DefWindowProcA(hwnd, message, wparam, lparam);
    }

    void SetUp() override {
        ControlTest::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = Target;
        wc.lpszClassName = "DropTarget";
        ASSERT_NE(RegisterClassA(&wc), 0);
        // Statics outlive the fixture object, so an earlier test's results would otherwise still
        // be here.
        received.clear();
        received_to = nullptr;
    }

    static inline std::vector<std::string> received;
    static inline HWND received_to = nullptr;
    static inline POINT point{0, 0};
    static inline BOOL in_client = FALSE;
    static inline UINT short_copy = 0, needed = 0;
};

TEST_F(DropTest, FilesGoToTheNearestAcceptingWindow) {
    HWND target = CreateWindowExA(0, "DropTarget", "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150,
                                  nullptr, nullptr, nullptr, nullptr);
    // Covers the drop point and does not accept files, so the drop has to climb to the parent.
    // SS_NOTIFY makes the label take hits instead of letting them through.
    HWND inner = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 10, 10, 50, 50,
                                 target, nullptr, nullptr, nullptr);
    ASSERT_NE(inner, nullptr);
    DragAcceptFiles(target, TRUE);
    EXPECT_TRUE(GetWindowLongPtrA(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    // The target is a borderless popup at (100, 100), so screen point (120, 125) is (20, 25) in
    // its client area.
    screen_->DropFiles({"/tmp/a b.puz", "/tmp/second.txt"}, POINT{120, 125});
    PumpMessages();
    EXPECT_EQ(received_to, target);
    EXPECT_EQ(received, (std::vector<std::string>{"/tmp/a b.puz", "/tmp/second.txt"}));
    EXPECT_TRUE(in_client);
    EXPECT_EQ(point.x, 20);
    EXPECT_EQ(point.y, 25);
    EXPECT_EQ(short_copy, 3u);
    EXPECT_EQ(needed, 12u);

    // Cleared so that a null at the end proves no drop message arrived.
    received_to = nullptr;
    DragAcceptFiles(target, FALSE);
    screen_->DropFiles({"/tmp/x"}, POINT{120, 125});
    PumpMessages();
    EXPECT_EQ(received_to, nullptr);
}

// A made-up handle has to be answered with zero or FALSE, not followed as if it pointed to a drop.
TEST_F(DropTest, UnknownDropHandlesAnswerNothing) {
    HDROP bogus = reinterpret_cast<HDROP>(static_cast<ULONG_PTR>(0x1234));
    EXPECT_EQ(DragQueryFileA(bogus, 0xFFFFFFFF, nullptr, 0), 0u);
    POINT p{};
    EXPECT_FALSE(DragQueryPoint(bogus, &p));
    DragFinish(bogus);  // ignored
}

}  // namespace
}  // namespace win
