// Validation of the pending-validation control: the entry must be readable
// by its field format (numbers, dates, texts of a limited length), then the
// window has its say, then the range is enforced.
#include <cstdio>

#include "foundation/error_reporter.h"
#include "foundation/format.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/control.h"
#include "ui/control_update.h"
#include "ui/entry_check.h"
#include "ui/info_ctl.h"
#include "ui/layer_namespace.h"
#include "ui/traductor.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

enum class Verdict { kAccepted, kRefused, kGone };

// The message of a refused entry: the describer's, else the dictionary's.
VString RefusalText(const InfoCtl& info, const EntryProblem& problem) {
    if (info.refusalMessage.Length() > 0) return info.refusalMessage;
    char limit[16];
    std::snprintf(limit, sizeof limit, "%i", problem.limit);
    return SubstituteText(Text(problem.textId), limit);
}

void GiveFocusTo(win::HWND control) {
    win::SetFocus(control);
    win::SendMessageA(control, win::EM_SETSEL, 0, -1);
}

void Refuse(const InfoCtl& info, const EntryProblem& problem) {
    const win::HWND control = info.ControlWindow();
    const VString message = RefusalText(info, problem);
    ShowErrorBox(info.window->SystemWindow(), message, IdentityText(0),
                 win::MB_OK | win::MB_ICONEXCLAMATION);
    if (win::IsWindow(control) != 0) GiveFocusTo(control);
}

bool InRange(InfoCtl& info) {
    if (info.minimum == info.maximum || info.ControlOf() == nullptr) return true;
    const double value = info.ControlOf()->GetValue();
    if (value >= info.minimum && value <= info.maximum) return true;
    win::MessageBeep(0);
    info.ControlOf()->SetValue(value < info.minimum ? info.minimum : info.maximum, false);
    return false;
}

Verdict Check(Window& window, win::HWND control) {
    Window::LifeGuard guard(&window);
    InfoCtl info(&window, control);
    info.Describe();
    if (!guard.Alive()) return Verdict::kGone;
    if (info.ControlOf()->Kind() == Control::kEdit && info.HasFormat()) {
        const EntryProblem problem = CheckEntry(info.format, info.ControlOf()->GetTitle());
        if (problem.textId != 0) {
            Refuse(info, problem);
            return guard.Alive() ? Verdict::kRefused : Verdict::kGone;
        }
    }
    const int answer = info.Notify(InfoCtl::kChanged);
    if (!guard.Alive()) return Verdict::kGone;
    if (answer == InfoCtl::kVetoed) {
        if (win::IsWindow(control) != 0) win::SetFocus(control);
        return Verdict::kRefused;
    }
    if (answer == InfoCtl::kHandled && window.PendingValidation() == control) {
        window.SetPendingValidation(nullptr);
    }
    return InRange(info) ? Verdict::kAccepted : Verdict::kRefused;
}

// Whether the focus stays with this window (one of its controls or itself):
// an entry is checked when the user moves on inside the window, not when
// the focus leaves for another program or a message box.
bool FocusStaysIn(win::HWND window) {
    const win::HWND focus = win::GetFocus();
    return focus != nullptr && (focus == window || win::IsChild(window, focus) != 0);
}

bool IsCancelButton(win::HWND hwnd) {
    return hwnd != nullptr && win::GetDlgCtrlID(hwnd) == kCommandCancel &&
           Control::IsButtonKind(Control::KindOf(hwnd));
}

// A field with a format shows its entry the way the format writes it.
void RewriteThroughFormat(Window& window, win::HWND control) {
    Control field(control, &window);
    if (field.Kind() != Control::kEdit) return;
    InfoCtl info(&window, field);
    info.Describe();
    if (!info.HasFormat() || (info.format.kind & kFieldInvalid) != 0) return;
    const VString text = field.GetTitle();
    const VString shown = FormattedEntry(info.format, text);
    if (shown != text) field.SetText(shown, false);
}

}  // namespace

bool Window::ValidatePending() {
    const win::HWND control = pendingValidation_;
    if (control == nullptr || validating_ != nullptr) return true;
    if (win::IsWindow(control) == 0) {
        pendingValidation_ = nullptr;
        return true;
    }
    if (win::IsWindowEnabled(control) == 0 || ControlUpdate::Active()) return true;
    LifeGuard guard(this);
    validating_ = control;
    const Verdict verdict = Check(*this, control);
    if (verdict == Verdict::kGone || !guard.Alive()) return false;
    validating_ = nullptr;
    return verdict == Verdict::kAccepted;
}

bool Window::OnControlFocusOut(win::HWND control) {
    LifeGuard guard(this);
    const bool handled = NotifyControl(control, InfoCtl::kFocusOut);
    if (!guard.Alive()) return true;
    if (!FocusStaysIn(hwnd_) || IsCancelButton(win::GetFocus())) return handled;
    if (ValidatePending() && guard.Alive() && win::IsWindow(control) != 0) {
        RewriteThroughFormat(*this, control);
    }
    return handled;
}

}  // namespace pw::ui
