/*
 * Runs a list box window on top of ListModel, which holds the items, the selected index and the
 * first visible row. ListBoxProc hands messages to the shared control procedure along with
 * kListBox, whose callbacks paint, clean up and handle input; LB_ messages go on to ListMessage.
 * Mouse and key selection passes through UserSelect, which tells the parent, while selection by
 * message changes the model without a notification. After a change, Refresh first brings the
 * scroll bar in line with the model and then requests a repaint.
 */
#include "platform/user/controls/listbox.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"
#include "platform/user/controls/control_procedure.h"
#include "platform/user/controls/control_support.h"

namespace win {
namespace {

// Compares byte by byte in lower case. Add relies on this being the same order the sorted list
// already has.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The length test comes first because the loop indexes text by the prefix's length. Without exact,
// an empty prefix matches any text.
bool StartsIgnoringCase(const std::string& text, const std::string& prefix, bool exact) {
    if (exact ? text.size() != prefix.size() : text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The table is allocated once and not deleted, so it stays usable while static objects are being
// destroyed at exit.
ControlTable<ListModel>& Lists() {
    static auto* table = new ControlTable<ListModel>;
    return *table;
}

int ItemHeight(HWND hwnd) {
    return FontLineHeight(hwnd);
}

// Counts whole rows: a client height of 50 with 16-pixel rows gives 3, although Paint also draws
// the part of a fourth. The minimum of 1 keeps the scrolling sums sensible in a very low window.
long VisibleRows(HWND hwnd) {
    RECT client = ClientRectOf(hwnd);
    return std::max<long>(1, (client.bottom - client.top) / ItemHeight(hwnd));
}

// Scrolls by the least amount needed. With 5 rows, top 0 and item 7 selected, top becomes 3, so
// rows 3 to 7 show. Without a selection top stays as it is.
void KeepSelectionVisible(HWND hwnd, ListModel& list) {
    if (list.selected < 0) return;
    long rows = VisibleRows(hwnd);
    if (list.selected < list.top) list.top = list.selected;
    if (list.selected >= list.top + rows) list.top = list.selected - rows + 1;
}

// A list box with WS_VSCROLL keeps a scroll bar control at its right edge,
// shown while there are more items than rows.
std::map<HWND, HWND>& Bars() {
    static auto* bars = new std::map<HWND, HWND>;
    return *bars;
}

HWND BarOf(HWND hwnd) {
    auto found = Bars().find(hwnd);
    return found == Bars().end() ? nullptr : found->second;
}

// A hidden bar takes no width, so the rows then reach the right edge.
int BarWidth(HWND hwnd) {
    HWND bar = BarOf(hwnd);
    return bar != nullptr && IsWindowVisible(bar) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
}

// The bar is created without WS_VISIBLE and stays hidden until SyncBar finds more items than rows.
// If creation fails no entry is stored, and the other bar functions treat the list as having no
// bar.
void MakeBar(HWND hwnd) {
    if (!(StyleOf(hwnd) & WS_VSCROLL) || BarOf(hwnd) != nullptr) return;
    RECT client = ClientRectOf(hwnd);
    int width = GetSystemMetrics(SM_CXVSCROLL);
    HWND bar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | SBS_VERT, client.right - width, 0,
                               width, client.bottom, hwnd, nullptr, nullptr, nullptr);
    if (bar != nullptr) Bars()[hwnd] = bar;
}

void PlaceBar(HWND hwnd) {
    HWND bar = BarOf(hwnd);
    if (bar == nullptr) return;
    RECT client = ClientRectOf(hwnd);
    int width = GetSystemMetrics(SM_CXVSCROLL);
    MoveWindow(bar, client.right - width, 0, width, client.bottom, TRUE);
}

// The range 0 to count - 1 with a page of the visible rows makes the bar's last position equal the
// last top row in Scroll: 20 items and 6 rows give 19 - 6 + 1 = 14 on both sides. The bar must be
// told again whenever top, the count or the window height changes, which is why callers go through
// Refresh.
void SyncBar(HWND hwnd) {
    HWND bar = BarOf(hwnd);
    if (bar == nullptr) return;
    const ListModel& list = Lists().Of(hwnd);
    long rows = VisibleRows(hwnd);
    bool needed = static_cast<long>(list.Count()) > rows;
    if (needed) {
        SCROLLINFO info{sizeof info,
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        0,
                        static_cast<int>(list.Count()) - 1,
                        static_cast<UINT>(rows),
                        static_cast<int>(list.top),
                        0};
        SendMessageA(bar, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
    }
    // ShowWindow is called just when the visibility has to change; SW_SHOWNA shows the bar without
    // activating it.
    if ((IsWindowVisible(bar) != FALSE) != needed) ShowWindow(bar, needed ? SW_SHOWNA : SW_HIDE);
}

void Refresh(HWND hwnd) {
    SyncBar(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The steps may overshoot, since the clamp after the switch brings top back between 0 and
// last_top. The thumb codes carry an absolute row instead of a step. Other codes, such as
// SB_ENDSCROLL, return before the redraw.
void Scroll(HWND hwnd, WORD action, int position) {
    ListModel& list = Lists().Of(hwnd);
    long rows = VisibleRows(hwnd);
    long last_top = std::max<long>(0, static_cast<long>(list.Count()) - rows);
    long top = list.top;
    switch (action) {
        case SB_LINEUP:
            --top;
            break;
        case SB_LINEDOWN:
            ++top;
            break;
        case SB_PAGEUP:
            top -= rows;
            break;
        case SB_PAGEDOWN:
            top += rows;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            top = position;
            break;
        case SB_TOP:
            top = 0;
            break;
        case SB_BOTTOM:
            top = last_top;
            break;
        default:
            return;
    }
    list.top = std::clamp<long>(top, 0, last_top);
    Refresh(hwnd);
}

// Selection and double-click notices depend on LBS_NOTIFY; the focus notices call NotifyParent
// directly and are sent without that style.
void Notify(HWND hwnd, WORD code) {
    if (StyleOf(hwnd) & LBS_NOTIFY) NotifyParent(hwnd, code);
}

// Selects as the user does: redraws and tells the parent when it changed.
void UserSelect(HWND hwnd, long index) {
    ListModel& list = Lists().Of(hwnd);
    if (list.Count() == 0) return;
    // Callers may pass an index beyond either end, as the arrow keys do at the first and last
    // item. It is pulled back here, and if that yields the present selection the parent hears
    // nothing.
    index = std::clamp<long>(index, 0, static_cast<long>(list.Count()) - 1);
    if (index == list.selected) return;
    list.selected = index;
    KeepSelectionVisible(hwnd, list);
    Refresh(hwnd);
    // The parent is told last, so a handler that asks for LB_GETCURSEL already gets the new index.
    Notify(hwnd, LBN_SELCHANGE);
}

// With top 4 and 16-pixel rows, y = 35 falls in the third visible row: 4 + 35 / 16 = 6. Below the
// last item the answer is -1.
long IndexAt(HWND hwnd, int y) {
    const ListModel& list = Lists().Of(hwnd);
    long index = list.top + y / ItemHeight(hwnd);
    return list.Valid(index) ? index : -1;
}

// The search begins after the selected item and wraps, so pressing the same letter again walks
// through the matching items. A single match finds itself, and UserSelect then does nothing.
void SelectByLetter(HWND hwnd, char letter) {
    ListModel& list = Lists().Of(hwnd);
    LRESULT found = list.Find(list.selected, std::string(1, letter), false);
    if (found != LB_ERR) UserSelect(hwnd, static_cast<long>(found));
}

// Targets are not checked here because UserSelect clamps them and ignores an empty list. A page
// moves by rows - 1, keeping one row of context: with 5 rows, item 10 goes to 6 or 14.
bool HandleKey(HWND hwnd, WPARAM vk) {
    ListModel& list = Lists().Of(hwnd);
    long last = static_cast<long>(list.Count()) - 1;
    long rows = VisibleRows(hwnd);
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            UserSelect(hwnd, list.selected - 1);
            return true;
        case VK_DOWN:
        case VK_RIGHT:
            UserSelect(hwnd, list.selected + 1);
            return true;
        case VK_HOME:
            UserSelect(hwnd, 0);
            return true;
        case VK_END:
            UserSelect(hwnd, last);
            return true;
        case VK_PRIOR:
            UserSelect(hwnd, list.selected - rows + 1);
            return true;
        case VK_NEXT:
            // With nothing selected the count starts from item 0 rather than -1, so 5 rows lead to
            // item 4, the last of the first page.
            UserSelect(hwnd, std::max(0L, list.selected) + rows - 1);
            return true;
        default:
            return false;
    }
}

void Paint(HWND hwnd, HDC dc) {
    const ListModel& list = Lists().Of(hwnd);
    RECT client = ClientRectOf(hwnd);
    // This has to run before GetTextColor below, which reads the text colour this call leaves in
    // the device context.
    HBRUSH background =
        ControlColours(hwnd, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
    COLORREF text_colour = IsWindowEnabled(hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    FillWithBrush(dc, client, background);
    SelectControlFont(hwnd, dc);
    SetBkMode(dc, TRANSPARENT);
    int height = ItemHeight(hwnd);
    for (long i = list.top; list.Valid(i); ++i) {
        int y = client.top + static_cast<int>(i - list.top) * height;
        // The first row starting below the client area ends the loop, so the cost depends on the
        // window height and not on the item count.
        if (y >= client.bottom) break;
        RECT row{client.left, y, client.right - BarWidth(hwnd), y + height};
        bool selected = i == list.selected;
        if (selected) FillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
        const std::string& text = list.At(i).text;
        TextOutA(dc, row.left + 2, y, text.c_str(), static_cast<int>(text.size()));
        if (selected && HasFocus(hwnd)) DrawFocusRect(dc, &row);
    }
}

// Unlike a user's choice this sends no notification. When nothing matches, the selection and the
// scroll position stay unchanged.
LRESULT SelectString(HWND hwnd, ListModel& list, WPARAM after, LPARAM lparam) {
    LRESULT found =
        list.Find(static_cast<long>(static_cast<int>(after)), TextArgument(lparam), false);
    if (found == LB_ERR) return LB_ERR;
    list.selected = static_cast<long>(found);
    KeepSelectionVisible(hwnd, list);
    Refresh(hwnd);
    return found;
}

LRESULT ListMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    ListModel& list = Lists().Of(hwnd);
    // Going through int first turns a 32-bit -1 that was widened without its sign back into -1,
    // which the model reads as "append" or "from the start".
    long index = static_cast<long>(static_cast<int>(wparam));
    // The model call is the argument, so it has finished before Refresh looks at the new count and
    // top.
    auto changed = [&](LRESULT answer) {
        Refresh(hwnd);
        return answer;
    };
    switch (message) {
        case LB_ADDSTRING:
            return changed(list.Add(TextArgument(lparam), (StyleOf(hwnd) & LBS_SORT) != 0));
        case LB_INSERTSTRING:
            return changed(list.Insert(index, TextArgument(lparam)));
        case LB_DELETESTRING:
            return changed(list.Delete(index));
        case LB_RESETCONTENT:
            list.Clear();
            return changed(0);
        case LB_SETCURSEL:
            // An index outside the list, -1 included, clears the selection, and the answer is then
            // LB_ERR.
            list.selected = list.Valid(index) ? index : -1;
            KeepSelectionVisible(hwnd, list);
            return changed(list.Valid(index) ? index : LB_ERR);
        case LB_GETCURSEL:
            return list.selected;
        case LB_GETSEL:
            return list.Valid(index) ? (index == list.selected ? 1 : 0) : LB_ERR;
        case LB_GETTEXT:
            return list.CopyText(index, lparam);
        case LB_GETTEXTLEN:
            return list.Valid(index) ? static_cast<LRESULT>(list.At(index).text.size()) : LB_ERR;
        case LB_GETCOUNT:
            return static_cast<LRESULT>(list.Count());
        case LB_FINDSTRING:
            return list.Find(index, TextArgument(lparam), false);
        case LB_FINDSTRINGEXACT:
            return list.Find(index, TextArgument(lparam), true);
        case LB_SELECTSTRING:
            return SelectString(hwnd, list, wparam, lparam);
        case LB_GETTOPINDEX:
            return list.top;
        case LB_SETTOPINDEX:
            if (!list.Valid(index)) return LB_ERR;
            list.top = index;
            return changed(LB_OKAY);
        case LB_GETITEMDATA:
            return list.Valid(index) ? static_cast<LRESULT>(list.At(index).data) : LB_ERR;
        case LB_SETITEMDATA:
            if (!list.Valid(index)) return LB_ERR;
            list.At(index).data = static_cast<ULONG_PTR>(lparam);
            return LB_OKAY;
        case LB_GETITEMHEIGHT:
            return ItemHeight(hwnd);
        case LB_GETITEMRECT: {
            if (!list.Valid(index) || lparam == 0) return LB_ERR;
            RECT client = ClientRectOf(hwnd);
            int height = ItemHeight(hwnd);
            // Rows above the visible part get negative coordinates: index 2 with top 5 and
            // 16-pixel rows starts at -48.
            int top = static_cast<int>(index - list.top) * height;
            *reinterpret_cast<RECT*>(lparam) = RECT{client.left, top, client.right, top + height};
            return LB_OKAY;
        }
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

// Both tables are keyed by window handle. Dropping the entries keeps a later window that receives
// the same handle from inheriting old items or an old bar.
void Forget(HWND hwnd) {
    Bars().erase(hwnd);
    Lists().Forget(hwnd);
}

// Tells a dialog to leave arrows and characters to the list instead of using them to move the
// focus or as shortcuts.
LRESULT DialogCode(HWND) {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

ControlAnswer ListBoxMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE:
            MakeBar(hwnd);
            return 0;
        case WM_SIZE:
            PlaceBar(hwnd);
            Refresh(hwnd);
            return 0;
        case WM_VSCROLL:
            // The scroll bar sends its own handle in lparam, so messages from any other source are
            // ignored. The null test keeps a list without a bar from matching an lparam of 0.
            if (reinterpret_cast<HWND>(lparam) == BarOf(hwnd) && BarOf(hwnd) != nullptr)
                Scroll(hwnd, LOWORD(wparam), static_cast<SHORT>(HIWORD(wparam)));
            return 0;
        case WM_LBUTTONDOWN: {
            // Focus is taken before the selection changes, so the parent gets LBN_SETFOCUS ahead
            // of LBN_SELCHANGE. A click below the last item still takes the focus.
            if (!HasFocus(hwnd)) SetFocus(hwnd);
            long index = IndexAt(hwnd, GET_Y_LPARAM(lparam));
            if (index >= 0) UserSelect(hwnd, index);
            return 0;
        }
        case WM_LBUTTONDBLCLK:
            // The first click of the pair has already selected the row, so only the notice is left
            // to send.
            if (IndexAt(hwnd, GET_Y_LPARAM(lparam)) >= 0) Notify(hwnd, LBN_DBLCLK);
            return 0;
        case WM_MOUSEWHEEL: {
            ListModel& list = Lists().Of(hwnd);
            // One notch is WHEEL_DELTA; turning the wheel one notch away from the user gives 1 and
            // moves top three rows up. The selection stays where it is, even when it scrolls out
            // of view.
            int steps = static_cast<SHORT>(HIWORD(wparam)) / WHEEL_DELTA;
            long limit = std::max<long>(0, static_cast<long>(list.Count()) - VisibleRows(hwnd));
            list.top = std::clamp<long>(list.top - steps * 3, 0, limit);
            Refresh(hwnd);
            return 0;
        }
        case WM_KEYDOWN:
            if (HandleKey(hwnd, wparam)) return 0;
            return kPassOn;
        case WM_CHAR:
            // Control characters and the space are left out, so Enter, Tab and the like do not
            // start a search.
            if (wparam > 0x20 && wparam < 0x100) SelectByLetter(hwnd, static_cast<char>(wparam));
            return 0;
        case WM_SETFOCUS:
            Refresh(hwnd);
            NotifyParent(hwnd, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            Refresh(hwnd);
            NotifyParent(hwnd, LBN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            Refresh(hwnd);
            return 0;
        default:
            // The list messages are consecutive numbers, so one range test covers them; those
            // ListMessage does not know go to DefWindowProcA.
            if (message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT)
                return ListMessage(hwnd, message, wparam, lparam);
            return kPassOn;
    }
}

constexpr ControlKind kListBox{
    .forget = Forget, .paint = Paint, .dialog_code = DialogCode, .handle = ListBoxMessage};

}  // namespace

// upper_bound puts a new text behind those equal to it: "b" added to "A", "B", "C" gets index 2.
// This needs a list already in order, which Insert with an explicit index does not check.
LRESULT ListModel::Add(const std::string& text, bool sorted) {
    size_t at = items_.size();
    if (sorted) {
        at = static_cast<size_t>(std::upper_bound(items_.begin(), items_.end(), text,
                                                  [](const std::string& t, const ListItem& item) {
                                                      return LessIgnoringCase(t, item.text);
                                                  }) -
                                 items_.begin());
    }
    return Insert(static_cast<long>(at), text);
}

LRESULT ListModel::Insert(long index, const std::string& text) {
    if (index == -1) index = static_cast<long>(items_.size());
    if (index < 0 || static_cast<size_t>(index) > items_.size()) return LB_ERR;
    items_.insert(items_.begin() + index, ListItem{text, 0});
    // Keeps the same item selected: with item 2 selected, an insertion at 1 makes it 3. The -1 for
    // no selection is below any index accepted here and so stays.
    if (selected >= index) ++selected;
    return index;
}

LRESULT ListModel::Delete(long index) {
    if (!Valid(index)) return LB_ERR;
    items_.erase(items_.begin() + index);
    if (selected == index)
        selected = -1;
    else if (selected > index)
        --selected;
    // Top must not point past the items: with top 4 and 5 items, deleting one leaves 4 items and
    // top 3. An emptied list gives 0.
    top = std::min<long>(top, std::max<long>(0, static_cast<long>(items_.size()) - 1));
    return static_cast<LRESULT>(items_.size());
}

// The buffer's size is not known here: the caller must provide the text length, as LB_GETTEXTLEN
// answers it, plus one byte for the terminator.
LRESULT ListModel::CopyText(long index, LPARAM buffer) const {
    if (!Valid(index) || buffer == 0) return LB_ERR;
    const std::string& text = At(index).text;
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

void ListModel::Clear() {
    items_.clear();
    selected = -1;
    top = 0;
}

// Looks at each item once, the one at after last: with 4 items and after 3 the order is 0, 1, 2,
// 3. An after outside the list counts as -1, so the search starts at item 0.
LRESULT ListModel::Find(long after, const std::string& text, bool exact) const {
    const long n = static_cast<long>(items_.size());
    if (n == 0) return LB_ERR;
    long start = after < 0 || after >= n ? -1 : after;
    for (long k = 1; k <= n; ++k) {
        long i = (start + k) % n;
        if (StartsIgnoringCase(items_[static_cast<size_t>(i)].text, text, exact)) return i;
    }
    return LB_ERR;
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ControlProcedure(kListBox, hwnd, message, wparam, lparam);
}

}  // namespace win
