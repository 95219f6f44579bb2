/*
 * Moves the focus and routes command keys among a dialog's child windows, and reaches a child by
 * its id. IsDialogMessageA sees a message first and lets HandleKey act on navigation keys, after
 * the focused control has said through WM_GETDLGCODE which keys it keeps; other messages are
 * translated and dispatched. Enter finds the default button with DM_GETDEFID, which DefDlgProcA
 * answers from an id map that DM_SETDEFID fills and WM_NCDESTROY clears. The item helpers look the
 * id up with GetDlgItem and tolerate one that matches no child.
 */
#include "platform/user/controls/dialog.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/user/controls/control_support.h"
#include "platform/user/message_box.h"

namespace win {
namespace {

// Default ids set by DM_SETDEFID, keyed by dialog. The map is allocated once and never freed, so
// it stays usable while static objects are destroyed at exit.
std::map<HWND, int>& DefaultIds() {
    static auto* ids = new std::map<HWND, int>;
    return *ids;
}

std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

bool CanTakeFocus(HWND hwnd) {
    return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

size_t IndexOf(const std::vector<HWND>& controls, HWND control) {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == control) return i;
    return controls.size();
}

// Steps cyclically from `from` and answers the first index for which `fits` holds.
template <typename Fits>
HWND Step(const std::vector<HWND>& controls, size_t from, bool previous, Fits fits) {
    const size_t n = controls.size();
    // k runs to n inclusive, so the starting control is tried last. Going back from index 0 of 4,
    // k = 1 gives (0 + 4 - 1) % 4 = 3. An empty list skips the loop and yields null.
    for (size_t k = 1; k <= n; ++k) {
        size_t i = previous ? (from + n - k % n) % n : (from + k) % n;
        if (fits(controls[i])) return controls[i];
    }
    return nullptr;
}

// The [first, last] indices of the group holding index i.
std::pair<size_t, size_t> GroupAround(const std::vector<HWND>& controls, size_t i) {
    // A control that carries WS_GROUP itself starts its group, so the walk back stops there at
    // once. With WS_GROUP on 0 and 3 of five controls, i = 1 gives {0, 2} and i = 4 gives {3, 4}.
    size_t first = i;
    while (first > 0 && !(StyleOf(controls[first]) & WS_GROUP))
        --first;
    size_t last = i;
    while (last + 1 < controls.size() && !(StyleOf(controls[last + 1]) & WS_GROUP))
        ++last;
    return {first, last};
}

bool ShiftDown() {
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

LRESULT DialogCodeOf(HWND control, const MSG* msg) {
    if (control == nullptr) return 0;
    return SendMessageA(control, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
}

void FocusControl(HWND control) {
    if (control == nullptr) return;
    SetFocus(control);
    // A control with DLGC_HASSETSEL gets all its text selected when Tab brings the focus, so
    // typing replaces it. The MSG is empty because no key is being offered here.
    MSG none{};
    if (DialogCodeOf(control, &none) & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
}

// Whatever the default button is: DM_GETDEFID, else a BS_DEFPUSHBUTTON child, else IDOK.
int DefaultId(HWND dialog) {
    LRESULT answer = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(static_cast<DWORD_PTR>(answer)) == DC_HASDEFID) return LOWORD(answer);
    // Both tests are needed: the low style bits mean something else in other window classes, so
    // the control must also report itself as a default push button.
    for (HWND child : Controls(dialog))
        if ((StyleOf(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
            (SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            return ControlId(child);
    return IDOK;
}

void SendCommand(HWND dialog, int id) {
    // A disabled button beeps and sends nothing. An id without a button still sends the command,
    // with a null lParam, so Escape works in a dialog that has no cancel button.
    HWND button = GetDlgItem(dialog, id);
    if (button != nullptr && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void PressEnter(HWND dialog, HWND focus, LRESULT code) {
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendCommand(dialog, ControlId(focus));
        return;
    }
    SendCommand(dialog, DefaultId(dialog));
}

void MoveInGroup(HWND dialog, HWND focus, bool previous) {
    HWND next = GetNextDlgGroupItem(dialog, focus, previous);
    // Stops when the group has no other usable control, so an arrow key does not click a lone
    // radio button again.
    if (next == nullptr || next == focus) return;
    SetFocus(next);
    if ((SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
        (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
        SendMessageA(next, BM_CLICK, 0, 0);
}

// True when the key was one of ours and has been acted on.
bool HandleKey(HWND dialog, const MSG* msg) {
    HWND focus = GetFocus();
    // A focus outside this dialog counts as none: Tab then goes to the first tab stop, or with
    // Shift to the last.
    if (focus != nullptr && focus != dialog && !IsChild(dialog, focus)) focus = nullptr;
    LRESULT code = DialogCodeOf(focus, msg);
    if (code & DLGC_WANTMESSAGE) return false;
    switch (msg->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            FocusControl(GetNextDlgTabItem(dialog, focus, ShiftDown()));
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS) return false;
            MoveInGroup(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
            return true;
        case VK_RETURN:
            PressEnter(dialog, focus, code);
            return true;
        case VK_ESCAPE:
            SendCommand(dialog, IDCANCEL);
            return true;
        default:
            return false;
    }
}

bool IsNavigationChar(WPARAM c) {
    return c == '\t' || c == '\r' || c == 27;
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = Controls(dialog);
    if (controls.empty()) return nullptr;
    size_t at = IndexOf(controls, control);
    // A null or unlisted control is placed so that the first step lands on an end of the list:
    // forward from the last index to 0, or back from 0 to the last.
    if (at == controls.size()) at = previous ? 0 : controls.size() - 1;
    HWND next = Step(controls, at, previous != FALSE,
                     [](HWND hwnd) { return CanTakeFocus(hwnd) && (StyleOf(hwnd) & WS_TABSTOP); });
    return next != nullptr ? next : control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = Controls(dialog);
    if (controls.empty()) return nullptr;
    size_t at = IndexOf(controls, control);
    if (at == controls.size()) return controls.front();
    auto [first, last] = GroupAround(controls, at);
    // Copies the group so that Step wraps inside it; `at - first` is the control's index in the
    // copy. From control 4 in the group {3, 4}, the next one is control 3.
    std::vector<HWND> group(controls.begin() + static_cast<long>(first),
                            controls.begin() + static_cast<long>(last) + 1);
    HWND next = Step(group, at - first, previous != FALSE, CanTakeFocus);
    return next != nullptr ? next : control;
}

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (msg == nullptr || dialog == nullptr) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    if (msg->message == WM_KEYDOWN && HandleKey(dialog, msg)) return TRUE;
    // The character of a navigation key is swallowed unless the control wants characters; a tab
    // character needs DLGC_WANTTAB as well.
    if (msg->message == WM_CHAR && IsNavigationChar(msg->wParam)) {
        LRESULT code = DialogCodeOf(msg->hwnd, msg);
        if (!(code & (DLGC_WANTMESSAGE | DLGC_WANTCHARS)) ||
            (msg->wParam == '\t' && !(code & DLGC_WANTTAB)))
            return TRUE;  // its WM_KEYDOWN already acted
    }
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case DM_GETDEFID: {
            auto found = DefaultIds().find(dialog);
            if (found != DefaultIds().end())
                return MAKELONG(static_cast<WORD>(found->second), DC_HASDEFID);
            for (HWND child : Controls(dialog))
                if ((StyleOf(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    return MAKELONG(static_cast<WORD>(ControlId(child)), DC_HASDEFID);
            return 0;
        }
        case DM_SETDEFID: {
            // Demoting comes first, so that one button at most keeps the default look and a button
            // that was already the default passes the BS_PUSHBUTTON test below.
            for (HWND child : Controls(dialog))
                if ((StyleOf(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            HWND button = GetDlgItem(dialog, static_cast<int>(wparam));
            if (button != nullptr && (StyleOf(button) & BS_TYPEMASK) == BS_PUSHBUTTON)
                SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            DefaultIds()[dialog] = static_cast<int>(wparam);
            return TRUE;
        }
        case WM_NCDESTROY:
            // Window handles can be reused, so a leftover entry could give a later dialog a wrong
            // default id.
            DefaultIds().erase(dialog);
            return DefWindowProcA(dialog, message, wparam, lparam);
        default:
            return DefWindowProcA(dialog, message, wparam, lparam);
    }
}

BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id) {
    // Gaps in the id range are skipped, and a check_id outside it leaves the whole range
    // unchecked.
    for (int id = first_id; id <= last_id; ++id) {
        HWND button = GetDlgItem(dialog, id);
        if (button != nullptr)
            SendMessageA(button, BM_SETCHECK, id == check_id ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    if (button == nullptr) return FALSE;
    SendMessageA(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    return button == nullptr ? 0 : static_cast<UINT>(SendMessageA(button, BM_GETCHECK, 0, 0));
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? FALSE : SetWindowTextA(item, text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size) {
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr) {
        if (text != nullptr && size > 0) text[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, text, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    // Holds the longest result, "-2147483648", with its terminator. 0xFFFFFFFF gives "-1" when
    // signed and "4294967295" when not.
    char text[16];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    char text[32];
    GetDlgItemTextA(dialog, id, text, sizeof text);
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    // The text must end where the number ends: "12a", an empty field and a missing item fail, and
    // so does "-5" when unsigned. Reading 64 bits lets 4294967295 fit, and strtoll clamps longer
    // numbers to a limit that the range check refuses.
    bool ok = end != text && *end == '\0' && (is_signed || value >= 0) &&
              value >= (is_signed ? -2147483648LL : 0) &&
              value <= (is_signed ? 2147483647LL : 4294967295LL);
    // 0 is also a valid number, so only this flag tells a failure from a field holding 0.
    if (translated != nullptr) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? 0 : SendMessageA(item, message, wparam, lparam);
}

}  // namespace win
