/*
 * Covers list boxes, combo boxes, scroll bars and static labels, both through messages and through
 * injected input. The recurring rule is that changes made by the program stay silent while those
 * made by the user are reported to the host, in a fixed order. Click positions are worked out from
 * the reported row height and window rectangles instead of fixed pixels where rows matter. Notices
 * are cleared between steps, because the comparisons look at the complete sequence of codes from a
 * control.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/gdi/icon.h"
#include "platform/user/controls/scrollbar.h"

namespace win {
namespace {

class ListTest : public ControlTest {
  protected:
    // Returns the new item's index. Combo boxes have their own message numbers, so for them the
    // caller passes CB_ADDSTRING.
    LRESULT Add(HWND list, const char* text, UINT message = LB_ADDSTRING) {
        return SendMessageA(list, message, 0, reinterpret_cast<LPARAM>(text));
    }
    std::string ItemText(HWND list, int index, UINT message = LB_GETTEXT) {
        // Starts as an empty string, so a refused index gives "" and not leftover bytes.
        char text[64] = "";
        SendMessageA(list, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
};

TEST_F(ListTest, ItemsSortInsertDeleteAndKeepTheirData) {
    HWND list = Make("ListBox", "", LBS_NOTIFY | LBS_SORT | WS_BORDER, 30, 10, 10, 150, 120);
    Add(list, "pear");
    Add(list, "Apple");
    // Sorting ignores case: "Apple", "banana", "pear". By byte value a capital would come first
    // too, so this order does not depend on it.
    EXPECT_EQ(Add(list, "banana"), 1);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(ItemText(list, 0), "Apple");
    EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 2, 0), 4);
    // Inserting at an index bypasses the sorting: "zz" goes to 1 and "banana" moves to 2, where it
    // gets its data and the selection.
    EXPECT_EQ(SendMessageA(list, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("zz")), 1);
    EXPECT_EQ(SendMessageA(list, LB_SETITEMDATA, 2, 777), LB_OKAY);
    EXPECT_EQ(SendMessageA(list, LB_SETCURSEL, 2, 0), 2);
    // Answers the number of items left, 3. "banana" slides back to 1 and takes its data along.
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 1, 0), 3);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);  // the selection moved with its item
    EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 1, 0), 777);
    // Starting from -1 searches from the top. LB_FINDSTRING matches a prefix in any case, so "BAN"
    // finds "banana", while the exact search needs the whole text.
    EXPECT_EQ(
        SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("BAN")),
        1);
    EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("ban")),
              LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 9, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 9, 0), LB_ERR);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(CodesFrom(list).empty());  // the program's own changes are not reported
}

TEST_F(ListTest, UserSelectionNotifiesOnlyWithLbsNotify) {
    HWND quiet = Make("ListBox", "", 0, 31, 10, 10, 150, 100);
    HWND list = Make("ListBox", "", LBS_NOTIFY, 32, 200, 10, 150, 100);
    for (HWND l : {quiet, list})
        for (const char* t : {"one", "two", "three", "four"})
            Add(l, t);
    LRESULT row = SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    // One and a half rows down is the middle of the second row, index 1.
    ClickOn(list, 5, static_cast<int>(row + row / 2));
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(CodesFrom(list), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
    Notices().clear();
    // Down goes from 1 to 2 and End to 3. The second End finds the last row already selected,
    // hence two notices for three keys.
    Key(VK_DOWN);
    Key(VK_END);
    Key(VK_END);  // no change, no notice
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(CodesFrom(list), (std::vector<WORD>{LBN_SELCHANGE, LBN_SELCHANGE}));
    Notices().clear();
    // The selection is on the last row, so the search wraps to the top and meets "two" at 1 before
    // "three" at 2.
    Type("t");
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);  // first item after the current one
    ClickOn(quiet, 5, 2);
    EXPECT_EQ(SendMessageA(quiet, LB_GETCURSEL, 0, 0), 0);
    // Without LBS_NOTIFY the click still selects and the focus is still reported, but the
    // selection change is not.
    EXPECT_EQ(CodesFrom(quiet), (std::vector<WORD>{LBN_SETFOCUS}));
}

TEST_F(ListTest, VerticalBarAppearsForLongListsAndScrollsThem) {
    HWND list = Make("ListBox", "", LBS_NOTIFY | WS_VSCROLL, 34, 10, 10, 150, 100);
    // The bar is a child window of the list that exists from the start and stays hidden until the
    // items no longer fit.
    HWND bar = GetWindow(list, GW_CHILD);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(IsWindowVisible(bar));
    for (int i = 0; i < 30; ++i)
        Add(list, ("line " + std::to_string(i)).c_str());
    EXPECT_TRUE(IsWindowVisible(bar));
    RECT r{};
    GetWindowRect(bar, &r);
    screen_->Click(r.left + 4, r.bottom - 4);  // the down arrow
    PumpMessages();
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 1);
    EXPECT_NE(GetFocus(), list);  // the bar does not take the focus
    SetFocus(list);
    Key(VK_END);
    // Whole rows that fit in the 100 pixel height; the division drops a partial row. With the last
    // of 30 items at the bottom, the top index is 30 minus this, and the bar's position has to
    // agree.
    LRESULT rows = 100 / SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 30 - rows);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 30 - rows);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(ListTest, DoubleClickOnAnItemIsReported) {
    HWND list = Make("ListBox", "", LBS_NOTIFY, 33, 10, 10, 150, 100);
    Add(list, "only");
    ClickOn(list, 5, 3);
    // The same spot again, since a double click needs both presses close together.
    ClickOn(list, 5, 3);
    std::vector<WORD> codes = CodesFrom(list);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), LBN_DBLCLK);
}

TEST_F(ListTest, DropDownListChoosesByKeysAndByTheDroppedList) {
    HWND combo = Make("ComboBox", "", CBS_DROPDOWNLIST | WS_TABSTOP, 40, 10, 10, 150, 24);
    for (const char* t : {"red", "green", "blue"})
        Add(combo, t, CB_ADDSTRING);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 0, 0), 0);
    EXPECT_EQ(Text(combo), "red");
    SetFocus(combo);
    Notices().clear();
    // With the list closed, Down moves the choice at once, and CBN_SELCHANGE comes before
    // CBN_SELENDOK. Choosing from the dropped list reports these two the other way round.
    Key(VK_DOWN);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(CodesFrom(combo), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELENDOK}));
    EXPECT_EQ(ItemText(combo, 2, CB_GETLBTEXT), "blue");

    Notices().clear();
    ClickOn(combo);
    EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    RECT dropped{};
    SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    LRESULT row = SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0);
    // The rectangle is in screen coordinates. One pixel skips the list's border, and two and a
    // half rows reach the middle of the third item, "blue".
    screen_->Click(dropped.left + 10, dropped.top + 1 + static_cast<int>(2 * row + row / 2));
    PumpMessages();
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Text(combo), "blue");
    // The list closes before the choice is reported, so a host handling CBN_SELENDOK finds it
    // already closed.
    EXPECT_EQ(CodesFrom(combo),
              (std::vector<WORD>{CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELENDOK, CBN_SELCHANGE}));
}

TEST_F(ListTest, LongDroppedListFollowsTheKeysAndTheWheel) {
    HWND combo = Make("ComboBox", "", CBS_DROPDOWNLIST, 42, 10, 10, 150, 24);
    for (int i = 0; i < 20; ++i)
        Add(combo, ("item " + std::to_string(i)).c_str(), CB_ADDSTRING);
    // Chosen before the list drops, so opening has to scroll: items 8 to 15 are shown.
    SendMessageA(combo, CB_SETCURSEL, 15, 0);
    SetFocus(combo);
    Key(VK_F4);
    ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    RECT dropped{};
    SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    LRESULT row = SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0);
    // The chosen item is the last of the eight rows shown.
    screen_->Click(dropped.left + 10, dropped.top + 1 + static_cast<int>(7 * row + row / 2));
    PumpMessages();
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 15);
    Key(VK_F4);
    screen_->MoveMouse(dropped.left + 10, dropped.top + 5);
    screen_->Wheel(-2);  // towards the user: two rows further down
    PumpMessages();
    // After two rows of scrolling items 10 to 17 are shown, so the same spot now picks 17.
    screen_->Click(dropped.left + 10, dropped.top + 1 + static_cast<int>(7 * row + row / 2));
    PumpMessages();
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 17);
}

TEST_F(ListTest, DroppedListClosesWithoutChoosingOnAClickElsewhere) {
    HWND combo = Make("ComboBox", "", CBS_DROPDOWN, 41, 10, 10, 150, 24);
    Add(combo, "a", CB_ADDSTRING);
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    Notices().clear();
    // A point inside the host but away from the combo box and its list.
    screen_->Click(500, 350);
    PumpMessages();
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    // The close is reported first and then the cancel; CBN_SELCHANGE must not appear, as nothing
    // was chosen.
    EXPECT_EQ(CodesFrom(combo), (std::vector<WORD>{CBN_CLOSEUP, CBN_SELENDCANCEL}));
    SetWindowTextA(combo, "typed");  // a drop-down combo box has an edit field
    EXPECT_EQ(Text(combo), "typed");
}

TEST_F(ListTest, ScrollBarReportsActionsAndClampsItsPosition) {
    HWND bar = Make("ScrollBar", "", SBS_VERT, 50, 300, 10, 16, 200);
    // Position 500 is far out of range. The highest allowed is 99 - 10 + 1 = 90, where the page
    // just reaches the end.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 500, 0};
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &info, TRUE), 90);  // max - page + 1
    // Answers the position before the change, 90; the -5 itself is clamped to 0.
    EXPECT_EQ(SendMessageA(bar, SBM_SETPOS, static_cast<WPARAM>(-5), TRUE), 90);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
    // The new range leaves the old position 0 outside, so it is pulled up to 10. The page size of
    // 10 stays as it was.
    SetScrollRange(bar, SB_CTL, 10, 20, FALSE);
    int low = 0, high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 20);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);

    // The bar is 200 pixels high, so offset 199 is its last row. A click gives the action first
    // and SB_ENDSCROLL after it.
    ClickOn(bar, 8, 199);  // the down arrow
    ASSERT_GE(Notices().size(), 2u);
    EXPECT_EQ(Notices()[0], (Notice{WM_VSCROLL, 0, SB_LINEDOWN, bar}));
    EXPECT_EQ(Notices()[1], (Notice{WM_VSCROLL, 0, SB_ENDSCROLL, bar}));
    Notices().clear();
    ClickOn(bar, 8, 176);  // the trough below the thumb (which spans 10 of 11 places)
    EXPECT_EQ(Notices().front(), (Notice{WM_VSCROLL, 0, SB_PAGEDOWN, bar}));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);  // the parent moves it, not the bar
}

TEST_F(ListTest, DraggingTheThumbTracksPositions) {
    HWND bar = Make("ScrollBar", "", SBS_HORZ, 51, 10, 300, 216, 16);
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    RECT r{};
    GetWindowRect(bar, &r);
    // Position 0 puts the thumb right behind the left arrow, so a press 20 pixels in is meant to
    // grab it.
    screen_->MoveMouse(r.left + 20, r.top + 8);
    screen_->PressButton();
    screen_->MoveMouse(r.right - 20, r.top + 8);
    screen_->ReleaseButton();
    PumpMessages();
    ASSERT_GE(Notices().size(), 3u);
    EXPECT_EQ(Notices().front().code, SB_THUMBTRACK);
    // The last notice is SB_ENDSCROLL, so the final position is in the one before it. Its id field
    // holds that position, 100, the end of the range.
    Notice end = Notices()[Notices().size() - 2];
    EXPECT_EQ(end.code, SB_THUMBPOSITION);
    EXPECT_EQ(end.id, 100);
    EXPECT_EQ(Notices().back().code, SB_ENDSCROLL);
}

TEST_F(ListTest, StaticLabelsLetClicksThroughUnlessTheyNotify) {
    HWND label = Make("Static", "Label", SS_LEFT, 60, 10, 10, 100, 20);
    HWND notify = Make("Static", "Click", SS_NOTIFY | SS_CENTER, 61, 10, 40, 100, 20);
    // The hit test works on screen points, and the host at (0, 0) makes them equal to the layout
    // coordinates above.
    EXPECT_EQ(SendMessageA(label, WM_NCHITTEST, 0, MAKELPARAM(20, 15)), HTTRANSPARENT);
    EXPECT_EQ(SendMessageA(notify, WM_NCHITTEST, 0, MAKELPARAM(20, 45)), HTCLIENT);
    ClickOn(notify);
    EXPECT_EQ(CodesFrom(notify), std::vector<WORD>{STN_CLICKED});
    EXPECT_EQ(SendMessageA(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
    HWND picture = Make("Static", "", SS_ICON, 62, 10, 70, 32, 32);
    // Answers the icon that was set before, which is none.
    EXPECT_EQ(SendMessageA(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0), 0);
    EXPECT_EQ(SendMessageA(picture, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(icon));
    SetWindowTextA(label, "Changed");
    EXPECT_EQ(Text(label), "Changed");
}

}  // namespace
}  // namespace win
