// The command message of a window: commands from menus, accelerators and
// controls, Enter and Escape, and the notifications of its controls.
#include <optional>

#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/control_update.h"
#include "ui/info_ctl.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

win::DWORD ButtonType(win::HWND button) {
    return static_cast<win::DWORD>(win::GetWindowLongA(button, win::GWL_STYLE)) & win::BS_TYPEMASK;
}

bool IsPushStyle(win::HWND button) {
    const win::DWORD type = ButtonType(button);
    return type == win::BS_PUSHBUTTON || type == win::BS_DEFPUSHBUTTON;
}

// A framework button can have another button type, so for that kind the style decides.
bool IsPushButton(win::HWND control) {
    const int kind = Control::KindOf(control);
    return kind == Control::kPushButton ||
           (kind == Control::kFrameworkButton && IsPushStyle(control));
}

// Commands 1 and 100 are Enter, unless they are the click of a push button
// with that id; the notifications of a control with one of these ids are
// no commands at all.
bool IsEnter(int id, win::WORD code, win::HWND control) {
    // With id 1 and code 0, a message without a control counts as Enter, while one from a push
    // button does not and runs that button's own command.
    if (id != kCommandEnter && id != kCommandOk) return false;
    return code == 0 && (control == nullptr || !IsPushButton(control));
}

// The list or combo box of window that holds the focus, or null.
win::HWND FocusedList(win::HWND window) {
    // The focus may lie deeper, as in the edit field inside a combo box, so the walk climbs to the
    // direct child of the window and judges that one alone.
    for (win::HWND h = win::GetFocus(); h != nullptr && h != window; h = win::GetParent(h)) {
        if (win::GetParent(h) != window) continue;
        const int kind = Control::KindOf(h);
        return kind == Control::kListBox || kind == Control::kComboBox ? h : nullptr;
    }
    return nullptr;
}

}  // namespace

// Answers whether default processing follows, the reverse of what the handlers called here answer.
bool Window::OnCommandMessage(win::WPARAM wParam, win::LPARAM lParam, win::LRESULT& result) {
    LifeGuard guard(this);
    const int id = win::LOWORD(wParam);
    const win::WORD code = win::HIWORD(wParam);
    const auto control = reinterpret_cast<win::HWND>(lParam);
    Application* app = Application::Current();
    if (app != nullptr && app->ActivationSuspended()) return true;
    // A control under validation is left alone: the focus going back to it would otherwise be
    // treated as a new notification.
    if (control != nullptr && control == validating_) return true;
    bool handled = false;
    if (IsEnter(id, code, control)) {
        handled = OnEnter();
    } else if (control == nullptr) {
        handled = RunCommand(id, nullptr, 1, false);
    } else {
        handled = OnControlMessage(id, code, control);
    }
    // A handler may have destroyed the window; default processing must not run for it then, so the
    // message ends with result 0.
    if (!guard.Alive()) {
        result = 0;
        return false;
    }
    return !handled;
}

win::HWND Window::DefaultButton() const {
    if (hwnd_ == nullptr) return nullptr;
    for (win::HWND child = win::GetWindow(hwnd_, win::GW_CHILD); child != nullptr;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        // The style is only a first filter: in other control classes the same bits mean something
        // else (ES_CENTER is 1, like BS_DEFPUSHBUTTON), so IsPushButton confirms the kind.
        if (win::IsWindowVisible(child) == 0 || ButtonType(child) != win::BS_DEFPUSHBUTTON)
            continue;
        if (IsPushButton(child)) return child;
    }
    return nullptr;
}

// Enter goes to a focused list as a double click, else to the default button, else it runs
// kCommandOk. A disabled default button only beeps; kCommandOk does not step in for it.
bool Window::OnEnter() {
    if (const win::HWND list = FocusedList(hwnd_)) {
        NotifyControl(list, InfoCtl::kDoubleClick);
        return true;
    }
    const win::HWND button = DefaultButton();
    if (button == nullptr) return RunCommand(kCommandOk, nullptr, 1, true);
    if (win::IsWindowEnabled(button) == 0) {
        win::MessageBeep(0);
        return true;
    }
    return RunCommand(win::GetDlgCtrlID(button), button, 1, true);
}

// True also stands for a command dropped by a refused validation or by the end of the window, so
// that callers stop there.
bool Window::RunCommand(int id, win::HWND control, int argument, bool validate) {
    LifeGuard guard(this);
    // Cancelling never waits for an entry to be valid: what it would keep is dropped.
    if (validate && id != kCommandCancel && !ValidatePending()) return true;
    if (!guard.Alive()) return true;
    Application* app = Application::Current();
    if (control != nullptr && app != nullptr) {
        win::RECT r{0, 0, 0, 0};
        win::GetWindowRect(control, &r);
        app->SetCommandSourceRect(FromWinRect(r));
    }
    // Lives until the function returns, so OnControlChange ignores what the cancel handlers change
    // in controls.
    std::optional<ControlUpdate> cancelling;
    if (id == kCommandCancel) cancelling.emplace();
    if (id == kCommandHelp) {
        HelpEvent help(this, 0);
        Send(help, this);
        return help.Handled();
    }
    // The handler may delete this window, so no member is touched after sending.
    return SendCommand(this, id, argument).Handled();
}

bool Window::NotifyControl(win::HWND control, int kind) {
    InfoCtl info(this, control);
    return info.Notify(kind) == InfoCtl::kHandled;
}

bool Window::OnControlMessage(int id, win::WORD code, win::HWND control) {
    switch (Control::KindOf(control)) {
        case Control::kPushButton:
        case Control::kOwnerDrawButton:
            return code == win::BN_CLICKED && RunCommand(id, control, 1, true);
        case Control::kCheckBox:
        case Control::kRadioButton:
        case Control::kFrameworkButton:
            return code == win::BN_CLICKED && OnButtonClicked(id, control);
        case Control::kEdit:
            return OnEditNotification(code, control);
        case Control::kListBox:
            return OnListNotification(code, control);
        case Control::kComboBox:
            return OnComboNotification(code, control);
        default:
            return code == 0 && RunCommand(id, control, 1, true);
    }
}

// The command goes out first, with the button's value as its argument; only when it was not
// handled do kChanging and kChanged follow. Handlers may destroy the window or the control, hence
// the checks between the steps.
bool Window::OnButtonClicked(int id, win::HWND control) {
    LifeGuard guard(this);
    const int value = static_cast<int>(Control(control, this).GetValue());
    if (RunCommand(id, control, value, false)) return true;
    if (!guard.Alive() || win::IsWindow(control) == 0) return true;
    const bool changing = NotifyControl(control, InfoCtl::kChanging);
    if (!guard.Alive() || win::IsWindow(control) == 0) return true;
    // The call stands left of the || so that kChanged is sent even when kChanging was handled.
    return NotifyControl(control, InfoCtl::kChanged) || changing;
}

bool Window::OnControlFocus(win::HWND control) {
    NoteFocusChild(control);
    return NotifyControl(control, InfoCtl::kFocusIn);
}

bool Window::OnControlChange(win::HWND control, bool byUser) {
    if (ControlUpdate::Active()) return false;
    // Marked before the handlers run, so that they can clear the mark or name another control.
    pendingValidation_ = control;
    InfoCtl info(this, control);
    const int answer = info.Notify(byUser ? InfoCtl::kChanging : InfoCtl::kChanged);
    // Handling a user's change settles the entry, unless the handler marked another control
    // meanwhile; any other change stays pending even when handled.
    if (answer == InfoCtl::kHandled && byUser && pendingValidation_ == control) {
        pendingValidation_ = nullptr;
    }
    return answer == InfoCtl::kHandled;
}

bool Window::OnEditNotification(win::WORD code, win::HWND control) {
    switch (code) {
        case win::EN_SETFOCUS:
            return OnControlFocus(control);
        case win::EN_KILLFOCUS:
            return OnControlFocusOut(control);
        case win::EN_CHANGE:
            // EN_CHANGE comes for typed text and for text set by the program; a change in the
            // focused field is taken as typed.
            return OnControlChange(control, win::GetFocus() == control);
        case win::EN_ERRSPACE:
            return NotifyControl(control, InfoCtl::kOutOfSpace);
        case win::EN_MAXTEXT:
            win::MessageBeep(0);
            return true;
        default:
            return false;
    }
}

bool Window::OnListNotification(win::WORD code, win::HWND control) {
    switch (code) {
        // A list box does not send this for a selection set by message, so it counts as the
        // user's.
        case win::LBN_SELCHANGE:
            return OnControlChange(control, true);
        case win::LBN_DBLCLK:
            return NotifyControl(control, InfoCtl::kDoubleClick);
        case win::LBN_SETFOCUS:
            return OnControlFocus(control);
        case win::LBN_KILLFOCUS:
            return OnControlFocusOut(control);
        default:
            return false;
    }
}

bool Window::OnComboNotification(win::WORD code, win::HWND control) {
    switch (code) {
        // One pick can bring both CBN_SELENDOK and CBN_SELCHANGE, so handlers must bear a repeated
        // kChanging.
        case win::CBN_SELCHANGE:
        case win::CBN_SELENDOK:
        case win::CBN_EDITCHANGE:
            return OnControlChange(control, true);
        case win::CBN_DBLCLK:
            return NotifyControl(control, InfoCtl::kDoubleClick);
        case win::CBN_SETFOCUS:
            return OnControlFocus(control);
        case win::CBN_KILLFOCUS:
            return OnControlFocusOut(control);
        default:
            return false;
    }
}

}  // namespace pw::ui
