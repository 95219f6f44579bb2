/*
 * Tests the text model behind the edit control on its own first, then the control through real key
 * and mouse input. The buffer tests pin down offsets, the length limit and the rule that "\r\n"
 * counts as one step for the caret. The control tests add what only a window has: notifications,
 * focus, clipboard keys, styles and the drawn caret. Most of them start from MakeEdit, which
 * focuses the field and then clears the notices, so that the codes compared later come from the
 * test's own actions.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/user/controls/edit_buffer.h"

namespace win {
namespace {

TEST(EditBufferTest, SelectionFollowsTheSetSelRules) {
    // The first number becomes the anchor and the second the caret, even when they run backwards.
    // An end of -1 means the end of the text, and values past it are clamped: for "hello", (99, 1)
    // gives anchor 5 and caret 1.
    struct Case {
        long start, end;
        size_t anchor, caret;
    } cases[] = {
        {0, -1, 0, 5}, {2, 4, 2, 4}, {4, 2, 4, 2}, {1, 99, 1, 5}, {99, 1, 5, 1}, {3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        EditBuffer buffer;
        buffer.SetText("hello");
        buffer.SetSelection(c.start, c.end);
        EXPECT_EQ(buffer.Anchor(), c.anchor) << c.start << "," << c.end;
        EXPECT_EQ(buffer.Caret(), c.caret) << c.start << "," << c.end;
    }
    EditBuffer buffer;
    buffer.SetText("hello");
    buffer.SetSelection(1, 4);
    buffer.SetSelection(-1, 0);  // drops the selection, the caret stays
    EXPECT_FALSE(buffer.HasSelection());
    EXPECT_EQ(buffer.Caret(), 4u);
}

TEST(EditBufferTest, ReplaceHonoursTheLimitAndNeverSplitsALineBreak) {
    EditBuffer buffer;
    buffer.SetLimit(5);
    EXPECT_TRUE(buffer.Replace("abc"));
    // Only two of the four characters fit, so "de" goes in and the false result tells that the
    // rest was cut.
    EXPECT_FALSE(buffer.Replace("defg"));
    EXPECT_EQ(buffer.Text(), "abcde");
    buffer.SetSelection(1, 3);  // replacing frees room
    EXPECT_TRUE(buffer.Replace("XY"));
    EXPECT_EQ(buffer.Text(), "aXYde");

    EditBuffer lines;
    lines.SetLimit(3);
    // Three characters would be "ab\r", which leaves half a line break, so the cut moves back to
    // "ab".
    EXPECT_FALSE(lines.Replace("ab\r\ncd"));
    EXPECT_EQ(lines.Text(), "ab");
}

TEST(EditBufferTest, CaretSkipsWholeLineBreaksAndKeepsColumns) {
    EditBuffer buffer;
    // The lines start at offsets 0, 5 and 9, and the text ends at 14. The expected caret positions
    // below follow from these.
    buffer.SetText("abc\r\nde\r\nfghij");
    buffer.MoveCaret(3, false);
    buffer.Right(false);
    EXPECT_EQ(buffer.Caret(), 5u);
    buffer.Left(false);
    EXPECT_EQ(buffer.Caret(), 3u);
    buffer.MoveCaret(4, false);  // between \r and \n: moved before the break
    EXPECT_EQ(buffer.Caret(), 3u);
    buffer.MoveCaret(2, false);
    buffer.LineDown(false);
    EXPECT_EQ(buffer.Caret(), 7u);  // "de" has two columns
    // Column 2 is kept: the third line starts at 9, so the caret lands on 11. With true the anchor
    // stays at 7, which selects the line break and "fg".
    buffer.LineDown(true);
    EXPECT_EQ(buffer.Caret(), 11u);
    EXPECT_EQ(buffer.Selected(), "\r\nfg");
    buffer.Home(false);
    EXPECT_EQ(buffer.Caret(), 9u);
    buffer.End(false);
    EXPECT_EQ(buffer.Caret(), 14u);
    EXPECT_TRUE(buffer.DeleteBackward());
    buffer.MoveCaret(5, false);
    EXPECT_TRUE(buffer.DeleteBackward());  // removes the whole "\r\n"
    EXPECT_EQ(buffer.Text(), "abcde\r\nfghi");
    EXPECT_EQ(buffer.LineCount(), 2u);
}

TEST(EditBufferTest, WordSelection) {
    EditBuffer buffer;
    buffer.SetText("one two_2 three");
    // Offset 6 is the "o" of "two_2"; the underscore and the digit count as part of the word.
    buffer.SelectWordAt(6);
    EXPECT_EQ(buffer.Selected(), "two_2");
}

class EditTest : public ControlTest {
  protected:
    HWND MakeEdit(DWORD style = 0, const char* text = "") {
        HWND edit = Make("Edit", text, WS_BORDER | WS_TABSTOP | style, 21, 10, 10, 200, 24);
        SetFocus(edit);
        // Drops the EN_SETFOCUS that taking the focus has just produced.
        Notices().clear();
        return edit;
    }
    std::pair<DWORD, DWORD> Selection(HWND edit) {
        DWORD start = 0, end = 0;
        // Uses the pointer form because the packed return value has just 16 bits for each end.
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
};

TEST_F(EditTest, TypingThroughTheKeyboardNotifiesEachChange) {
    HWND edit = MakeEdit();
    Type("Hi 5");
    EXPECT_EQ(Text(edit), "Hi 5");
    std::vector<WORD> expected;
    // Each typed character gives EN_UPDATE and then EN_CHANGE, eight codes for "Hi 5".
    for (int i = 0; i < 4; ++i) {
        expected.push_back(EN_UPDATE);
        expected.push_back(EN_CHANGE);
    }
    EXPECT_EQ(CodesFrom(edit), expected);
    Key(VK_BACK);
    EXPECT_EQ(Text(edit), "Hi ");
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(Text(edit), "i ");
    EXPECT_EQ(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0), 2);
    EXPECT_TRUE(SendMessageA(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(EditTest, FocusChangesAreReported) {
    // Made without MakeEdit, which would clear the EN_SETFOCUS expected here.
    HWND edit = Make("Edit", "", WS_TABSTOP, 21, 10, 10, 100, 24);
    HWND other = Make("Button", "b", BS_PUSHBUTTON, 22, 10, 50, 100, 24);
    SetFocus(edit);
    SetFocus(other);
    EXPECT_EQ(CodesFrom(edit), (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
}

TEST_F(EditTest, LimitStopsTypingAndReportsMaxText) {
    HWND edit = MakeEdit();
    SendMessageA(edit, EM_LIMITTEXT, 3, 0);
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 3);
    Type("abcd");
    EXPECT_EQ(Text(edit), "abc");
    EXPECT_EQ(CodesFrom(edit).back(), EN_MAXTEXT);
    // Selecting everything frees all three places, so "xyz" fits and "12" is cut.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("xyz12"));
    EXPECT_EQ(Text(edit), "xyz");
    SetWindowTextA(edit, "longer than the limit");  // WM_SETTEXT is not limited
    EXPECT_EQ(Text(edit), "longer than the limit");
}

TEST_F(EditTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    HWND edit = MakeEdit(0, "abcdef");
    SendMessageA(edit, EM_SETSEL, 1, 1);
    KeyWith(VK_SHIFT, VK_RIGHT);
    KeyWith(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{1, 3}));
    // With null pointers the two ends come back packed in the result.
    EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), MAKELONG(1, 3));
    // Replaces "bc" and leaves the caret at 2, from where Shift+End selects "def", 2 to 5.
    Type("Z");
    EXPECT_EQ(Text(edit), "aZdef");
    KeyWith(VK_SHIFT, VK_END);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{2, 5}));
    Key(VK_LEFT);  // collapses to the start of the selection
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{2, 2}));
}

TEST_F(EditTest, ClipboardKeysCopyCutAndPaste) {
    HWND edit = MakeEdit(0, "copy me");
    SendMessageA(edit, EM_SETSEL, 0, 4);
    KeyWith(VK_CONTROL, 'C');
    std::string clip;
    ASSERT_TRUE(TakeClipboardText(host_, clip));
    EXPECT_EQ(clip, "copy");
    KeyWith(VK_CONTROL, 'X');
    EXPECT_EQ(Text(edit), " me");
    Key(VK_END);
    KeyWith(VK_CONTROL, 'V');
    EXPECT_EQ(Text(edit), " mecopy");
    PutClipboardText(host_, "line1\r\nline2");
    KeyWith(VK_SHIFT, VK_INSERT);
    EXPECT_EQ(Text(edit), " mecopyline1");  // a single-line field takes the first line
}

TEST_F(EditTest, NumberReadOnlyAndPasswordFields) {
    HWND number = MakeEdit(ES_NUMBER);
    // The count runs on from earlier tests, so the check is on the difference: one beep for the
    // refused "a".
    int beeps = MessageBeepCount();
    Type("1a2");
    EXPECT_EQ(Text(number), "12");
    EXPECT_EQ(MessageBeepCount(), beeps + 1);

    HWND readonly = MakeEdit(ES_READONLY, "fixed");
    Type("x");
    Key(VK_BACK);
    EXPECT_EQ(Text(readonly), "fixed");

    HWND password = MakeEdit(ES_PASSWORD, "secret");
    EXPECT_EQ(SendMessageA(password, EM_GETPASSWORDCHAR, 0, 0), '*');
    SendMessageA(password, EM_SETSEL, 0, -1);
    KeyWith(VK_CONTROL, 'C');  // a password is never copied
    std::string clip;
    // SetUp emptied the clipboard, so finding no text proves that Ctrl+C put nothing there.
    EXPECT_FALSE(TakeClipboardText(host_, clip));
}

TEST_F(EditTest, MouseDragSelectsAndReleasesTheCapture) {
    HWND edit = MakeEdit(0, "alpha beta gamma");
    RECT r{};
    GetWindowRect(edit, &r);
    int y = (r.top + r.bottom) / 2;
    // The drag starts left of the first character's middle and ends beyond the last one, which
    // selects all 16 characters.
    screen_->MoveMouse(r.left + 1, y);
    screen_->PressButton();
    screen_->MoveMouse(r.right - 5, y);
    screen_->ReleaseButton();
    PumpMessages();
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 16}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditTest, SetTextNotifiesForSingleLineButNotMultiLine) {
    HWND single = MakeEdit();
    SetWindowTextA(single, "new");
    EXPECT_EQ(CodesFrom(single), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
    HWND multi = MakeEdit(ES_MULTILINE);
    SetWindowTextA(multi, "a\r\nb");
    EXPECT_TRUE(CodesFrom(multi).empty());
    EXPECT_EQ(SendMessageA(multi, EM_GETLINECOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(multi, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    // Setting the text left the caret at the start, and End goes to the end of the first line. The
    // new break therefore lands between "a" and the old one.
    Key(VK_END);
    Key(VK_RETURN);
    EXPECT_EQ(Text(multi), "a\r\n\r\nb");
}

TEST_F(EditTest, CaretIsDrawnOnlyWhileFocused) {
    HWND edit = MakeEdit(0, "");
    UpdateWindow(edit);
    RECT r{};
    GetWindowRect(edit, &r);
    // Counts text-coloured pixels in the six leftmost columns. The field is empty, but its border
    // may use the same colour, so the two counts are compared with each other and not with zero.
    auto dark_pixels = [&] {
        int dark = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.left + 6; ++x)
                if (screen_->ScreenPixel(x, y) == GetSysColor(COLOR_WINDOWTEXT)) ++dark;
        return dark;
    };
    int focused = dark_pixels();
    SetFocus(host_);
    UpdateWindow(edit);
    EXPECT_GT(focused, dark_pixels());
}

}  // namespace
}  // namespace win
