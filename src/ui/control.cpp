/*
 * Wraps a child control window and finds its handle, id and kind only when they are asked for. A
 * wrapper built from a parent and an id looks its window up in Handle() and adopts it; one built
 * from a window reads its id in Id(). KindOf classifies a control by asking it first, then by its
 * procedure, its class and style, and last through an event to its framework object. The placement
 * methods start with Check, so a control that cannot be found gives a report and no system call.
 */
#include "ui/control.h"

#include <cstdio>

#include "platform/user/controls/control_constants.h"
#include "platform/user/text_compare.h"
#include "platform/user/user.h"
#include "ui/framework.h"
#include "ui/framework_button.h"
#include "ui/info_ctl.h"
#include "ui/layer_namespace.h"
#include "ui/services.h"

namespace pw::ui {

namespace {

// The button type is one number in the low style bits, not a set of flags, so it is masked and
// compared whole. Types without a case, such as the group box, come out as kOther.
int ButtonKind(win::DWORD style) {
    switch (style & win::BS_TYPEMASK) {
        case win::BS_PUSHBUTTON:
        case win::BS_DEFPUSHBUTTON:
            return Control::kPushButton;
        case win::BS_CHECKBOX:
        case win::BS_AUTOCHECKBOX:
        case win::BS_3STATE:
        case win::BS_AUTO3STATE:
            return Control::kCheckBox;
        case win::BS_RADIOBUTTON:
        case win::BS_AUTORADIOBUTTON:
            return Control::kRadioButton;
        case win::BS_OWNERDRAW:
            return Control::kOwnerDrawButton;
        default:
            return Control::kOther;
    }
}

int StaticKind(win::DWORD style) {
    const win::DWORD type = style & win::SS_TYPEMASK;
    if (type == win::SS_ICON) return Control::kIcon;
    // Relies on the system numbering the rectangle and frame styles in one run, SS_BLACKRECT (4)
    // to SS_WHITEFRAME (9). The <= test below likewise covers left, centred and right text, 0 to
    // 2.
    if (type >= win::SS_BLACKRECT && type <= win::SS_WHITEFRAME) return Control::kFrame;
    if (type <= win::SS_RIGHT || type == win::SS_SIMPLE || type == win::SS_LEFTNOWORDWRAP) {
        return Control::kLabel;
    }
    return Control::kOther;
}

bool ClassIs(const char* className, const char* name) {
    return win::EqualNoCase(className, name);
}

}  // namespace

Control::Control(Window* parent, int id) : Window(nullptr, parent, false), id_(id) {}

Control::Control(win::HWND control, Window* parent) : Window(control, parent, false) {}

bool Control::IsA(const char* name, bool exact) const {
    return SameName(name, "Control") || (!exact && Window::IsA(name, false));
}

win::HWND Control::Handle() {
    // While no window is held, each call looks again, so a wrapper may be made before its control
    // exists.
    if (SystemWindow() == nullptr && Parent() != nullptr && Parent()->SystemWindow() != nullptr) {
        AdoptSystemWindow(win::GetDlgItem(Parent()->SystemWindow(), id_));
        if (SystemWindow() != nullptr) kind_ = KindOf(SystemWindow());
    }
    return SystemWindow();
}

int Control::Id() {
    // 0 stands for "not read yet", so a control whose id really is 0 is asked again on each call.
    if (id_ == 0 && Handle() != nullptr) id_ = win::GetDlgCtrlID(Handle());
    return id_;
}

int Control::Kind() {
    // The kOther of a missing control is kept as well, until a Handle() call finds the window and
    // classifies it anew.
    if (kind_ < 0) kind_ = KindOf(Handle());
    return kind_;
}

bool Control::IsButtonKind(int kind) {
    return kind == kPushButton || kind == kCheckBox || kind == kRadioButton ||
           kind == kFrameworkButton;
}

int Control::KindOf(win::HWND control) {
    if (control == nullptr || win::IsWindow(control) == 0) return kOther;
    const win::LRESULT answer = win::SendMessageA(control, RegisteredMessages().ctlType, 0, 0);
    // Window procedures normally return 0 for a message they do not know. An answer of 1 is not
    // taken either, and such a control is classified by the tests below.
    if (answer > 1) return static_cast<int>(answer);
    // Has to come before the class tests: CreateButton makes framework buttons with the system
    // class "Button", so ButtonKind would claim them.
    if (IsFrameworkButton(control)) return kFrameworkButton;
    char className[32] = {};
    win::GetClassNameA(control, className, sizeof className);
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(control, win::GWL_STYLE));
    if (ClassIs(className, "Button")) return ButtonKind(style & ~win::BS_LEFTTEXT);
    if (ClassIs(className, "Edit")) return kEdit;
    if (ClassIs(className, "ListBox")) return kListBox;
    if (ClassIs(className, "ComboBox")) return kComboBox;
    if (ClassIs(className, "ScrollBar")) return kScrollBar;
    if (ClassIs(className, "Static")) return StaticKind(style);
    if (Window* object = GetPWindow(control)) {
        CtlKindEvent kind;
        Send(kind, object);
        return kind.kind;
    }
    return kOther;
}

bool Control::Check(const char* operation) {
    if (Handle() != nullptr) return true;
    char text[64];
    std::snprintf(text, sizeof text, "Control::%s !hWnd", operation);
    ReportInternal(text);
    return false;
}

Window* Control::DrawnObject() {
    return GetPWindow(Handle());
}

// out is overwritten even when the answer is false; only a missing parent leaves it untouched.
bool Control::FormatOf(FieldFormat& out) {
    if (Parent() == nullptr) return false;
    InfoCtl info(Parent(), *this);
    info.Describe();
    out = info.format;
    return info.HasFormat() && (out.kind & kFieldInvalid) == 0;
}

void Control::NotifyParent(win::WORD code) {
    const win::HWND parent = win::GetParent(Handle());
    if (parent == nullptr) return;
    // The id goes in the low word and the code in the high word: id 5 with code 0x0300 is sent as
    // 0x03000005. The parent's handler has run by the time this returns.
    win::SendMessageA(parent, win::WM_COMMAND, win::MAKEWPARAM(static_cast<win::WORD>(Id()), code),
                      reinterpret_cast<win::LPARAM>(Handle()));
}

void Control::MoveTo(const Rect& rect) {
    if (!Check("Move")) return;
    win::SetWindowPos(Handle(), nullptr, rect.x, rect.y, rect.width, rect.height,
                      win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void Control::Move(int x, int y) {
    if (!Check("Move")) return;
    win::SetWindowPos(Handle(), nullptr, x, y, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void Control::Show(int command) {
    if (!Check("Show")) return;
    const win::HWND control = Handle();
    if (command == win::SW_HIDE && win::GetFocus() == control && Parent() != nullptr) {
        Parent()->SetFocusChild(nullptr);
    }
    win::ShowWindow(control, command);
}

}  // namespace pw::ui
