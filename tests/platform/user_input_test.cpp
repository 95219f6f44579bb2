// Focus and activation sequences, mouse activation, capture, double clicks,
// mouse flags and coordinates, keyboard translation and the key state.
#include <gtest/gtest.h>

#include <vector>

#include "headless_screen_fixture.h"
#include "platform/gdi/icon.h"
#include "platform/user/user.h"

namespace win {
namespace {

// One message as the window procedure received it, kept whole so that tests can check its
// parameters as well as its order.
struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};

// Global because the window procedure is a plain function with no fixture to reach. SetUp clears
// it, so nothing carries over between tests.
std::vector<Seen> g_log;
// The answer Proc gives to WM_MOUSEACTIVATE; 0 leaves the decision to DefWindowProcA.
LRESULT g_mouse_activate_answer = 0;

// Keeps the log to focus, activation, mouse and key messages. Tests compare whole sequences, so
// creation or painting messages would make them fail for unrelated reasons.
bool Logged(UINT m) {
    switch (m) {
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
        case WM_NCACTIVATE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_CAPTURECHANGED:
        case WM_MOUSEACTIVATE:
        case WM_ENABLE:
        case WM_CANCELMODE:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
            return true;
        default:
            return false;
    }
}

// Records before handling, so messages sent while this one is being handled come after it in the
// log.
LRESULT Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (Logged(message)) g_log.push_back({hwnd, message, wparam, lparam});
    if (message == WM_MOUSEACTIVATE && g_mouse_activate_answer != 0) return g_mouse_activate_answer;
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

class InputTest : public HeadlessScreenTest {
  protected:
    InputTest() : HeadlessScreenTest(640, 480) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        for (const char* name : {"Dbl", "Plain"}) {
            WNDCLASSA wc{};
            // The two classes differ only in this style, which decides whether a window can get
            // double-click messages at all.
            wc.style = name[0] == 'D' ? CS_DBLCLKS : 0;
            wc.lpfnWndProc = Proc;
            wc.hCursor = LoadCursorA(nullptr, IDC_CROSS);
            wc.lpszClassName = name;
            ASSERT_NE(RegisterClassA(&wc), 0);
        }
        // Done last, so that each test starts with an empty log and the default mouse answer.
        g_log.clear();
        g_mouse_activate_answer = 0;
    }

    // Popups are 100 by 100 and have no frame, so client coordinates are screen coordinates minus
    // x and y.
    HWND Popup(int x, int y, const char* cls = "Dbl", DWORD style = WS_POPUP | WS_VISIBLE) {
        return CreateWindowExA(0, cls, "", style, x, y, 100, 100, nullptr, nullptr, nullptr,
                               nullptr);
    }
    HWND Child(HWND parent, int x, int y) {
        return CreateWindowExA(0, "Dbl", "", WS_CHILD | WS_VISIBLE, x, y, 30, 30, parent, nullptr,
                               nullptr, nullptr);
    }
    // Without the mouse flag, messages from WM_KEYFIRST up are left out. That drops keys, mouse
    // moves and buttons and also WM_CAPTURECHANGED, but keeps WM_MOUSEACTIVATE, whose number is
    // lower.
    std::vector<std::pair<HWND, UINT>> Sequence(bool with_mouse = false) const {
        std::vector<std::pair<HWND, UINT>> out;
        for (const Seen& s : g_log) {
            if (with_mouse || s.message < WM_KEYFIRST) out.push_back({s.hwnd, s.message});
        }
        return out;
    }
    // Selects by message number, both ends included, so a range also takes in whatever messages
    // are numbered between the two.
    std::vector<Seen> Only(UINT first, UINT last) const {
        std::vector<Seen> out;
        for (const Seen& s : g_log) {
            if (s.message >= first && s.message <= last) out.push_back(s);
        }
        return out;
    }
};

TEST_F(InputTest, FirstActivationAndSwitching) {
    HWND a = Popup(0, 0);
    const std::vector<std::pair<HWND, UINT>> first{
        {a, WM_ACTIVATEAPP}, {a, WM_NCACTIVATE}, {a, WM_ACTIVATE}, {a, WM_SETFOCUS}};
    EXPECT_EQ(Sequence(), first);
    HWND b = Popup(200, 0);
    // The log was not cleared, so the first four entries repeat the activation of a.
    // WM_ACTIVATEAPP does not come again, because the switch stays inside the application.
    const std::vector<std::pair<HWND, UINT>> second{
        {a, WM_ACTIVATEAPP}, {a, WM_NCACTIVATE}, {a, WM_ACTIVATE},   {a, WM_SETFOCUS},
        {a, WM_NCACTIVATE},  {a, WM_ACTIVATE},   {b, WM_NCACTIVATE}, {b, WM_ACTIVATE},
        {a, WM_KILLFOCUS},   {b, WM_SETFOCUS}};
    EXPECT_EQ(Sequence(), second);
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(GetFocus(), b);
    // Entry 5 is the WM_ACTIVATE that a gets on losing out, with the window taking over in lparam.
    // Entry 7 is the one for b, marked as activated by a call and not by a click.
    EXPECT_EQ(LOWORD(g_log[5].wparam), WA_INACTIVE);
    EXPECT_EQ(g_log[5].lparam, reinterpret_cast<LPARAM>(b));
    EXPECT_EQ(LOWORD(g_log[7].wparam), WA_ACTIVE);
}

TEST_F(InputTest, FocusMovesToChildrenAndAvoidsDisabledWindows) {
    HWND top = Popup(0, 0);
    HWND child = Child(top, 10, 10);
    g_log.clear();
    // SetFocus answers with the window that had the focus before, here the parent.
    EXPECT_EQ(SetFocus(child), top);
    EXPECT_EQ(Sequence(),
              (std::vector<std::pair<HWND, UINT>>{{top, WM_KILLFOCUS}, {child, WM_SETFOCUS}}));
    EXPECT_EQ(g_log[0].wparam, reinterpret_cast<WPARAM>(child));
    // Disabling the window that holds the focus takes it away and gives it to no other window.
    EnableWindow(child, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(EnableWindow(child, TRUE));  // it was disabled
    // Null here means that no window had the focus before, not that the call failed; the next line
    // tells the two apart.
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_EQ(GetFocus(), child);
}

TEST_F(InputTest, ScreenFocusLossDeactivatesAndReturnRestores) {
    HWND a = Popup(0, 0);
    g_log.clear();
    screen_->SetScreenFocus(false);
    // The loss of focus takes effect as messages are pumped, so the state is read after this.
    PumpMessages();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    // WM_ACTIVATEAPP closes the sequence when focus is lost and opens it when focus returns, which
    // the check on the front entry below confirms.
    const std::vector<std::pair<HWND, UINT>> lost{
        {a, WM_NCACTIVATE}, {a, WM_ACTIVATE}, {a, WM_KILLFOCUS}, {a, WM_ACTIVATEAPP}};
    EXPECT_EQ(Sequence(), lost);
    EXPECT_EQ(g_log.back().wparam, static_cast<WPARAM>(FALSE));
    g_log.clear();
    screen_->SetScreenFocus(true);
    PumpMessages();
    EXPECT_EQ(GetForegroundWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    ASSERT_FALSE(g_log.empty());
    EXPECT_EQ(g_log.front().message, WM_ACTIVATEAPP);
    EXPECT_EQ(g_log.front().wparam, static_cast<WPARAM>(TRUE));
}

TEST_F(InputTest, MouseActivationAnswers) {
    struct Case {
        LRESULT answer;
        bool activates;
        bool delivers;
    };
    // The four answers are the combinations of two separate choices: whether the click activates
    // the window and whether the button message still reaches it.
    const Case cases[] = {{MA_ACTIVATE, true, true},
                          {MA_ACTIVATEANDEAT, true, false},
                          {MA_NOACTIVATE, false, true},
                          {MA_NOACTIVATEANDEAT, false, false}};
    for (const Case& c : cases) {
        HWND back = Popup(0, 0);
        // Created second and therefore active, and placed clear of the first, so the click at 50,
        // 50 lands on the inactive window.
        HWND front = Popup(300, 0);
        ASSERT_EQ(GetActiveWindow(), front);
        g_mouse_activate_answer = c.answer;
        // Creating the windows logged activations of its own, and those must not be taken for
        // results of the click.
        g_log.clear();
        screen_->Click(50, 50);
        PumpMessages();
        EXPECT_EQ(GetActiveWindow() == back, c.activates) << c.answer;
        const auto downs = Only(WM_LBUTTONDOWN, WM_LBUTTONDOWN);
        EXPECT_EQ(!downs.empty(), c.delivers) << c.answer;
        if (c.activates) {
            for (const Seen& s : g_log) {
                if (s.hwnd == back && s.message == WM_ACTIVATE) {
                    // An activation by mouse is marked differently from one by a call, which gives
                    // WA_ACTIVE.
                    EXPECT_EQ(LOWORD(s.wparam), WA_CLICKACTIVE);
                }
            }
        }
        // Both windows go before the next round, which needs the same places free and a fresh
        // active window.
        DestroyWindow(back);
        DestroyWindow(front);
        g_mouse_activate_answer = 0;
    }
}

TEST_F(InputTest, CaptureTakesMouseOutsideTheWindow) {
    HWND a = Popup(0, 0);
    HWND b = Popup(200, 200);
    EXPECT_EQ(SetCapture(a), nullptr);
    // Taking the capture over returns the previous owner, and that owner is told through
    // WM_CAPTURECHANGED with the new window in lparam.
    EXPECT_EQ(SetCapture(b), a);
    ASSERT_FALSE(g_log.empty());
    EXPECT_EQ(g_log.back().hwnd, a);
    EXPECT_EQ(g_log.back().message, WM_CAPTURECHANGED);
    EXPECT_EQ(g_log.back().lparam, reinterpret_cast<LPARAM>(b));
    g_log.clear();
    screen_->MoveMouse(10, 20);
    PumpMessages();
    const auto moves = Only(WM_MOUSEMOVE, WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].hwnd, b);
    // The pointer is outside b, so its client position is negative: 10 - 200 = -190. The signed
    // macro is needed, as LOWORD would read 65346.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lparam), 10 - 200);
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lparam), 20 - 200);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(g_log.back().message, WM_CAPTURECHANGED);
    // On a plain release no window takes over, so lparam is 0.
    EXPECT_EQ(g_log.back().lparam, 0);
    SetCapture(a);
    // Destroying the owner must drop the capture as well, or GetCapture would name a dead window.
    DestroyWindow(a);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, DoubleClicksNeedTimeDistanceAndClassStyle) {
    struct Case {
        const char* cls;
        DWORD gap_ms;
        int dx;
        bool dbl;
    };
    // The pairs sit on either side of the limits: 499 ms passes and 501 does not, 2 pixels pass
    // and 3 do not. The last case meets both limits but its class lacks CS_DBLCLKS.
    const Case cases[] = {{"Dbl", 100, 0, true},
                          {"Dbl", 499, 2, true},
                          {"Dbl", 501, 0, false},
                          {"Dbl", 100, 3, false},
                          {"Plain", 100, 0, false}};
    for (const Case& c : cases) {
        HWND hwnd = Popup(0, 0, c.cls);
        // Moves well past the double-click time, so the first click cannot pair up with the last
        // one of the previous round.
        screen_->AdvanceClock(1000);
        g_log.clear();
        screen_->Click(40, 40);
        screen_->AdvanceClock(c.gap_ms);
        screen_->Click(40 + c.dx, 40);
        PumpMessages();
        std::vector<UINT> buttons;
        // The button-up message is numbered between these two, so the range catches downs, ups and
        // double clicks in their order.
        for (const Seen& s : Only(WM_LBUTTONDOWN, WM_LBUTTONDBLCLK))
            buttons.push_back(s.message);
        const std::vector<UINT> expected =
            c.dbl ? std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}
                  : std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP};
        EXPECT_EQ(buttons, expected) << c.cls << " " << c.gap_ms << " " << c.dx;
        DestroyWindow(hwnd);
    }
}

TEST_F(InputTest, ButtonFlagsAndClientCoordinates) {
    HWND hwnd = Popup(100, 50);
    screen_->PressKey(VK_SHIFT);
    screen_->MoveMouse(130, 70);
    screen_->PressButton(0);
    screen_->PressButton(1);
    PumpMessages();
    const auto right = Only(WM_RBUTTONDOWN, WM_RBUTTONDOWN);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].hwnd, hwnd);
    // The right button went down last, so its message already shows the left button and Shift as
    // held.
    EXPECT_EQ(right[0].wparam, MK_LBUTTON | MK_RBUTTON | MK_SHIFT);
    // Client position: 130 - 100 = 30 across and 70 - 50 = 20 down.
    EXPECT_EQ(GET_X_LPARAM(right[0].lparam), 30);
    EXPECT_EQ(GET_Y_LPARAM(right[0].lparam), 20);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
}

TEST_F(InputTest, SetCursorFromTheClassAndSetCursorPos) {
    Popup(0, 0);
    screen_->MoveMouse(10, 10);
    PumpMessages();
    // The cross comes from the window class; moving over the window and pumping is what puts it in
    // place.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_EQ(screen_->CursorShape(), LoadCursorA(nullptr, IDC_CROSS));
    g_log.clear();
    EXPECT_TRUE(SetCursorPos(60, 70));
    // The pointer moves at once, while the matching WM_MOUSEMOVE arrives with the next pump.
    EXPECT_EQ(screen_->PointerPosition().x, 60);
    PumpMessages();
    const auto moves = Only(WM_MOUSEMOVE, WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(moves[0].lparam), 60);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.y, 70);
    // ShowCursor keeps a count and returns it. Starting at 0, one hide gives -1 and the cursor
    // disappears; one show brings it back to 0 and into view.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(screen_->CursorVisible());
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(screen_->CursorVisible());
}

TEST_F(InputTest, LoneAltAndAltCombinationsAreSystemKeys) {
    Popup(0, 0);
    g_log.clear();
    // Alt pressed and released alone, followed by Alt held around X, then F10, and X without Alt
    // to show that normal keys return.
    screen_->TypeKey(VK_MENU);
    screen_->PressKey(VK_MENU);
    screen_->TypeKey('X');
    screen_->ReleaseKey(VK_MENU);
    screen_->TypeKey(VK_F10);
    screen_->TypeKey('X');
    PumpMessages();
    std::vector<Seen> keys;
    for (const Seen& s : Only(WM_KEYDOWN, WM_SYSKEYUP)) {
        // WM_CHAR is numbered between the key messages in this range. It is dropped, because the
        // table lists key presses and releases alone.
        if (s.message != WM_CHAR) keys.push_back(s);
    }
    EXPECT_EQ(Only(WM_SYSCHAR, WM_SYSCHAR).size(), 1u);
    struct Expect {
        UINT message;
        WPARAM vk;
        DWORD lparam;
    };
    // In lparam the low word is the repeat count, bits 16 to 23 the scan code, bit 29 is set while
    // Alt is held, bit 30 if the key was already down, and bit 31 on release. Releasing X under
    // Alt sets all three: 0xE02D0001. Releasing Alt itself gives 0xC0380001, since Alt no longer
    // counts as held. F10 is a system key without bit 29.
    const Expect expected[] = {
        {WM_SYSKEYDOWN, VK_MENU, 0x20380001}, {WM_SYSKEYUP, VK_MENU, 0xC0380001},
        {WM_SYSKEYDOWN, VK_MENU, 0x20380001}, {WM_SYSKEYDOWN, 'X', 0x202D0001},
        {WM_SYSKEYUP, 'X', 0xE02D0001},       {WM_SYSKEYUP, VK_MENU, 0xC0380001},
        {WM_SYSKEYDOWN, VK_F10, 0x00440001},  {WM_SYSKEYUP, VK_F10, 0xC0440001},
        {WM_KEYDOWN, 'X', 0x002D0001},        {WM_KEYUP, 'X', 0xC02D0001},
    };
    // Stops here on a different count, as the loop uses one index for both lists.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].message, expected[i].message) << i;
        EXPECT_EQ(keys[i].wparam, expected[i].vk) << i;
        EXPECT_EQ(static_cast<DWORD>(keys[i].lparam), expected[i].lparam) << i;
    }
}

TEST_F(InputTest, RepeatExtendedAndKeypadBits) {
    Popup(0, 0);
    g_log.clear();
    struct Case {
        UINT vk;
        bool repeat;
        DWORD lparam;
        bool release;
    };
    // The left arrow and keypad 4 share scan code 0x4B; bit 24 marks the arrow as an extended key,
    // giving 0x014B0001 against 0x004B0001. A repeat adds bit 30, turning 0x01 into 0x41.
    const Case cases[] = {
        {VK_LEFT, false, 0x014B0001, false},     {VK_LEFT, true, 0x414B0001, true},
        {VK_DELETE, false, 0x01530001, true},    {VK_NUMPAD4, false, 0x004B0001, true},
        {VK_SEPARATOR, false, 0x007E0001, true}, {VK_APPS, false, 0x015D0001, true},
        {VK_DIVIDE, false, 0x01350001, true},    {VK_F12, false, 0x00580001, true},
    };
    for (const Case& c : cases) {
        g_log.clear();
        // The first arrow case is not released, so the second finds the key still down and counts
        // as a true repeat.
        screen_->PressKey(c.vk, c.repeat);
        PumpMessages();
        const auto downs = Only(WM_KEYDOWN, WM_KEYDOWN);
        ASSERT_EQ(downs.size(), 1u) << c.vk;
        EXPECT_EQ(downs[0].wparam, c.vk);
        EXPECT_EQ(static_cast<DWORD>(downs[0].lparam), c.lparam) << std::hex << c.vk;
        if (c.release) {
            screen_->ReleaseKey(c.vk);
            PumpMessages();
        }
    }
}

TEST_F(InputTest, KeyStateTogglesAndCharacters) {
    Popup(0, 0);
    // The low bit of a key state is the toggle and flips with each press; the high bit says that
    // the key is down.
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    screen_->TypeKey(VK_CAPITAL);
    screen_->TypeText("a!");
    PumpMessages();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    std::string typed;
    for (const Seen& s : Only(WM_CHAR, WM_CHAR))
        typed += static_cast<char>(s.wparam);
    // Caps Lock raises the letter and leaves the exclamation mark alone.
    EXPECT_EQ(typed, "A!");
    BYTE state[256];
    ASSERT_TRUE(GetKeyboardState(state));
    EXPECT_EQ(state[VK_CAPITAL] & 1, 1);
    state[VK_CONTROL] = 0x80;
    SetKeyboardState(state);
    // The high bit set in the table makes the returned SHORT negative, which is how a held key
    // shows.
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    // Key and scan code map both ways: 'A' gives 0x1E and 0x1E gives 'A' back.
    EXPECT_EQ(MapVirtualKeyA('A', MAPVK_VK_TO_VSC), 0x1Eu);
    EXPECT_EQ(MapVirtualKeyA(0x1E, MAPVK_VSC_TO_VK), static_cast<UINT>('A'));
    EXPECT_EQ(MapVirtualKeyA('A', MAPVK_VK_TO_CHAR), static_cast<UINT>('A'));
}

TEST_F(InputTest, CharactersFromTheRealLayoutWin) {
    Popup(0, 0);
    screen_->PressKeyTyping(VK_OEM_1, "\xf1");  // the key right of L types an n with tilde
    screen_->ReleaseKey(VK_OEM_1);
    screen_->PressKeyTyping(VK_OEM_7, "");  // a dead key types nothing yet
    screen_->ReleaseKey(VK_OEM_7);
    screen_->PressKeyTyping('E', "\xe9");
    screen_->ReleaseKey('E');
    screen_->PressKeyTyping(VK_RETURN, "");  // control characters still come
    screen_->ReleaseKey(VK_RETURN);
    // The literal is split because a hexadecimal escape takes in all hex digits that follow, and
    // the a would become part of it.
    screen_->InputText(
        "\xe7"
        "a");
    PumpMessages();
    std::string typed;
    for (const Seen& s : Only(WM_CHAR, WM_CHAR))
        typed += static_cast<char>(s.wparam);
    // Four characters come from the four keys and the entered text, plus the final a: the dead key
    // adds nothing, while Return adds \r although it was given no text.
    EXPECT_EQ(typed,
              "\xf1\xe9\r\xe7"
              "a");
}

TEST_F(InputTest, AsyncStateSeesKeysBeforeTheirMessages) {
    Popup(0, 0);
    screen_->PressKey('Q');
    // GetKeyState follows the messages already taken from the queue, so the press does not show
    // yet, whereas GetAsyncKeyState sees it at once.
    EXPECT_EQ(GetKeyState('Q'), 0);
    EXPECT_NE(GetAsyncKeyState('Q') & 0x8000, 0);
    PumpMessages();
    EXPECT_LT(GetKeyState('Q'), 0);
}

TEST_F(InputTest, AltF4ClosesAndDisabledWindowsRefuseClicks) {
    HWND hwnd = Popup(0, 0);
    EnableWindow(hwnd, FALSE);
    g_log.clear();
    // Counted from here, so that beeps from earlier tests do not matter.
    const int beeps = MessageBeepCount();
    screen_->Click(20, 20);
    PumpMessages();
    EXPECT_TRUE(Only(WM_LBUTTONDOWN, WM_LBUTTONUP).empty());
    // A click on a disabled window sends it no button message and sounds one beep instead.
    EXPECT_EQ(MessageBeepCount(), beeps + 1);
    EnableWindow(hwnd, TRUE);
    // Enabling does not bring the focus back by itself, and the window needs it for the keys that
    // follow.
    SetFocus(hwnd);
    screen_->PressKey(VK_MENU);
    screen_->TypeKey(VK_F4);
    screen_->ReleaseKey(VK_MENU);
    PumpMessages();
    // Alt+F4 closes the window through the default handling in DefWindowProcA, as Proc does
    // nothing with it beyond logging.
    EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
}  // namespace win
