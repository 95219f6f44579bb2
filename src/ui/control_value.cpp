// Control values by kind.
#include <cstdio>

#include "foundation/number_format.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/scrollbar.h"
#include "platform/user/user.h"
#include "ui/control.h"
#include "ui/control_update.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

// Button check states run from 0 (unchecked) over 1 (checked) to 2 (indeterminate).
constexpr int kHighestCheckState = 2;

// Drops the decimals: 12.9 becomes "12". The buffer has ample room for the longest 32-bit number,
// 11 characters with its sign.
VString IntegerText(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%li", static_cast<long>(TruncateToInt32(value)));
    return VString(text);
}

// Only number and date formats decide how the text is read; a field with another format, or none,
// is read as a plain local number.
double EditValue(const FieldFormat* format, const char* text) {
    if (format != nullptr && (format->kind & (kFieldNumber | kFieldDate)) != 0) {
        return ParseValue(*format, text);
    }
    return ParseLocalNumber(text);
}

}  // namespace

// Reads the control by its kind; a failed Check and kinds without a value give 0. For list and
// combo boxes the value is the selected index, -1 when nothing is selected.
double Control::GetValue() {
    if (!Check("Val")) return 0;
    const win::HWND control = Handle();
    switch (Kind()) {
        case kPushButton:
            // BM_GETSTATE returns several flags together, so the pushed bit is masked out to leave
            // 0 or 1.
            return (win::SendMessageA(control, win::BM_GETSTATE, 0, 0) & win::BST_PUSHED) != 0 ? 1
                                                                                               : 0;
        case kCheckBox:
        case kRadioButton:
        case kFrameworkButton:
            return static_cast<double>(win::SendMessageA(control, win::BM_GETCHECK, 0, 0));
        case kEdit: {
            FieldFormat format;
            const bool formatted = FormatOf(format);
            return EditValue(formatted ? &format : nullptr, GetTitle());
        }
        case kListBox:
            return static_cast<double>(win::SendMessageA(control, win::LB_GETCURSEL, 0, 0));
        case kComboBox:
            return static_cast<double>(win::SendMessageA(control, win::CB_GETCURSEL, 0, 0));
        case kScrollBar:
            return win::GetScrollPos(control, win::SB_CTL);
        case kTrackBar:
            return static_cast<double>(win::SendMessageA(control, win::TBM_GETPOS, 0, 0));
        case kDrawnDate:
        case kDrawnValue: {
            // Drawn controls keep no value in a window; the drawn object answers by filling in the
            // event.
            GetValueEvent value;
            Send(value, DrawnObject());
            return value.value;
        }
        case kLabel:
        case kDrawnText:
        case kOther:
            return ParseLocalNumber(GetTitle());
        default:
            return 0;
    }
}

// The counterpart of GetValue. Buttons change without a notification whatever notify says; the
// other kinds pass it on.
void Control::SetValue(double value, bool notify) {
    if (!Check("Set(double)")) return;
    switch (Kind()) {
        case kPushButton:
            // The two sides are compared as pushed or not pushed, so any nonzero value presses the
            // button and 5 on a pressed one sends nothing.
            if ((GetValue() != 0) != (value != 0)) {
                win::SendMessageA(Handle(), win::BM_SETSTATE, value != 0 ? win::TRUE : win::FALSE,
                                  0);
            }
            return;
        case kCheckBox:
        case kRadioButton:
        case kFrameworkButton:
            SetButtonValue(value);
            return;
        case kEdit:
            SetEditValue(value, notify);
            return;
        case kListBox:
        case kComboBox:
            SelectIndex(value, notify);
            return;
        case kScrollBar:
        case kTrackBar:
            SetBarPosition(value, notify);
            return;
        case kDrawnDate:
        case kDrawnValue: {
            SetValueEvent set(value, notify ? 1 : 0);
            Send(set, DrawnObject());
            return;
        }
        case kLabel:
        case kDrawnText:
        case kOther:
            SetText(IntegerText(value), notify);
            return;
        default:
            return;
    }
}

void Control::SetButtonValue(double value) {
    // Values outside 0 to 2 count as checked: 7 and -1 both give 1. Inside the range decimals are
    // cut, so 0.5 gives 0.
    const int state = value < 0 || value > kHighestCheckState ? 1 : static_cast<int>(value);
    if (static_cast<int>(GetValue()) == state) return;
    win::SendMessageA(Handle(), win::BM_SETCHECK, static_cast<win::WPARAM>(state), 0);
}

void Control::SetEditValue(double value, bool notify) {
    FieldFormat format;
    const bool formatted = FormatOf(format) && (format.kind & (kFieldNumber | kFieldDate)) != 0;
    // Zero never takes this shortcut, so a field that reads as 0 while showing something else
    // still gets its zero written. With notify set, SetEditText makes the comparison on the text
    // instead.
    if (!notify && value != 0 && GetValue() == value) return;
    // A field with a format shows the value as its format does (decimals
    // and all); others take the integer part.
    SetText(formatted ? VString(FormatValue(format, value, false)) : IntegerText(value), notify);
}

// Index -1 clears the selection. Without notify an unchanged index is left alone; with it the
// message and the notification go out even then.
void Control::SelectIndex(double value, bool notify) {
    const bool list = Kind() == kListBox;
    const auto index = static_cast<win::WPARAM>(TruncateToInt32(value));
    if (!notify && static_cast<win::WPARAM>(TruncateToInt32(GetValue())) == index) return;
    {
        // The guard covers only the selection message and is gone before the parent is notified.
        ControlUpdate update;
        win::SendMessageA(Handle(), list ? win::LB_SETCURSEL : win::CB_SETCURSEL, index, 0);
    }
    // The system sends no selection notification for a selection made by message, so the parent is
    // told here.
    if (notify) NotifyParent(list ? win::LBN_SELCHANGE : win::CBN_SELCHANGE);
}

void Control::SetBarPosition(double value, bool notify) {
    const int position = TruncateToInt32(value);
    // Comparing whole positions means a change from 4.2 to 4.8 moves nothing.
    if (!notify && TruncateToInt32(GetValue()) == position) return;
    const win::HWND control = Handle();
    if (Kind() == kTrackBar) {
        win::SendMessageA(control, win::TBM_SETPOS, win::TRUE, position);
    } else {
        win::SetScrollPos(control, win::SB_CTL, position, win::TRUE);
    }
    if (!notify) return;
    const bool vertical = (static_cast<win::DWORD>(win::GetWindowLongA(control, win::GWL_STYLE)) &
                           win::SBS_VERT) != 0;
    // The parent gets the scroll message a user's drag would produce. It carries the low 16 bits
    // of the position, so 70000 arrives as 4464, while the control is given the full number.
    win::SendMessageA(win::GetParent(control), vertical ? win::WM_VSCROLL : win::WM_HSCROLL,
                      win::MAKEWPARAM(win::SB_THUMBPOSITION, static_cast<win::WORD>(position)),
                      reinterpret_cast<win::LPARAM>(control));
}

}  // namespace pw::ui
