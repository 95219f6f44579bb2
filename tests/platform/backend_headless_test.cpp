// Platform start-up options and the headless backend's records: sounds,
// clipboard, quit requests, dropped files and presenting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless_screen_fixture.h"
#include "platform/backend/current_backend.h"
#include "platform/gdi/shape.h"
#include "platform/user/clipboard.h"
#include "platform/user/input_queue.h"
#include "platform/user/user.h"

namespace win {
namespace {

TEST(PlatformOptions, ParsesAndRemovesItsOwnOptions) {
    std::vector<std::string> args{"prog",    "--headless", "puzzle.puz", "--window",
                                  "640x480", "--depth",    "8",          "@instalgift"};
    // The pointers lead into the strings of args, which must therefore outlive argv and not be
    // changed in size.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    int argc = static_cast<int>(argv.size());
    PlatformOptions options;
    ASSERT_TRUE(ParsePlatformOptions(argc, argv.data(), options));
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.window_width, 640);
    EXPECT_EQ(options.window_height, 480);
    EXPECT_EQ(options.depth, 8);
    // Parsing shortens the list in place: three options and their two values go, 8 - 5 = 3 entries
    // remain, and the rest move up in their old order behind the program name.
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[1], "puzzle.puz");
    EXPECT_STREQ(argv[2], "@instalgift");
}

TEST(PlatformOptions, RejectsMalformedValues) {
    // The cases are a missing height, a width of zero ("0x10" is 0 by 10, not hexadecimal), a
    // depth that is not accepted, nothing after the x, and an option with no value at all.
    const char* bad[][2] = {{"--window", "640"},
                            {"--window", "0x10"},
                            {"--depth", "24"},
                            {"--window", "12x"},
                            {"--depth", nullptr}};
    for (const auto& pair : bad) {
        std::string prog = "prog";
        std::string option = pair[0];
        std::string value = pair[1] != nullptr ? pair[1] : "";
        std::vector<char*> argv{prog.data(), option.data()};
        // A null value leaves the option as the last argument, so argc is 2 instead of 3; the
        // empty string above only serves the failure message.
        if (pair[1] != nullptr) argv.push_back(value.data());
        int argc = static_cast<int>(argv.size());
        PlatformOptions options;
        EXPECT_FALSE(ParsePlatformOptions(argc, argv.data(), options)) << option << " " << value;
    }
}

TEST(PlatformStartup, HeadlessOnRequestWithItsScreenAndDepth) {
    std::vector<std::string> args{"prog", "--headless", "--screen", "320x200", "--depth", "16"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    int argc = static_cast<int>(argv.size());
    ASSERT_TRUE(PlatformStartup(argc, argv.data()));
    ASSERT_NE(CurrentBackend(), nullptr);
    EXPECT_STREQ(CurrentBackend()->Name(), "headless");
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 200);
    EXPECT_EQ(GetDisplayDepth(), 16);
    WNDCLASSA info{};
    // The standard control classes must be there straight after start-up, without the program
    // registering them.
    for (const char* cls : {"Button", "Static", "Edit", "ListBox", "ComboBox", "ScrollBar"}) {
        EXPECT_TRUE(GetClassInfoA(nullptr, cls, &info)) << cls;
    }
    // This test has no fixture to clean up after it, and the shutdown must also leave no current
    // backend.
    PlatformShutdown();
    EXPECT_EQ(CurrentBackend(), nullptr);
}

std::vector<UINT> g_messages;
// Records the message before passing it on. The default handling is needed too: it is what
// destroys a window on WM_CLOSE, which the quit test depends on.
LRESULT Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    g_messages.push_back(message);
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

class HeadlessTest : public HeadlessScreenTest {
  protected:
    HeadlessTest() : HeadlessScreenTest(200, 100) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        RegisterTestClass("Hl", Proc);
        // Cleared last, so that each test begins with an empty record whatever the previous one
        // left in this global.
        g_messages.clear();
    }
};

TEST_F(HeadlessTest, QuitRequestClosesTheActiveWindow) {
    HWND hwnd = CreateWindowExA(0, "Hl", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                nullptr, nullptr);
    // With a window open, a quit request closes that window; only a request made when none is left
    // ends the message loop.
    screen_->RequestQuit();
    PumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
    screen_->RequestQuit();  // no window left: the loop ends
    MSG msg;
    // GetMessageA answers zero for WM_QUIT, so this shows that the second request became the end
    // of the loop.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
}

TEST_F(HeadlessTest, MinimisingTheRealWindowMinimisesTheProgram) {
    HWND main = CreateWindowExA(0, "Hl", "", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 80, 60,
                                nullptr, nullptr, nullptr, nullptr);
    // Creating a window can record a WM_SIZE of its own; without this the search below could find
    // that one instead of the one from minimising.
    g_messages.clear();
    screen_->MinimizeRealWindow(true);
    PumpMessages();
    EXPECT_TRUE(IsIconic(main));
    EXPECT_NE(std::find(g_messages.begin(), g_messages.end(), WM_SIZE), g_messages.end());
    screen_->MinimizeRealWindow(false);
    PumpMessages();
    EXPECT_FALSE(IsIconic(main));
    EXPECT_FALSE(screen_->Minimized());
}

TEST_F(HeadlessTest, SoundsAndClipboardAreRecorded) {
    PcmSound sound;
    sound.samples.assign(100, 0);
    sound.source = "click1.wav";
    EXPECT_TRUE(CurrentBackend()->PlaySound(sound));
    EXPECT_TRUE(CurrentBackend()->SoundPlaying());
    CurrentBackend()->StopSound();
    EXPECT_FALSE(CurrentBackend()->SoundPlaying());
    // The test moves the clock itself, so the two sounds lie exactly 250 apart and no real waiting
    // is involved.
    screen_->AdvanceClock(250);
    const DWORD later = screen_->Now();
    EXPECT_TRUE(CurrentBackend()->PlaySound(sound));
    // Stopping the first sound did not take it off the record: both are listed, each with its
    // start time at the same index.
    ASSERT_EQ(screen_->Sounds().size(), 2u);
    EXPECT_EQ(screen_->Sounds()[0].source, "click1.wav");
    ASSERT_EQ(screen_->SoundTimes().size(), 2u);
    EXPECT_EQ(screen_->SoundTimes()[1] - screen_->SoundTimes()[0], 250u);
    EXPECT_EQ(screen_->SoundTimes()[1], later);
    // The last character is the single byte 0xE9, not a UTF-8 sequence, and must come back as the
    // same byte.
    EXPECT_TRUE(CurrentBackend()->SetClipboardText("caf\xe9"));
    std::string text;
    EXPECT_TRUE(CurrentBackend()->GetClipboardText(text));
    EXPECT_EQ(text, "caf\xe9");
}

// What one run left on the clipboard is gone after shutdown, and a
// clipboard left open does not stay locked.
TEST_F(HeadlessTest, ShutdownEmptiesTheClipboard) {
    HWND owner =
        CreateWindowExA(0, "Hl", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PutClipboardText(owner, "abc"));
    // Left open on purpose: the shutdown has to release it, or the OpenClipboard after the restart
    // would fail.
    ASSERT_TRUE(OpenClipboard(owner));
    PlatformShutdown();
    // The shutdown ended the backend that screen_ pointed to, so the pointer must be replaced
    // before anything uses it again.
    screen_ = StartHeadless(200, 100);
    ASSERT_NE(screen_, nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    CloseClipboard();
}

std::vector<std::string> g_dropped;
POINT g_drop_point{};
// Copies the list into a global, so the test can look at it after the handler has returned.
void OnDrop(const std::vector<std::string>& files, POINT at) {
    g_dropped = files;
    g_drop_point = at;
}

TEST_F(HeadlessTest, DroppedFilesReachTheDropHandler) {
    SetFileDropHandler(OnDrop);
    screen_->DropFiles({"/tmp/a.puz", "/tmp/b.puz"}, POINT{5, 6});
    // The check comes after the messages are pumped, since the drop is delivered through the
    // message loop.
    PumpMessages();
    EXPECT_EQ(g_dropped, (std::vector<std::string>{"/tmp/a.puz", "/tmp/b.puz"}));
    EXPECT_EQ(g_drop_point.y, 6);
    // The handler is global to the platform code, so it is taken out again to keep it from later
    // tests.
    SetFileDropHandler(nullptr);
}

TEST_F(HeadlessTest, DrawingIsPresentedWhenTheLoopLooksForWork) {
    // Settles whatever the start-up left to present, so the count taken next is a steady starting
    // point.
    PumpMessages();
    const int before = screen_->PresentCount();
    HDC hdc = GetDC(nullptr);
    RECT r{0, 0, 10, 10};
    FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(nullptr, hdc);
    MSG msg;
    // The queue need not hold a message: looking for one is what makes the finished drawing
    // appear. The count is only required to grow, not to grow by exactly one.
    PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    EXPECT_GT(screen_->PresentCount(), before);
}

}  // namespace
}  // namespace win
