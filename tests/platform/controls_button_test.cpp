/*
 * Drives button controls with injected mouse and keyboard input and with direct messages, then
 * compares their state with what the host window recorded. The tests cover clicks, check states,
 * radio groups, hit testing, dialog codes and drawing. Two replacement window procedures, each
 * passing messages on to the one it replaced, watch the pushed state and hold on to the focus.
 * Notices pile up during a test, so a test with several steps clears them in between.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace win {
namespace {

using ButtonTest = ControlTest;

TEST_F(ButtonTest, MouseClickSendsBnClickedOnlyWhenReleasedInside) {
    HWND button = Make("Button", "OK", BS_PUSHBUTTON | WS_TABSTOP, 7, 10, 10, 80, 24);
    ClickOn(button);
    EXPECT_EQ(CommandsFrom(button), (std::vector<Notice>{{WM_COMMAND, 7, BN_CLICKED, button}}));
    EXPECT_EQ(GetFocus(), button);

    // The second half presses inside and releases outside. The button must pop up and give back
    // the mouse capture without sending a command.
    Notices().clear();
    RECT r{};
    GetWindowRect(button, &r);
    screen_->MoveMouse(r.left + 5, r.top + 5);
    screen_->PressButton();
    PumpMessages();
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    screen_->MoveMouse(r.right + 40, r.bottom + 40);
    screen_->ReleaseButton();
    PumpMessages();
    EXPECT_TRUE(CommandsFrom(button).empty());
    EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_EQ(GetCapture(), nullptr);
}

// A procedure put on a button sees its pushed state change through
// BM_SETSTATE; and a field that keeps the focus to itself keeps the button
// from being pressed.
std::vector<WPARAM>& SeenStates() {
    static std::vector<WPARAM> states;
    return states;
}
// The procedure that WatchingProc passes messages on to. It is assigned from the return value of
// SetWindowLongPtrA, when the replacement is already in place, so no message may reach the button
// between the two.
WNDPROC gButtonProc = nullptr;
LRESULT WatchingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == BM_SETSTATE) SeenStates().push_back(wparam);
    return CallWindowProcA(gButtonProc, hwnd, message, wparam, lparam);
}
WNDPROC gEditProc = nullptr;
LRESULT KeepingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // The edit's own procedure runs first and finishes losing the focus; taking the focus back
    // comes after that. The button's attempt to get the focus therefore ends with the edit still
    // holding it.
    const LRESULT result = CallWindowProcA(gEditProc, hwnd, message, wparam, lparam);
    if (message == WM_KILLFOCUS) SetFocus(hwnd);
    return result;
}

TEST_F(ButtonTest, ThePushedStateTravelsThroughBmSetstate) {
    HWND button = Make("Button", "OK", BS_PUSHBUTTON | WS_TABSTOP, 7, 10, 10, 80, 24);
    SeenStates().clear();
    gButtonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchingProc)));
    ClickOn(button);
    // TRUE comes from the press and FALSE from the release, and together they make one click.
    EXPECT_EQ(SeenStates(), (std::vector<WPARAM>{TRUE, FALSE}));
    EXPECT_EQ(CommandsFrom(button).size(), 1u);
}

TEST_F(ButtonTest, APressThatCannotTakeTheFocusDoesNotCount) {
    HWND edit = Make("Edit", "", WS_TABSTOP, 8, 10, 50, 80, 22);
    HWND button = Make("Button", "OK", BS_PUSHBUTTON | WS_TABSTOP, 7, 10, 10, 80, 24);
    gEditProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeepingProc)));
    // The edit needs the focus first, or the click on the button would not send it WM_KILLFOCUS.
    SetFocus(edit);
    PumpMessages();
    ClickOn(button);
    EXPECT_TRUE(CommandsFrom(button).empty());
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, CheckStatesCycleByType) {
    // after_clicks lists the check state after each of three clicks: 0 is unchecked, 1 checked, 2
    // indeterminate. An automatic three-state box goes 1, 2, 0.
    struct Case {
        DWORD style;
        std::vector<LRESULT> after_clicks;
    } cases[] = {
        {BS_AUTOCHECKBOX, {1, 0, 1}}, {BS_AUTO3STATE, {1, 2, 0}},
        {BS_CHECKBOX, {0, 0, 0}},  // the parent checks a manual box itself
        {BS_3STATE, {0, 0, 0}},       {BS_PUSHBUTTON, {0, 0, 0}},
    };
    int id = 100;
    for (const Case& c : cases) {
        HWND button = Make("Button", "x", c.style, ++id, 10, 10, 120, 20);
        std::vector<LRESULT> seen;
        for (size_t i = 0; i < c.after_clicks.size(); ++i) {
            // BM_CLICK acts as a full press and release, so BN_CLICKED is sent even by the types
            // whose check state does not move.
            SendMessageA(button, BM_CLICK, 0, 0);
            seen.push_back(SendMessageA(button, BM_GETCHECK, 0, 0));
        }
        EXPECT_EQ(seen, c.after_clicks) << "style " << c.style;
        // Counts by handle over a list that is not cleared between cases, so it relies on a new
        // button not getting the handle of a destroyed one.
        EXPECT_EQ(CommandsFrom(button).size(), c.after_clicks.size()) << "style " << c.style;
        DestroyWindow(button);
    }
}

TEST_F(ButtonTest, SetCheckKeepsStatesInRangeOfTheType) {
    HWND two = Make("Button", "2", BS_CHECKBOX, 1, 0, 0, 50, 20);
    HWND three = Make("Button", "3", BS_3STATE, 2, 0, 30, 50, 20);
    HWND push = Make("Button", "p", BS_PUSHBUTTON, 3, 0, 60, 50, 20);
    // Indeterminate is 2. The two-state box brings it down to checked, the three-state box keeps
    // it, and a push button stays at 0 whatever is set.
    SendMessageA(two, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageA(three, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageA(push, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(two, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    EXPECT_EQ(SendMessageA(three, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_INDETERMINATE));
    EXPECT_EQ(SendMessageA(push, BM_GETCHECK, 0, 0), 0);
    CheckDlgButton(host_, 1, BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(host_, 1), BST_UNCHECKED);
    EXPECT_TRUE(Notices().empty());  // setting a state is not a click
}

TEST_F(ButtonTest, AutoRadioButtonsClearTheirGroupOnly) {
    HWND a = Make("Button", "a", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 1, 10, 10, 80, 20);
    HWND b = Make("Button", "b", BS_AUTORADIOBUTTON, 2, 10, 40, 80, 20);
    HWND c = Make("Button", "c", BS_AUTORADIOBUTTON, 3, 10, 70, 80, 20);
    // WS_GROUP starts a new group, so the first one holds a, b and c in creation order and ends
    // before this button. Its check has to survive the clicks on the others.
    HWND other = Make("Button", "x", BS_AUTORADIOBUTTON | WS_GROUP, 4, 200, 10, 80, 20);
    SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
    ClickOn(a);
    ClickOn(c);
    EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), 1);
    // Checks id 2 and clears the rest of the range 1 to 3, which turns off c.
    CheckRadioButton(host_, 1, 3, 2);
    EXPECT_EQ(IsDlgButtonChecked(host_, 2), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(host_, 3), BST_UNCHECKED);
}

// Group boxes and plain labels let clicks through to the controls beneath
// them, though they are above those controls in the z-order.
TEST_F(ButtonTest, ClicksPassThroughGroupBoxesAndLabels) {
    Make("Button", "Colours", BS_GROUPBOX, 1, 10, 10, 200, 100);
    HWND red = Make("Button", "red", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 2, 20, 30, 80, 20);
    HWND blue = Make("Button", "blue", BS_AUTORADIOBUTTON, 3, 20, 60, 80, 20);
    // Has the same rectangle as the button made next and lies above it, so a click on "Go" reaches
    // the button only if the label lets it through.
    Make("Static", "Go", SS_LEFT, 4, 250, 10, 80, 24);
    HWND go = Make("Button", "Go", BS_PUSHBUTTON, 5, 250, 10, 80, 24);
    ClickOn(blue);
    EXPECT_EQ(CodesFrom(blue), std::vector<WORD>{BN_CLICKED});
    EXPECT_EQ(SendMessageA(blue, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageA(red, BM_GETCHECK, 0, 0), 0);
    ClickOn(go);
    EXPECT_EQ(CodesFrom(go), std::vector<WORD>{BN_CLICKED});
    EXPECT_EQ(WindowFromPoint(POINT{15, 15}), host_);  // the box's own frame: the dialog
}

TEST_F(ButtonTest, SpaceBarClicksTheFocusedButton) {
    HWND button = Make("Button", "Go", BS_AUTOCHECKBOX, 9, 10, 10, 80, 20);
    // Without BS_NOTIFY a button does not report focus changes, so BN_CLICKED remains the one code
    // expected below.
    SetFocus(button);
    screen_->PressKey(VK_SPACE);
    PumpMessages();
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    // The key going down only pushes the button; the click and the new check state come with the
    // release.
    EXPECT_TRUE(CommandsFrom(button).empty());
    screen_->ReleaseKey(VK_SPACE);
    PumpMessages();
    EXPECT_EQ(CodesFrom(button), std::vector<WORD>{BN_CLICKED});
    EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), 1);
}

TEST_F(ButtonTest, DialogCodesTellTheKinds) {
    // A dialog uses these codes to tell which buttons can take over as the default one. An
    // owner-drawn button counts as a push button, and a group box as a mere label.
    struct Case {
        DWORD style;
        LRESULT code;
    } cases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
        {BS_OWNERDRAW, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
    };
    for (const Case& c : cases) {
        HWND button = Make("Button", "x", c.style, 1, 0, 0, 50, 20);
        EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), c.code) << c.style;
        DestroyWindow(button);
    }
    HWND group = Make("Button", "Group", BS_GROUPBOX, 2, 0, 0, 100, 60);
    // WM_NCHITTEST takes screen coordinates. They match the host's client coordinates because the
    // host is a borderless popup at (0, 0).
    EXPECT_EQ(SendMessageA(group, WM_NCHITTEST, 0, MAKELPARAM(5, 5)), HTTRANSPARENT);
    HWND button = Make("Button", "x", BS_PUSHBUTTON, 1, 0, 0, 50, 20);
    EXPECT_EQ(SendMessageA(button, WM_NCHITTEST, 0, MAKELPARAM(5, 5)), HTCLIENT);
    SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK,
              static_cast<LONG_PTR>(BS_DEFPUSHBUTTON));
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDraw) {
    HWND button = Make("Button", "", BS_OWNERDRAW, 42, 10, 10, 60, 30);
    // Paints at once, without pumping, so that the draw request is already recorded on the next
    // line.
    UpdateWindow(button);
    ASSERT_FALSE(DrawItems().empty());
    EXPECT_EQ(DrawItems().back().CtlType, ODT_BUTTON);
    EXPECT_EQ(DrawItems().back().CtlID, 42u);
    EXPECT_EQ(DrawItems().back().hwndItem, button);
    EXPECT_EQ(DrawItems().back().itemState & ODS_SELECTED, 0u);
    // The rectangle is relative to the button, so its right edge is the width, 60, and not 70.
    EXPECT_EQ(DrawItems().back().rcItem.right, 60);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    UpdateWindow(button);
    EXPECT_NE(DrawItems().back().itemState & ODS_SELECTED, 0u);
}

TEST_F(ButtonTest, PushedButtonLooksDifferentOnScreen) {
    HWND button = Make("Button", "Press", BS_PUSHBUTTON, 5, 20, 20, 100, 30);
    UpdateWindow(button);
    // The corner pixel belongs to the button's edge, which changes colour when the button is
    // pushed.
    COLORREF up_corner = screen_->ScreenPixel(20, 20);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    UpdateWindow(button);
    COLORREF down_corner = screen_->ScreenPixel(20, 20);
    EXPECT_NE(up_corner, down_corner);
    // Two rows below the top the face colour has begun, clear of both the edge and the label text.
    EXPECT_EQ(screen_->ScreenPixel(60, 22), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace win
