/*
 * Keeps a list of items for each combo window and shows it in a separate pop-up window while
 * dropped. ComboBoxProc hands messages to the shared ControlProcedure, which calls back through
 * kComboBox; mouse and keyboard input ends in Choose, DropList or CloseList, and the CB_* messages
 * go to ComboMessage. A non-null popup in ComboState is what counts as dropped, and that window
 * must also be a key in PopupOwners so that ComboListProc can find whose items to paint. The combo
 * takes the mouse capture when it drops, so clicks over the pop-up reach the combo and are mapped
 * into it.
 */
#include "platform/user/controls/combobox.h"

#include <algorithm>
#include <string>

#include "platform/gdi/text.h"
#include "platform/user/controls/control_procedure.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/listbox.h"

namespace win {
namespace {

// Limits the height of the dropped list; ScrollListTo and Wheel use the same number, so scrolling
// and window size agree.
constexpr int kVisibleItems = 8;

// The edit stays null for a drop-down list, and popup is null while the list is closed; much of
// the code branches on these two handles.
struct ComboState {
    ListModel list;
    HWND edit = nullptr;
    HWND popup = nullptr;
    long hot = -1;  // the item under the pointer while dropped
};

// Allocated once and not deleted, so no destructor runs at exit while windows may still send
// messages. Each state is held by pointer, so a reference from Of survives the adding of other
// windows, until Forget drops that window's entry.
ControlTable<ComboState>& Combos() {
    static auto* table = new ControlTable<ComboState>;
    return *table;
}

// The combo box that owns a pop-up list.
std::map<HWND, HWND>& PopupOwners() {
    static auto* owners = new std::map<HWND, HWND>;
    return *owners;
}

// The low two style bits hold the kind; folding CBS_SIMPLE into CBS_DROPDOWN here spares the
// callers a third case.
DWORD KindOf(HWND hwnd) {
    DWORD kind = StyleOf(hwnd) & 3;
    return kind == CBS_SIMPLE ? CBS_DROPDOWN : kind;
}

bool HasEdit(HWND hwnd) {
    return KindOf(hwnd) == CBS_DROPDOWN;
}

// One spare pixel above and one below the text, matching the y + 1 in PaintPopupList. Hit testing,
// pop-up height and painting all use this value, so they must change together.
int ItemHeight(HWND hwnd) {
    return FontLineHeight(hwnd) + 2;
}

// A square button up to 17 pixels wide: a client height of 21 gives 17, a height of 14 gives 14.
int ArrowWidth(HWND hwnd) {
    RECT client = ClientRectOf(hwnd);
    return std::min<int>(client.bottom, 17);
}

// Copies the selected item's text to the edit field and the window text; with no valid selection
// both become empty.
void ShowChoice(HWND hwnd) {
    ComboState& state = Combos().Of(hwnd);
    std::string text =
        state.list.Valid(state.list.selected) ? state.list.At(state.list.selected).text : "";
    if (state.edit != nullptr) SetWindowTextA(state.edit, text.c_str());
    // Calls DefWindowProcA directly because a WM_SETTEXT sent to the combo would run its own
    // handler and write the edit field a second time.
    DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Does nothing when the list is closed, so callers such as WM_KILLFOCUS need not check first. The
// parent hears CBN_CLOSEUP and then whether the choice was accepted.
void CloseList(HWND hwnd, bool accepted) {
    ComboState& state = Combos().Of(hwnd);
    if (state.popup == nullptr) return;
    HWND popup = state.popup;
    // Cleared before the capture is released: ReleaseCapture brings WM_CAPTURECHANGED back to this
    // window, and its handler would otherwise close the list a second time and report a cancel.
    state.popup = nullptr;
    PopupOwners().erase(popup);
    if (GetCapture() == hwnd) ReleaseCapture();
    DestroyWindow(popup);
    NotifyParent(hwnd, CBN_CLOSEUP);
    NotifyParent(hwnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
}

// Keeps the item inside the rows that the dropped list shows.
void ScrollListTo(ComboState& state, long index) {
    // With top 0 and index 10, top becomes 10 - 8 + 1 = 3, so rows 3 to 10 show and the item is
    // the last of them.
    if (index < state.list.top) state.list.top = index;
    if (index >= state.list.top + kVisibleItems) state.list.top = index - kVisibleItems + 1;
    state.list.top = std::max(0L, state.list.top);
}

// Makes an item the selection and tells the parent if it changed; an index outside the list is
// ignored. A click in the list sends CBN_CLOSEUP, CBN_SELENDOK, then CBN_SELCHANGE; a key sends
// CBN_SELCHANGE, then CBN_SELENDOK, and leaves a dropped list open.
void Choose(HWND hwnd, long index, bool from_list) {
    ComboState& state = Combos().Of(hwnd);
    if (!state.list.Valid(index)) return;
    // Compared before the selection is overwritten. Clicking the item already chosen closes the
    // list but sends no CBN_SELCHANGE.
    bool changed = index != state.list.selected;
    state.list.selected = index;
    state.hot = index;
    ScrollListTo(state, index);
    if (changed) ShowChoice(hwnd);
    if (from_list) CloseList(hwnd, true);
    if (changed) NotifyParent(hwnd, CBN_SELCHANGE);
    if (!from_list && changed) NotifyParent(hwnd, CBN_SELENDOK);
}

void DropList(HWND hwnd) {
    ComboState& state = Combos().Of(hwnd);
    if (state.popup != nullptr) return;
    // Sent before the items are counted, so a parent that fills the list in answer to it gets a
    // pop-up of the right height.
    NotifyParent(hwnd, CBN_DROPDOWN);
    RECT box{0, 0, 0, 0};
    GetWindowRect(hwnd, &box);
    // An empty list still gets one blank row, 3 items get 3 rows and 20 items get 8.
    int rows = std::clamp<int>(static_cast<int>(state.list.Count()), 1, kVisibleItems);
    if (state.list.selected >= 0) ScrollListTo(state, state.list.selected);
    // The extra 2 pixels are for the top and bottom border: 3 rows of 15 pixels make 47.
    int height = rows * ItemHeight(hwnd) + 2;
    state.hot = state.list.selected;
    HWND popup = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "ComboLBox",
                                 "", WS_POPUP | WS_BORDER, box.left, box.bottom,
                                 box.right - box.left, height, hwnd, nullptr, nullptr, nullptr);
    if (popup == nullptr) return;
    state.popup = popup;
    // Recorded before the window is shown, because ComboListProc paints the items only for a
    // pop-up it finds here.
    PopupOwners()[popup] = hwnd;
    // Shown without activation, so the keyboard focus stays with the combo or its edit field.
    ShowWindow(popup, SW_SHOWNA);
    SetCapture(hwnd);
}

// While dropped the combo box holds the capture: clicks in the list choose,
// clicks elsewhere close it.
void DroppedMouse(HWND hwnd, UINT message, LPARAM lparam) {
    // The pop-up must exist, as both callers check; the point arrives in the combo's coordinates
    // and is mapped into the pop-up's.
    ComboState& state = Combos().Of(hwnd);
    POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    MapWindowPoints(hwnd, state.popup, &at, 1);
    RECT list = ClientRectOf(state.popup);
    bool inside = at.x >= 0 && at.y >= 0 && at.x < list.right && at.y < list.bottom;
    // With top 3, rows of 15 pixels and y = 35, the item is 3 + 35 / 15 = 5. Space below the last
    // item gives an invalid index and becomes -1.
    long index = inside ? state.list.top + at.y / ItemHeight(hwnd) : -1;
    if (!state.list.Valid(index)) index = -1;
    // The release of the click that dropped the list falls on the box, so it matches no branch and
    // the list stays open. Dragging from the box to an item and releasing there chooses it.
    // Leaving the list keeps the last highlight.
    if (message == WM_MOUSEMOVE && index >= 0 && index != state.hot) {
        state.hot = index;
        InvalidateRect(state.popup, nullptr, FALSE);
    } else if (message == WM_LBUTTONUP && index >= 0) {
        Choose(hwnd, index, true);
    } else if (message == WM_LBUTTONDOWN && !inside) {
        CloseList(hwnd, false);
    }
}

void Paint(HWND hwnd, HDC dc) {
    ComboState& state = Combos().Of(hwnd);
    RECT client = ClientRectOf(hwnd);
    // Also sets the DC's text colour, possibly changed by the parent; the unfocused text below
    // reads it back with GetTextColor.
    HBRUSH background = ControlColours(hwnd, dc, WM_CTLCOLOREDIT, COLOR_WINDOW, COLOR_WINDOWTEXT);
    FillWithBrush(dc, client, background);
    DrawSunken(dc, client);
    int arrow = ArrowWidth(hwnd);
    RECT button{client.right - arrow - 2, client.top + 2, client.right - 2, client.bottom - 2};
    FillSolid(dc, button, GetSysColor(COLOR_BTNFACE));
    DrawRaised(dc, button);
    int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
    // Four one-pixel rows, 7, 5, 3 and 1 pixels wide, make the downward arrow.
    for (int i = 0; i < 4; ++i)
        FillSolid(dc, RECT{cx - 3 + i, cy - 1 + i, cx + 4 - i, cy + i}, GetSysColor(COLOR_BTNTEXT));
    // With an edit field the child window draws the text, so only a drop-down list paints it here.
    if (!HasEdit(hwnd) && state.list.Valid(state.list.selected)) {
        SelectControlFont(hwnd, dc);
        RECT text{client.left + 3, client.top + 2, button.left - 1, client.bottom - 2};
        bool focused = HasFocus(hwnd);
        if (focused) FillSolid(dc, text, GetSysColor(COLOR_HIGHLIGHT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor(dc));
        const std::string& chosen = state.list.At(state.list.selected).text;
        DrawTextA(dc, chosen.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

// Runs at WM_CREATE and does nothing for a drop-down list or when the field already exists.
void MakeEdit(HWND hwnd) {
    ComboState& state = Combos().Of(hwnd);
    if (!HasEdit(hwnd) || state.edit != nullptr) return;
    RECT client = ClientRectOf(hwnd);
    // Starts inside the two-pixel sunken frame and stops short of the button: a client 100 wide
    // with an arrow of 17 gives a width of 76, so the field ends at 79 and the button begins at
    // 81.
    state.edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 3, 3,
                                 client.right - ArrowWidth(hwnd) - 7, client.bottom - 6, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboEditId)),
                                 nullptr, nullptr);
}

// Returns true when the key was used; false lets WM_KEYDOWN go on to DefWindowProcA.
bool HandleKey(HWND hwnd, WPARAM vk) {
    ComboState& state = Combos().Of(hwnd);
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    if (vk == VK_F4 || (alt && vk == VK_DOWN)) {
        if (state.popup != nullptr)
            CloseList(hwnd, true);
        else
            DropList(hwnd);
        return true;
    }
    // Tested only while dropped, so on a closed box Enter and Escape are left unhandled.
    if (state.popup != nullptr && (vk == VK_ESCAPE || vk == VK_RETURN)) {
        CloseList(hwnd, vk == VK_RETURN);
        return true;
    }
    long last = static_cast<long>(state.list.Count()) - 1;
    // With nothing selected the target starts at -1, so Down and Up both reach item 0. In an empty
    // list last is -1 and Choose rejects whatever target results, yet the key still counts as
    // used.
    long target = state.list.selected;
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            target = std::max(0L, target - 1);
            break;
        case VK_DOWN:
        case VK_RIGHT:
            target = std::min(last, target + 1);
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = last;
            break;
        default:
            return false;
    }
    Choose(hwnd, target, false);
    // Choose moves the highlight and the top row but does not redraw the pop-up itself.
    if (state.popup != nullptr) InvalidateRect(state.popup, nullptr, FALSE);
    return true;
}

// Answers the CB_* messages from the item list. A selection made here goes through ShowChoice and
// not Choose, so the parent gets no CBN_SELCHANGE for what a program sets.
LRESULT ComboMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    ComboState& state = Combos().Of(hwnd);
    ListModel& list = state.list;
    // Narrowed through int so that an index of -1 stays -1 even when it was passed as the 32-bit
    // value 0xFFFFFFFF.
    long index = static_cast<long>(static_cast<int>(wparam));
    switch (message) {
        case CB_ADDSTRING:
            return list.Add(TextArgument(lparam), (StyleOf(hwnd) & CBS_SORT) != 0);
        case CB_INSERTSTRING:
            return list.Insert(index, TextArgument(lparam));
        case CB_DELETESTRING: {
            // Tested before the deletion, while the index and the selection still refer to the
            // same rows.
            bool was_selected = index == list.selected;
            LRESULT left = list.Delete(index);
            if (was_selected) ShowChoice(hwnd);
            return left;
        }
        case CB_RESETCONTENT:
            list.Clear();
            ShowChoice(hwnd);
            return CB_OKAY;
        case CB_GETCOUNT:
            return static_cast<LRESULT>(list.Count());
        case CB_GETCURSEL:
            return list.selected;
        case CB_SETCURSEL:
            // An invalid index, such as -1, clears the selection and the shown text, and is
            // answered with CB_ERR.
            list.selected = list.Valid(index) ? index : -1;
            ShowChoice(hwnd);
            return list.Valid(index) ? index : CB_ERR;
        case CB_GETLBTEXT:
            return list.CopyText(index, lparam);
        case CB_GETLBTEXTLEN:
            return list.Valid(index) ? static_cast<LRESULT>(list.At(index).text.size()) : CB_ERR;
        case CB_FINDSTRING:
            return list.Find(index, TextArgument(lparam), false);
        case CB_FINDSTRINGEXACT:
            return list.Find(index, TextArgument(lparam), true);
        case CB_SELECTSTRING: {
            LRESULT found = list.Find(index, TextArgument(lparam), false);
            if (found == CB_ERR) return CB_ERR;
            list.selected = static_cast<long>(found);
            ShowChoice(hwnd);
            return found;
        }
        case CB_GETITEMDATA:
            return list.Valid(index) ? static_cast<LRESULT>(list.At(index).data) : CB_ERR;
        case CB_SETITEMDATA:
            if (!list.Valid(index)) return CB_ERR;
            list.At(index).data = static_cast<ULONG_PTR>(lparam);
            return CB_OKAY;
        case CB_SHOWDROPDOWN:
            if (wparam)
                DropList(hwnd);
            else
                CloseList(hwnd, false);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return state.popup != nullptr ? TRUE : FALSE;
        case CB_GETITEMHEIGHT:
            return ItemHeight(hwnd);
        case CB_LIMITTEXT:
            if (state.edit != nullptr) SendMessageA(state.edit, EM_LIMITTEXT, wparam, 0);
            return TRUE;
        case CB_GETEDITSEL:
            return state.edit != nullptr ? SendMessageA(state.edit, EM_GETSEL, wparam, lparam)
                                         : CB_ERR;
        case CB_SETEDITSEL:
            if (state.edit == nullptr) return CB_ERR;
            // The two 16-bit halves are sign-extended so that 0xFFFF becomes -1: an lparam of
            // 0xFFFF0000 gives start 0 and end -1, which selects the whole text.
            SendMessageA(state.edit, EM_SETSEL,
                         static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lparam))),
                         static_cast<SHORT>(HIWORD(lparam)));
            return TRUE;
        case CB_GETDROPPEDCONTROLRECT:
            if (lparam == 0) return CB_ERR;
            if (state.popup != nullptr)
                GetWindowRect(state.popup, reinterpret_cast<RECT*>(lparam));
            else
                GetWindowRect(hwnd, reinterpret_cast<RECT*>(lparam));
            return CB_OKAY;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

// Notifications of the edit field become the combo box's own.
void EditNotification(HWND hwnd, WORD code) {
    // The edit field reports to its parent, the combo; NotifyParent sends the matching code on
    // with the combo's own id and handle. Other codes are dropped.
    if (code == EN_CHANGE) NotifyParent(hwnd, CBN_EDITCHANGE);
    if (code == EN_UPDATE) NotifyParent(hwnd, CBN_EDITUPDATE);
    if (code == EN_SETFOCUS) NotifyParent(hwnd, CBN_SETFOCUS);
    if (code == EN_KILLFOCUS) NotifyParent(hwnd, CBN_KILLFOCUS);
}

void Forget(HWND hwnd) {
    Combos().Forget(hwnd);
}

// The pop-up list goes with its combo box.
void Release(HWND hwnd) {
    // Called before Forget, since it needs the state to find the pop-up. Unlike CloseList it sends
    // the parent no notifications.
    ComboState& state = Combos().Of(hwnd);
    if (state.popup == nullptr) return;
    PopupOwners().erase(state.popup);
    DestroyWindow(state.popup);
}

// Asks for all keys while dropped, so that a dialog leaves Enter and Escape to HandleKey and does
// not treat them as its default and cancel buttons.
LRESULT DialogCode(HWND hwnd) {
    return DLGC_WANTARROWS | DLGC_WANTCHARS |
           (Combos().Of(hwnd).popup != nullptr ? DLGC_WANTALLKEYS : 0);
}

void Wheel(HWND hwnd, WPARAM wparam) {
    ComboState& state = Combos().Of(hwnd);
    if (state.popup == nullptr) return;
    // One notch away from the user is +1 and lowers top; movements smaller than WHEEL_DELTA divide
    // to 0 and scroll nothing.
    int steps = static_cast<SHORT>(HIWORD(wparam)) / WHEEL_DELTA;
    // With 20 items the last top row is 12; with 8 or fewer it is 0 and the list stays put.
    long last_top = std::max(0L, static_cast<long>(state.list.Count()) - kVisibleItems);
    state.list.top = std::clamp<long>(state.list.top - steps, 0, last_top);
    InvalidateRect(state.popup, nullptr, FALSE);
}

void ComboSetFocus(HWND hwnd) {
    ComboState& state = Combos().Of(hwnd);
    // The edit field's EN_SETFOCUS becomes CBN_SETFOCUS, so returning here avoids sending it
    // twice.
    if (state.edit != nullptr) {
        SetFocus(state.edit);
        return;
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, CBN_SETFOCUS);
}

// Handles what ControlProcedure has not already answered; kPassOn sends the message to
// DefWindowProcA.
ControlAnswer ComboWindowMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    ComboState& state = Combos().Of(hwnd);
    switch (message) {
        case WM_CREATE:
            MakeEdit(hwnd);
            return 0;
        case WM_COMMAND:
            if (reinterpret_cast<HWND>(lparam) == state.edit && state.edit != nullptr)
                EditNotification(hwnd, HIWORD(wparam));
            return 0;
        case WM_LBUTTONDOWN:
            if (state.popup != nullptr) {
                DroppedMouse(hwnd, message, lparam);
                return 0;
            }
            SetFocus(state.edit != nullptr ? state.edit : hwnd);
            DropList(hwnd);
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            if (state.popup != nullptr) DroppedMouse(hwnd, message, lparam);
            return 0;
        case WM_CAPTURECHANGED:
            // The list depends on the capture to see clicks outside it, so losing the capture to
            // another window closes it.
            if (state.popup != nullptr && reinterpret_cast<HWND>(lparam) != hwnd)
                CloseList(hwnd, false);
            return 0;
        case WM_MOUSEWHEEL:
            Wheel(hwnd, wparam);
            return 0;
        case WM_KEYDOWN:
            if (HandleKey(hwnd, wparam)) return 0;
            return kPassOn;
        case WM_SETFOCUS:
            ComboSetFocus(hwnd);
            return 0;
        case WM_KILLFOCUS:
            CloseList(hwnd, false);
            InvalidateRect(hwnd, nullptr, FALSE);
            // With an edit field, the combo loses the focus just by handing it on; the parent then
            // hears of the real loss through EN_KILLFOCUS.
            if (state.edit == nullptr) NotifyParent(hwnd, CBN_KILLFOCUS);
            return 0;
        case WM_SETTEXT: {
            if (state.edit != nullptr) SetWindowTextA(state.edit, reinterpret_cast<LPCSTR>(lparam));
            LRESULT result = DefWindowProcA(hwnd, message, wparam, lparam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return result;
        }
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
            // What the user typed lives in the edit field, so it answers for the text whenever it
            // exists.
            if (state.edit != nullptr) return SendMessageA(state.edit, message, wparam, lparam);
            return kPassOn;
        default:
            // Relies on the CB_* numbers between these two being contiguous; those ComboMessage
            // has no case for go to DefWindowProcA there.
            if (message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT)
                return ComboMessage(hwnd, message, wparam, lparam);
            return kPassOn;
    }
}

constexpr ControlKind kComboBox{.forget = Forget,
                                .paint = Paint,
                                .dialog_code = DialogCode,
                                .handle = ComboWindowMessage,
                                .release = Release};

// The window must be in PopupOwners, since at() throws otherwise; ComboListProc checks this first.
// Items, font and row height come from the owning combo.
void PaintPopupList(HWND hwnd, HDC dc) {
    HWND combo = PopupOwners().at(hwnd);
    ComboState& state = Combos().Of(combo);
    RECT client = ClientRectOf(hwnd);
    FillSolid(dc, client, GetSysColor(COLOR_WINDOW));
    SelectControlFont(combo, dc);
    SetBkMode(dc, TRANSPARENT);
    int height = ItemHeight(combo);
    for (long i = state.list.top; state.list.Valid(i); ++i) {
        int y = static_cast<int>(i - state.list.top) * height;
        if (y >= client.bottom) break;
        RECT row{client.left, y, client.right, y + height};
        bool hot = i == state.hot;
        if (hot) FillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const std::string& text = state.list.At(i).text;
        TextOutA(dc, row.left + 2, y + 1, text.c_str(), static_cast<int>(text.size()));
    }
}

}  // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // Passed to the edit field here because ControlProcedure answers WM_SETFONT itself, before
    // ComboWindowMessage could see it.
    if (message == WM_SETFONT && Combos().Of(hwnd).edit != nullptr)
        SendMessageA(Combos().Of(hwnd).edit, WM_SETFONT, wparam, lparam);
    return ControlProcedure(kComboBox, hwnd, message, wparam, lparam);
}

LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // False while the pop-up is still being created and once CloseList or Release has removed it;
    // painting then falls to DefWindowProcA.
    const bool owned = PopupOwners().count(hwnd) != 0;
    if (owned && message == WM_PAINT) {
        PaintControl(hwnd, PaintPopupList);
        return 0;
    }
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    // Claims the background as erased, because PaintPopupList fills the whole client area and
    // erasing first would flicker.
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace win
