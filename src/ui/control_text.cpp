// Control texts and edit selections by kind.
#include <algorithm>

#include "foundation/date_format.h"
#include "foundation/number_format.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/control.h"
#include "ui/control_update.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

// The buffer gets one character more than the reported length, for the terminator. The final
// length comes from what was really copied, because the reported length can be larger than the
// text.
VString WindowText(win::HWND hwnd) {
    VString text;
    const int length = win::GetWindowTextLengthA(hwnd);
    if (length <= 0) return text;
    text.Reserve(length + 1);
    text.SetLength(win::GetWindowTextA(hwnd, text.Buffer(), length + 1));
    return text;
}

// Reads one item of a list box (list true) or combo box. These messages write the item without
// being told a buffer size, so the length is asked first and the buffer reserved from it. An index
// the control refuses answers -1 and gives an empty text, as an empty item does.
VString ItemText(win::HWND control, bool list, int index) {
    VString text;
    const win::UINT lengthMessage = list ? win::LB_GETTEXTLEN : win::CB_GETLBTEXTLEN;
    const win::UINT textMessage = list ? win::LB_GETTEXT : win::CB_GETLBTEXT;
    const auto item = static_cast<win::WPARAM>(index);
    const win::LRESULT length = win::SendMessageA(control, lengthMessage, item, 0);
    if (length <= 0) return text;
    text.Reserve(static_cast<int>(length) + 1);
    const win::LRESULT copied =
        win::SendMessageA(control, textMessage, item, reinterpret_cast<win::LPARAM>(text.Buffer()));
    text.SetLength(copied > 0 ? static_cast<int>(copied) : 0);
    return text;
}

// A parent with this style does not paint the area under its children, which decides how
// SetLabelText gets old text erased.
bool ClipsChildren(win::HWND parent) {
    return parent != nullptr &&
           (static_cast<win::DWORD>(win::GetWindowLongA(parent, win::GWL_STYLE)) &
            win::WS_CLIPCHILDREN) != 0;
}

}  // namespace

// The index matters for list and combo boxes; a negative one means the selected item. Kinds
// without their own case are measured by building the text, so a check box gives 1, the length of
// its digit.
int Control::GetTextLen(int index) {
    if (!Check("GetTextLen")) return 0;
    const win::HWND control = Handle();
    switch (Kind()) {
        case kEdit:
        case kLabel:
        case kDrawnText:
            return win::GetWindowTextLengthA(control);
        case kListBox: {
            // Without a selection the index becomes -1, the length request fails with a negative
            // answer, and the result is 0.
            const win::WPARAM item =
                index >= 0
                    ? static_cast<win::WPARAM>(index)
                    : static_cast<win::WPARAM>(win::SendMessageA(control, win::LB_GETCURSEL, 0, 0));
            const win::LRESULT length = win::SendMessageA(control, win::LB_GETTEXTLEN, item, 0);
            return length > 0 ? static_cast<int>(length) : 0;
        }
        case kComboBox: {
            const win::LRESULT selected = win::SendMessageA(control, win::CB_GETCURSEL, 0, 0);
            // With nothing selected and no index given, the combo box's own window text counts, as
            // in GetText.
            if (index < 0 && selected < 0) return win::GetWindowTextLengthA(control);
            const auto item = static_cast<win::WPARAM>(index >= 0 ? index : selected);
            const win::LRESULT length = win::SendMessageA(control, win::CB_GETLBTEXTLEN, item, 0);
            return length > 0 ? static_cast<int>(length) : 0;
        }
        default:
            return GetText(index).Length();
    }
}

VString Control::GetText(int index) {
    if (!Check("Str")) return VString();
    const win::HWND control = Handle();
    switch (Kind()) {
        case kPushButton:
        case kCheckBox:
        case kRadioButton:
        case kFrameworkButton: {
            // One digit is enough: GetValue gives 0 or 1 for a push button and a check state from
            // 0 to 2 for the others.
            const char digit[2] = {static_cast<char>('0' + static_cast<int>(GetValue())), 0};
            return VString(digit);
        }
        case kListBox: {
            const int item =
                index >= 0 ? index
                           : static_cast<int>(win::SendMessageA(control, win::LB_GETCURSEL, 0, 0));
            return item >= 0 ? ItemText(control, true, item) : VString();
        }
        case kComboBox: {
            const int selected =
                static_cast<int>(win::SendMessageA(control, win::CB_GETCURSEL, 0, 0));
            if (index < 0 && selected < 0) return WindowText(control);
            return ItemText(control, false, index >= 0 ? index : selected);
        }
        case kDrawnDate:
            return DateText(TruncateToInt32(GetValue()));
        default:
            return WindowText(control);
    }
}

// SetText writes what fits the kind: a button takes a digit, a list box selects the matching item,
// a drawn control gets an event. Null counts as empty text. Labels and kinds without a case are
// written without regard to notify.
void Control::SetText(const char* text, bool notify) {
    if (!Check("Set(char *)")) return;
    if (text == nullptr) text = "";
    const win::HWND control = Handle();
    switch (Kind()) {
        case kPushButton:
        case kCheckBox:
        case kRadioButton:
        case kFrameworkButton:
            // Only the first character counts: "1" sets 1, "x" or an empty text sets 0.
            // SetButtonValue turns digits above 2 into 1.
            SetValue(text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0, notify);
            return;
        case kEdit:
            SetEditText(text, notify);
            return;
        case kListBox: {
            // The search covers the whole list from the top. Without an exact match the result is
            // -1, and selecting -1 clears the selection.
            const win::LRESULT found =
                win::SendMessageA(control, win::LB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1),
                                  reinterpret_cast<win::LPARAM>(text));
            SelectIndex(static_cast<double>(found), notify);
            return;
        }
        case kComboBox: {
            // This message matches beginnings, so "Ap" selects the first item that starts with it.
            const win::LRESULT found =
                win::SendMessageA(control, win::CB_FINDSTRING, static_cast<win::WPARAM>(-1),
                                  reinterpret_cast<win::LPARAM>(text));
            if (found >= 0) {
                SelectIndex(static_cast<double>(found), notify);
            } else {
                // Text that matches no item goes in as the combo box's own text; the guard marks
                // the change as the framework's.
                ControlUpdate update;
                win::SetWindowTextA(control, text);
            }
            return;
        }
        case kLabel:
            SetLabelText(text);
            return;
        case kDrawnText:
        case kDrawnDate: {
            SetTextEvent set(text, notify ? 1 : 0);
            Send(set, DrawnObject());
            return;
        }
        default:
            win::SetWindowTextA(control, text);
            return;
    }
}

// Equal text returns at once, so the caret stays put and no notification goes out, even with
// notify set.
void Control::SetEditText(const char* text, bool notify) {
    const win::HWND control = Handle();
    if (WindowText(control) == text) return;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    {
        // The block ends the update before NotifyParent below runs; inside it, the requested
        // notification would count as the framework's own change.
        ControlUpdate update;
        win::SetWindowTextA(control, text);
    }
    const int length = win::GetWindowTextLengthA(control);
    // Setting the text loses the selection, so the old one is put back, cut to the new length: 5
    // to 8 in a text now 6 long becomes 5 to 6.
    win::SendMessageA(control, win::EM_SETSEL, static_cast<win::WPARAM>(std::min(start, length)),
                      std::min(end, length));
    if (notify) NotifyParent(win::EN_CHANGE);
}

void Control::SetLabelText(const char* text) {
    const win::HWND label = Handle();
    if (WindowText(label) == text) return;
    const win::HWND parent = win::GetParent(label);
    // Invalidating the parent would not erase under the label here, since the parent leaves its
    // children out when painting. Hiding the label uncovers the area, and SW_SHOWNA brings it back
    // without activating it.
    if (ClipsChildren(parent) && win::IsWindowVisible(label) != 0) {
        win::ShowWindow(label, win::SW_HIDE);
        win::SetWindowTextA(label, text);
        win::ShowWindow(label, win::SW_SHOWNA);
        return;
    }
    if (parent != nullptr) {
        win::RECT old{0, 0, 0, 0};
        win::GetWindowRect(label, &old);
        // The window rectangle is in screen coordinates, while InvalidateRect takes the parent's
        // client coordinates.
        win::MapWindowPoints(nullptr, parent, reinterpret_cast<win::POINT*>(&old), 2);
        win::InvalidateRect(parent, &old, win::TRUE);
    }
    win::SetWindowTextA(label, text);
}

void Control::SetSel(int start, int end) {
    if (!Check("SetSel") || Kind() != kEdit) return;
    win::SendMessageA(Handle(), win::EM_SETSEL, static_cast<win::WPARAM>(start), end);
    // EM_SETSEL does not scroll the field, so the caret is brought into view separately.
    win::SendMessageA(Handle(), win::EM_SCROLLCARET, 0, 0);
}

void Control::GetSel(int& start, int& end) {
    start = 0;
    end = 0;
    if (!Check("GetSel") || Kind() != kEdit) return;
    win::DWORD from = 0;
    win::DWORD to = 0;
    // The positions are fetched through pointers because the message's return value holds just 16
    // bits for each.
    win::SendMessageA(Handle(), win::EM_GETSEL, reinterpret_cast<win::WPARAM>(&from),
                      reinterpret_cast<win::LPARAM>(&to));
    start = static_cast<int>(from);
    end = static_cast<int>(to);
}

// The limit applies to what the user types; text already in the field or set by the program is not
// cut.
void Control::LimitText(int characters) {
    if (!Check("LimitText") || Kind() != kEdit) return;
    win::SendMessageA(Handle(), win::EM_LIMITTEXT, static_cast<win::WPARAM>(characters), 0);
}

// Writes the window text directly whatever the kind, without the conversions of SetText and
// without a ControlUpdate.
void Control::SetTitle(const char* text) {
    if (!Check("SetText")) return;
    win::SetWindowTextA(Handle(), text != nullptr ? text : "");
}

VString Control::GetTitle(VString& buffer) {
    buffer.Clear();
    if (Check("GetText")) buffer = WindowText(Handle());
    return buffer;
}

// The returned pointer belongs to one buffer shared by all controls. The next call overwrites it,
// and GetValue makes such a call for edit fields and labels, so copy the text if it must last.
const char* Control::GetTitle() {
    static VString shared;
    GetTitle(shared);
    return shared.c_str();
}

}  // namespace pw::ui
