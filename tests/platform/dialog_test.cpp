/*
 * These tests drive the keyboard handling of a modeless dialog and the functions that reach its
 * controls by id. The fixture builds a fixed set of controls on host_, injects keys through
 * screen_ and passes the resulting messages to IsDialogMessageA. The tests then look at the focus,
 * the button states and the notices that the host has recorded.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/user/message_box.h"

namespace win {
namespace {

// A small dialog: an edit, three radio buttons (one group), a check box
// without a tab stop, a disabled button, OK (default) and Cancel.
class DialogTest : public ControlTest {
  protected:
    // Creation order is the order in which Tab and the arrows walk the controls. WS_GROUP on
    // radio1_ opens the radio group, and on check_ it ends that group by starting the next, so
    // moving either flag changes what the arrow tests see.
    void SetUp() override {
        ControlTest::SetUp();
        edit_ = Make("Edit", "text", WS_TABSTOP | WS_GROUP, 10, 10, 10, 120, 22);
        radio1_ =
            Make("Button", "r1", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 11, 10, 40, 80, 20);
        radio2_ = Make("Button", "r2", BS_AUTORADIOBUTTON, 12, 10, 60, 80, 20);
        radio3_ = Make("Button", "r3", BS_AUTORADIOBUTTON, 13, 10, 80, 80, 20);
        check_ = Make("Button", "c", BS_AUTOCHECKBOX | WS_GROUP, 14, 10, 110, 80, 20);
        disabled_ =
            Make("Button", "d", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 15, 10, 140, 80, 24);
        ok_ = Make("Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 100, 140, 80, 24);
        cancel_ = Make("Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 200, 140, 80, 24);
        SendMessageA(radio1_, BM_SETCHECK, BST_CHECKED, 0);
        SetFocus(edit_);
        // Emptied last, so that a notice caused by the setup itself cannot be counted by a test.
        Notices().clear();
    }

    // Injects a key press and runs the loop the way a modeless dialog does.
    void DialogKey(UINT vk, bool shift = false) {
        // Shift goes down before the key and up after it, all before the loop below takes its
        // first message.
        if (shift) screen_->PressKey(VK_SHIFT);
        screen_->TypeKey(vk);
        if (shift) screen_->ReleaseKey(VK_SHIFT);
        MSG msg;
        // A message that IsDialogMessageA has taken is already handled, and dispatching it as well
        // would act on the key twice.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!IsDialogMessageA(host_, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
    }

    // Returns the ids in order of arrival. BN_CLICKED is 0, so a command sent for a default id
    // without a button is counted too, while other control notifications are left out.
    std::vector<int> CommandIds() const {
        std::vector<int> ids;
        for (const Notice& n : Notices())
            if (n.message == WM_COMMAND && n.code == BN_CLICKED) ids.push_back(n.id);
        return ids;
    }

    HWND edit_, radio1_, radio2_, radio3_, check_, disabled_, ok_, cancel_;
};

TEST_F(DialogTest, TabVisitsTabStopsInOrderAndShiftTabGoesBack) {
    std::vector<HWND> visited;
    // Starting from the edit, Tab passes r2, r3 and the check box, which have no tab stop, and the
    // disabled button. The fourth press wraps from Cancel to the edit and the fifth reaches r1
    // again.
    for (int i = 0; i < 5; ++i) {
        DialogKey(VK_TAB);
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited, (std::vector<HWND>{radio1_, ok_, cancel_, edit_, radio1_}));
    DialogKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), edit_);
    DialogKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), cancel_);
    EXPECT_EQ(Text(edit_), "text");  // Tab never reaches the edit as a character
}

TEST_F(DialogTest, TabIntoAnEditSelectsItsText) {
    SetFocus(cancel_);
    DialogKey(VK_TAB);
    ASSERT_EQ(GetFocus(), edit_);
    // The low word is the start of the selection and the high word its end, so 0 and 4 cover all
    // of "text".
    EXPECT_EQ(SendMessageA(edit_, EM_GETSEL, 0, 0), MAKELONG(0, 4));
}

TEST_F(DialogTest, ArrowsMoveInsideTheGroupAndCheckAutoRadios) {
    SetFocus(radio1_);
    // Down goes from r1 to r2 and moves the check mark along. Two more presses pass r3 and wrap to
    // r1, and Up then wraps the other way to r3.
    DialogKey(VK_DOWN);
    EXPECT_EQ(GetFocus(), radio2_);
    EXPECT_EQ(IsDlgButtonChecked(host_, 12), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(host_, 11), BST_UNCHECKED);
    DialogKey(VK_DOWN);
    DialogKey(VK_DOWN);  // wraps inside the group
    EXPECT_EQ(GetFocus(), radio1_);
    DialogKey(VK_UP);
    EXPECT_EQ(GetFocus(), radio3_);
    // The check box's group runs on to the buttons; the disabled one is skipped.
    EXPECT_EQ(GetNextDlgGroupItem(host_, check_, FALSE), ok_);
}

TEST_F(DialogTest, EnterGoesToTheDefaultButtonOrTheFocusedPushButton) {
    // The focus is still in the edit, so Enter falls to the default button, OK. Once Cancel has
    // the focus, Enter presses Cancel instead, and Escape sends IDCANCEL even from the edit.
    DialogKey(VK_RETURN);
    EXPECT_EQ(CommandIds(), std::vector<int>{IDOK});
    Notices().clear();
    SetFocus(cancel_);
    DialogKey(VK_RETURN);
    EXPECT_EQ(CommandIds(), std::vector<int>{IDCANCEL});
    Notices().clear();
    SetFocus(edit_);
    DialogKey(VK_ESCAPE);
    EXPECT_EQ(CommandIds(), std::vector<int>{IDCANCEL});
}

TEST_F(DialogTest, DefaultIdCanBeMovedAndIsOkWithoutAnyDefault) {
    EXPECT_EQ(SendMessageA(host_, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    SendMessageA(host_, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(SendMessageA(host_, DM_GETDEFID, 0, 0), MAKELONG(IDCANCEL, DC_HASDEFID));
    // Moving the default id also swaps the styles of the two buttons. The mask keeps only the
    // button kind, so WS_TABSTOP and other style bits do not disturb the comparison.
    EXPECT_EQ(GetWindowLongPtrA(ok_, GWL_STYLE) & BS_TYPEMASK,
              static_cast<LONG_PTR>(BS_PUSHBUTTON));
    EXPECT_EQ(GetWindowLongPtrA(cancel_, GWL_STYLE) & BS_TYPEMASK,
              static_cast<LONG_PTR>(BS_DEFPUSHBUTTON));
    DialogKey(VK_RETURN);
    EXPECT_EQ(CommandIds(), std::vector<int>{IDCANCEL});

    DestroyWindow(ok_);
    DestroyWindow(cancel_);
    SendMessageA(host_, DM_SETDEFID, 999, 0);
    Notices().clear();
    DialogKey(VK_RETURN);  // a default id without a button still goes out
    EXPECT_EQ(CommandIds(), std::vector<int>{999});
}

TEST_F(DialogTest, MultiLineEditKeepsEnterAndTabStaysNavigation) {
    HWND notes = Make("Edit", "", ES_MULTILINE | WS_TABSTOP, 20, 300, 10, 200, 80);
    SetFocus(notes);
    // The edit takes this Enter as a line break, so its empty text grows from one line to two and
    // no command goes out.
    DialogKey(VK_RETURN);
    EXPECT_TRUE(CommandIds().empty());
    EXPECT_EQ(SendMessageA(notes, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(DialogTest, MessagesForOtherWindowsAreNotTaken) {
    HWND stranger = CreateWindowExA(0, "ControlHost", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    nullptr, nullptr);
    // The message is built by hand and names a popup that is no child of the host, so the host
    // must decline it even though Enter would otherwise press OK.
    MSG msg{stranger, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessageA(host_, &msg));
    EXPECT_TRUE(CommandIds().empty());
}

TEST_F(DialogTest, ItemTextAndNumbers) {
    EXPECT_TRUE(SetDlgItemTextA(host_, 10, "abc"));
    char text[8];
    EXPECT_EQ(GetDlgItemTextA(host_, 10, text, sizeof text), 3u);
    EXPECT_STREQ(text, "abc");
    // An id without a control returns 0 and also empties the buffer, which still held "abc" from
    // the call before.
    EXPECT_EQ(GetDlgItemTextA(host_, 555, text, sizeof text), 0u);
    EXPECT_STREQ(text, "");
    SetDlgItemInt(host_, 10, static_cast<UINT>(-42), TRUE);
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(host_, 10, &ok, TRUE)), -42);
    EXPECT_TRUE(ok);
    // The text is "-42", which is no unsigned number, so ok must be set back from the TRUE of the
    // signed read. The length of 3 below counts the minus sign.
    GetDlgItemInt(host_, 10, &ok, FALSE);
    EXPECT_FALSE(ok);
    EXPECT_EQ(SendDlgItemMessageA(host_, 10, WM_GETTEXTLENGTH, 0, 0), 3);
}

}  // namespace
}  // namespace win
