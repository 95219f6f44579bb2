/*
 * Window procedure for buttons that the framework draws itself while the system's button code goes
 * on handling the input. The first window word holds the check state, the pushed bit and the
 * drawing mark; the second remembers the focus window from mouse press to release. Check and state
 * messages update the first word and are then passed to the system procedure, so both copies move
 * on. Messages not answered here go to ControlMessage.
 */
#include "ui/framework_button.h"

#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/busy_cursor.h"
#include "ui/button_painter.h"
#include "ui/control_procedures.h"
#include "ui/event.h"
#include "ui/event_handler.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

// The second slot of the window words: the focus window before the press.
constexpr int kFocusBeforePress = static_cast<int>(sizeof(win::LONG_PTR));
constexpr int kPointingHandCursor = 0;  // the application's cursor 100

win::LONG_PTR Word(win::HWND button) {
    return win::GetWindowLongPtrA(button, 0);
}

// Bits outside the mask keep their value, so check state, pushed bit and drawing mark can change
// independently.
void SetWordBits(win::HWND button, win::LONG_PTR bits, win::LONG_PTR mask) {
    win::SetWindowLongPtrA(button, 0, (Word(button) & ~mask) | (bits & mask));
}

win::LRESULT CallSystem(win::HWND button, win::UINT message, win::WPARAM wParam,
                        win::LPARAM lParam) {
    const win::WNDPROC system = SystemProcedureOf(button);
    return system != nullptr ? win::CallWindowProcA(system, button, message, wParam, lParam)
                             : win::DefWindowProcA(button, message, wParam, lParam);
}

// Invalidating alone leaves the drawing to the next WM_PAINT; now forces it before the call
// returns.
void Repaint(win::HWND button, bool now) {
    win::InvalidateRect(button, nullptr, win::FALSE);
    if (now) win::UpdateWindow(button);
}

win::LRESULT SetCheck(win::HWND button, win::WPARAM wParam, win::LPARAM lParam) {
    // Values above 2 count as checked: 5 is stored as 1, though the system procedure still
    // receives the 5.
    const win::LONG_PTR state = wParam > 2 ? 1 : static_cast<win::LONG_PTR>(wParam);
    if ((Word(button) & kButtonCheckBits) != state) {
        SetWordBits(button, state, kButtonCheckBits);
        Repaint(button, false);
    }
    // The system keeps its own copy: automatic check boxes toggle from it.
    CallSystem(button, win::BM_SETCHECK, wParam, lParam);
    return 0;
}

win::LRESULT SetState(win::HWND button, win::WPARAM wParam, win::LPARAM lParam) {
    // A button without the focus is never stored as pushed, even if the message asks for it.
    const bool pushed = wParam != 0 && win::GetFocus() == button;
    if (ButtonPushed(button) != pushed) {
        SetWordBits(button, pushed ? kButtonPushed : 0, kButtonPushed);
        Repaint(button, false);
    }
    CallSystem(button, win::BM_SETSTATE, wParam, lParam);
    return 0;
}

// Combines the stored bits with the live focus: checked (1), pushed (4) and focused (8) answer 13.
win::LRESULT StateBits(win::HWND button) {
    return static_cast<win::LRESULT>((Word(button) & kButtonCheckBits) |
                                     (ButtonPushed(button) ? win::BST_PUSHED : 0) |
                                     (win::GetFocus() == button ? win::BST_FOCUS : 0));
}

bool SetsCursor(win::LPARAM lParam) {
    Application* app = Application::Current();
    // The low word of lParam is the hit-test code; outside the client area the normal handling
    // chooses the cursor.
    if (win::LOWORD(lParam) != win::HTCLIENT || app == nullptr) return false;
    // The wait cursor takes precedence over the hand.
    if (BusyCursor::Waiting()) {
        BusyCursor::ShowWaitCursor();
        return true;
    }
    const win::HCURSOR hand = app->Cursor(kPointingHandCursor);
    if (hand == nullptr) return false;
    win::SetCursor(hand);
    return true;
}

void TellPointerRests(win::HWND button, win::WPARAM buttons) {
    // A move with a mouse button held is a press or drag, not a resting pointer, so the parent
    // hears nothing.
    if ((buttons & (win::MK_LBUTTON | win::MK_RBUTTON | win::MK_MBUTTON)) != 0) return;
    Window* parent = Window::GetPWindow(win::GetParent(button));
    if (parent == nullptr) return;
    MenuSelectEvent select(win::GetDlgCtrlID(button), button);
    Send(select, parent);
}

// After a click the focus goes back to where it was before the press: the
// window itself, or the control that had it.
void GiveFocusBack(win::HWND button) {
    const auto before =
        reinterpret_cast<win::HWND>(win::GetWindowLongPtrA(button, kFocusBeforePress));
    // Cleared once read, so a later release without a press of its own cannot reuse an old handle.
    win::SetWindowLongPtrA(button, kFocusBeforePress, 0);
    const win::HWND parentWindow = win::GetParent(button);
    Window* parent = Window::GetPWindow(parentWindow);
    // Outside the active chain the focus is left alone; setting it would pull it from the window
    // now in use.
    if (parent == nullptr || !parent->IsActiveChain()) return;
    if (parent->HasFlags(Window::kFocusToParent) || before == parentWindow) {
        parent->SetFocusChild(nullptr);
        return;
    }
    win::HWND target = before;
    // The remembered window may have been destroyed during the click or belong to another parent;
    // the parent's own focus child then takes its place. If an edit field beside the button had
    // the focus, it passes this test and gets it back.
    if (target == nullptr || win::IsWindow(target) == 0 ||
        win::IsChild(parentWindow, target) == 0) {
        target = parent->FocusChild();
    }
    if (target != nullptr && target != button && win::IsWindow(target) != 0) win::SetFocus(target);
}

}  // namespace

// Compares the current window procedure, so a button subclassed again afterwards no longer counts.
bool IsFrameworkButton(win::HWND button) {
    return button != nullptr && reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(
                                    button, win::GWLP_WNDPROC)) == &FrameworkButtonProc;
}

void MarkForFrameworkDrawing(win::HWND button) {
    SetWordBits(button, kButtonFrameworkDrawn, kButtonFrameworkDrawn);
}

bool IsMarkedForFrameworkDrawing(win::HWND button) {
    return (Word(button) & kButtonFrameworkDrawn) != 0;
}

int ButtonCheckState(win::HWND button) {
    return static_cast<int>(Word(button) & kButtonCheckBits);
}

bool ButtonPushed(win::HWND button) {
    return (Word(button) & kButtonPushed) != 0;
}

win::LRESULT FrameworkButtonProc(win::HWND button, win::UINT message, win::WPARAM wParam,
                                 win::LPARAM lParam) {
    switch (message) {
        case win::WM_PAINT:
            // The painter has to validate the update region, since this case returns without
            // default handling; otherwise WM_PAINT would keep coming.
            PaintFrameworkButton(button);
            return 0;
        case win::WM_ERASEBKGND:
            // Claims the background as erased, so the system does not fill it before the paint and
            // cause flicker.
            return 1;
        case win::WM_SETCURSOR:
            if (SetsCursor(lParam)) return win::TRUE;
            break;
        case win::WM_SETFOCUS:
        case win::WM_KILLFOCUS: {
            const win::LRESULT result = ControlMessage(button, message, wParam, lParam);
            // Handlers run by ControlMessage may destroy the button, so its words and handle are
            // used only after this test.
            if (win::IsWindow(button) == 0) return result;
            // Losing the focus releases the button, in line with the focus condition in SetState.
            if (message == win::WM_KILLFOCUS) SetWordBits(button, 0, kButtonPushed);
            Repaint(button, false);
            return result;
        }
        case win::WM_ENABLE:
        case win::BM_SETSTYLE: {
            const win::LRESULT result = ControlMessage(button, message, wParam, lParam);
            if (win::IsWindow(button) != 0) Repaint(button, true);
            return result;
        }
        case win::BM_SETCHECK:
            return SetCheck(button, wParam, lParam);
        case win::BM_GETCHECK:
            return ButtonCheckState(button);
        case win::BM_SETSTATE:
            return SetState(button, wParam, lParam);
        case win::BM_GETSTATE:
            return StateBits(button);
        case win::WM_MOUSEMOVE:
            TellPointerRests(button, wParam);
            // The parent's handler may have destroyed the button in response to the event.
            if (win::IsWindow(button) == 0) return 0;
            break;
        case win::WM_LBUTTONDOWN:
        case win::WM_LBUTTONDBLCLK:
            // Must come before ControlMessage, because the system's press handling moves the focus
            // to the button. A double click replaces the second press message and so needs the
            // same step.
            win::SetWindowLongPtrA(button, kFocusBeforePress,
                                   reinterpret_cast<win::LONG_PTR>(win::GetFocus()));
            break;
        case win::WM_LBUTTONUP: {
            // The release is handled first, as it produces the click; the focus goes back only
            // after the click's handlers have run.
            const win::LRESULT result = ControlMessage(button, message, wParam, lParam);
            if (win::IsWindow(button) != 0) GiveFocusBack(button);
            return result;
        }
        default:
            break;
    }
    return ControlMessage(button, message, wParam, lParam);
}

}  // namespace pw::ui
