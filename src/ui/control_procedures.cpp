/*
 * Lets the parent Window see the keys and mouse actions of standard controls before the controls
 * do. The edit and general procedures end in ControlMessage, which offers a message to the parent
 * and, unless it is consumed, calls the control's system procedure. Edit fields add their own
 * painting of number fields without the focus. AttachControls gives the procedures to the children
 * of an existing window. The system procedure is not stored per control but found again from the
 * class name for each message.
 */
#include "ui/control_procedures.h"

#include <string>

#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/fills.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/framework.h"
#include "ui/framework_button.h"
#include "ui/info_ctl.h"
#include "ui/key_state.h"
#include "ui/key_translator.h"
#include "ui/layer_namespace.h"
#include "ui/mouse_input.h"
#include "ui/mouse_tracker.h"
#include "ui/window.h"
#include "ui/window_input.h"

namespace pw::ui {

namespace {

// Fields at most this high leave Tab and Enter to the dialog.
constexpr int kShortFieldHeight = 37;
// The framework paints number fields inset by this much.
constexpr int kFieldTextInset = 6;

bool IsControlMouseMessage(win::UINT message) {
    switch (message) {
        case win::WM_MOUSEMOVE:
        case win::WM_LBUTTONDOWN:
        case win::WM_LBUTTONUP:
        case win::WM_LBUTTONDBLCLK:
        case win::WM_RBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

bool IsModifierPress(win::UINT message, win::WPARAM key) {
    // Alt arrives as WM_SYSKEYDOWN when pressed alone, so both messages have to be tested.
    if (message != win::WM_KEYDOWN && message != win::WM_SYSKEYDOWN) return false;
    return key == win::VK_SHIFT || key == win::VK_CONTROL || key == win::VK_MENU;
}

win::DWORD StyleOf(win::HWND hwnd) {
    return static_cast<win::DWORD>(win::GetWindowLongA(hwnd, win::GWL_STYLE));
}

// True when the window consumed the key message.
bool KeyConsumed(Window& parent, win::HWND control, win::UINT message, win::WPARAM wParam,
                 win::LPARAM lParam) {
    KeyEvent key;
    const KeyOutcome outcome = SharedKeyTranslator().Translate(
        message, wParam, lParam, KeyState(false), parent.IsActiveChain(), key);
    if (outcome == KeyOutcome::kNoEvent) return false;
    // A handler may destroy the parent while an event is being sent. The guard is asked after each
    // Send, and a parent that is gone counts as having consumed the key, so nothing below touches
    // it.
    Window::LifeGuard guard(&parent);
    if (IsModifierPress(message, wParam)) {
        // The window gets a copy, so changes its handler makes to the event do not reach the
        // control's notification below.
        KeyEvent forWindow = key;
        Send(forWindow, &parent);
        if (forWindow.Handled() || !guard.Alive()) return true;
    }
    if (outcome == KeyOutcome::kHelpFirst) {
        HelpEvent help(&parent, 0);
        Send(help, &parent);
        if (help.Handled() || !guard.Alive()) return true;
    }
    InfoCtl info(&parent, control);
    return info.Notify(InfoCtl::kKeyMessage, &key) == InfoCtl::kVetoed;
}

bool MouseConsumed(Window& parent, win::HWND control, win::UINT message, win::WPARAM wParam,
                   win::LPARAM lParam) {
    MouseEvent mouse;
    SharedMouseTracker().Classify(ReadMouseMessage(control, message, wParam, lParam), mouse);
    if (mouse.action == kMouseNone) return false;
    mouse.window = &parent;
    InfoCtl info(&parent, control);
    const bool vetoed = info.Notify(InfoCtl::kMouseMessage, &mouse) == InfoCtl::kVetoed;
    // A vetoed release still reaches the control. System controls such as buttons capture the
    // mouse on the press and let it go on the release, so without it they could stay pressed.
    return vetoed && message != win::WM_LBUTTONUP;
}

bool IsMultiline(win::HWND edit) {
    return (StyleOf(edit) & win::ES_MULTILINE) != 0;
}

// A single-line number field without the focus shows its text right-aligned.
bool PaintsFormattedField(win::HWND edit, Window* parent) {
    // A field with the focus is left to the system's painting, which shows the text as it is
    // edited, with its selection.
    if (parent == nullptr || IsMultiline(edit) || win::GetFocus() == edit) return false;
    InfoCtl info(parent, edit);
    info.Describe();
    return (info.format.kind & kFieldNumber) != 0 && (info.format.kind & kFieldInvalid) == 0;
}

void PaintFormattedField(win::HWND edit) {
    win::PAINTSTRUCT ps;
    const win::HDC hdc = win::BeginPaint(edit, &ps);
    if (hdc == nullptr) return;
    {
        // The inner block ends the DC object before EndPaint, after which hdc may no longer be
        // used.
        DC dc(hdc, edit);
        const auto font =
            reinterpret_cast<win::HFONT>(win::SendMessageA(edit, win::WM_GETFONT, 0, 0));
        const win::HGDIOBJ oldFont = font != nullptr ? win::SelectObject(hdc, font) : nullptr;
        // Asks the parent for colours as a system edit field does: the handler may set the text
        // colour in hdc and returns the background brush. The brush is not owned here and must not
        // be deleted.
        auto brush = reinterpret_cast<win::HBRUSH>(win::SendMessageA(
            win::GetParent(edit), win::WM_CTLCOLOREDIT, reinterpret_cast<win::WPARAM>(hdc),
            reinterpret_cast<win::LPARAM>(edit)));
        if (brush == nullptr) {
            brush = win::GetSysColorBrush(win::COLOR_WINDOW);
            win::SetTextColor(hdc, win::GetSysColor(win::COLOR_WINDOWTEXT));
        }
        // Comes after the colour request so that grey replaces whatever text colour the parent
        // chose.
        if (win::IsWindowEnabled(edit) == 0)
            win::SetTextColor(hdc, win::GetSysColor(win::COLOR_GRAYTEXT));
        FillBrush(dc, brush);
        // Holds 255 characters and the final zero; longer text is painted cut off.
        char text[256] = {};
        win::GetWindowTextA(edit, text, sizeof text);
        win::RECT client{0, 0, 0, 0};
        win::GetClientRect(edit, &client);
        // A 100 x 24 client area leaves 88 x 12 at (6, 6). DT_NOCLIP below lets a taller font run
        // over that area instead of being cut.
        Rect area = MakeRect(client.left + kFieldTextInset, client.top + kFieldTextInset,
                             client.right - client.left - 2 * kFieldTextInset,
                             client.bottom - client.top - 2 * kFieldTextInset);
        win::SetBkMode(hdc, win::TRANSPARENT);
        DrawText(dc, text, area,
                 win::DT_RIGHT | win::DT_VCENTER | win::DT_SINGLELINE | win::DT_NOCLIP);
        if (oldFont != nullptr) win::SelectObject(hdc, oldFont);
    }
    win::EndPaint(edit, &ps);
}

bool IsShortField(win::HWND edit) {
    // Measures the whole window with its borders, not the client area; a height of exactly 37
    // still counts as short.
    win::RECT r{0, 0, 0, 0};
    win::GetWindowRect(edit, &r);
    return r.bottom - r.top <= kShortFieldHeight;
}

bool HasFrameworkProcedure(win::HWND control) {
    const auto proc =
        reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(control, win::GWLP_WNDPROC));
    return proc == &FrameworkEditProc || proc == &FrameworkControlProc ||
           proc == &FrameworkButtonProc;
}

}  // namespace

// The procedure cannot be read from the control itself, where it is the framework's own and
// calling it would recurse without end. Recorded procedures come first, then the system's class
// data; null means neither knows the class.
win::WNDPROC SystemProcedureOf(win::HWND control) {
    char className[32] = {};
    if (win::GetClassNameA(control, className, sizeof className) <= 0) return nullptr;
    if (win::WNDPROC recorded = StandardProcedure(className)) return recorded;
    win::WNDCLASSA info{};
    if (win::GetClassInfoA(nullptr, className, &info) == 0) return nullptr;
    return info.lpfnWndProc;
}

win::LRESULT ControlMessage(win::HWND control, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam) {
    // Looked up before the parent sees the message, because a handler may destroy the control and
    // its class name could not be read afterwards.
    const win::WNDPROC system = SystemProcedureOf(control);
    if (Window* parent = Window::GetPWindow(win::GetParent(control))) {
        if (IsKeyMessage(message) && KeyConsumed(*parent, control, message, wParam, lParam)) {
            return 0;
        }
        if (IsControlMouseMessage(message) &&
            MouseConsumed(*parent, control, message, wParam, lParam)) {
            return 0;
        }
        // A handler may have destroyed the control without consuming the message, which then has
        // no window left to go to.
        if (win::IsWindow(control) == 0) return 0;
    }
    if (system == nullptr) return win::DefWindowProcA(control, message, wParam, lParam);
    // Goes through CallWindowProcA because a procedure value obtained from the system can be a
    // conversion handle, not an address that can be called directly.
    return win::CallWindowProcA(system, control, message, wParam, lParam);
}

win::LRESULT FrameworkEditProc(win::HWND control, win::UINT message, win::WPARAM wParam,
                               win::LPARAM lParam) {
    switch (message) {
        case win::WM_SETFOCUS:
        case win::WM_KILLFOCUS:
        case win::WM_ENABLE: {
            const win::LRESULT result = ControlMessage(control, message, wParam, lParam);
            // The field switches between its own painting and the right-aligned one, or to grey,
            // so all of it is redrawn once the system procedure has dealt with the change. That
            // call may also have destroyed the window.
            if (win::IsWindow(control) != 0) win::InvalidateRect(control, nullptr, win::TRUE);
            return result;
        }
        case win::WM_PAINT:
            if (PaintsFormattedField(control, Window::GetPWindow(win::GetParent(control)))) {
                PaintFormattedField(control);
                return 0;
            }
            break;
        case win::WM_GETDLGCODE: {
            win::LRESULT code = ControlMessage(control, message, wParam, lParam);
            // A multi-line edit asks for all keys. With both bits cleared, the dialog keeps Tab
            // for moving on and Enter for its default button.
            if (IsShortField(control)) code &= ~(win::DLGC_WANTTAB | win::DLGC_WANTALLKEYS);
            return code;
        }
        default:
            break;
    }
    return ControlMessage(control, message, wParam, lParam);
}

win::LRESULT FrameworkControlProc(win::HWND control, win::UINT message, win::WPARAM wParam,
                                  win::LPARAM lParam) {
    return ControlMessage(control, message, wParam, lParam);
}

void AttachControl(win::HWND control) {
    // Controls that already run a framework procedure are skipped, so attaching twice, or after
    // one of the creators, changes nothing.
    if (control == nullptr || HasFrameworkProcedure(control)) return;
    char className[32] = {};
    win::GetClassNameA(control, className, sizeof className);
    win::WNDPROC proc = nullptr;
    // Compared with case, unlike in Control::KindOf. A class not named below leaves proc null, and
    // the control keeps its procedure.
    const std::string name(className);
    if (name == "Edit") {
        proc = &FrameworkEditProc;
    } else if (name == "Button" && IsMarkedForFrameworkDrawing(control)) {
        proc = &FrameworkButtonProc;
    } else if (name == "Button" || name == "Static" || name == "ListBox" || name == "ComboBox" ||
               name == "ScrollBar") {
        proc = &FrameworkControlProc;
    }
    if (proc != nullptr) {
        win::SetWindowLongPtrA(control, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(proc));
    }
}

void AttachControls(Window& window) {
    if (window.SystemWindow() == nullptr) return;
    // Visits direct children only; windows nested deeper, such as the edit field inside a combo
    // box, keep their own procedure.
    for (win::HWND child = win::GetWindow(window.SystemWindow(), win::GW_CHILD); child != nullptr;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        AttachControl(child);
    }
}

}  // namespace pw::ui
