// The call points of HandleMessage into the shared KeyTranslator and
// MouseTracker.
#include "ui/window_input.h"

#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/bocadillo.h"
#include "ui/event.h"
#include "ui/event_handler.h"
#include "ui/key_state.h"
#include "ui/key_translator.h"
#include "ui/layer_namespace.h"
#include "ui/mouse_input.h"
#include "ui/mouse_tracker.h"
#include "ui/window.h"

namespace pw::ui {

bool IsKeyMessage(win::UINT message) {
    switch (message) {
        case win::WM_KEYDOWN:
        case win::WM_KEYUP:
        case win::WM_CHAR:
        case win::WM_SYSKEYDOWN:
        case win::WM_SYSKEYUP:
        case win::WM_SYSCHAR:
            return true;
        default:
            return false;
    }
}

bool DeliverKeyMessage(Window& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    KeyEvent key;
    const KeyOutcome outcome = SharedKeyTranslator().Translate(
        message, wParam, lParam, KeyState(false), window.IsActiveChain(), key);
    // Messages the translator turns into no event go on to default processing.
    if (outcome == KeyOutcome::kNoEvent) return true;
    // A handler may delete the window inside a Send. The guard outlives it and tells whether
    // window may still be used; a dead window answers false, so no default processing is tried on
    // it.
    Window::LifeGuard guard(&window);
    if (outcome == KeyOutcome::kHelpFirst) {
        // The window gets a help event before the key itself. If that is handled, the key is
        // swallowed: neither the tip nor the window sees it.
        HelpEvent help(&window, 0);
        Send(help, &window);
        if (help.Handled() || !guard.Alive()) return false;
    }
    if (&window != ExistingTipWindow()) PassEventToTip(key);
    if (!guard.Alive()) return false;
    Send(key, &window);
    // Reads only the local event, so it holds even if the handler deleted the window.
    return !key.Handled();
}

bool DeliverMouseMessage(Window& window, win::UINT message, win::WPARAM wParam,
                         win::LPARAM lParam) {
    MouseEvent mouse;
    SharedMouseTracker().Classify(ReadMouseMessage(window.SystemWindow(), message, wParam, lParam),
                                  mouse);
    // Classify left no action to report, so nothing is sent and the default follows.
    if (mouse.action == kMouseNone) return true;
    mouse.window = &window;
    Window::LifeGuard guard(&window);
    if (&window != ExistingTipWindow()) PassEventToTip(mouse);
    if (!guard.Alive()) return false;
    Send(mouse, &window);
    return !mouse.Handled();
}

void NoteMouseMove(Window& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    Application* app = Application::Current();
    if (app == nullptr) return;
    const win::HWND hwnd = window.SystemWindow();
    const win::HWND previous = app->MouseWindow();
    // Only a change of window counts as leaving; further moves within the same window stop here.
    if (previous == hwnd) return;
    SendLeavingMove(previous, hwnd, message, wParam, lParam);
    app->SetMouseWindow(hwnd);
}

void CancelInputTracking() {
    SharedKeyTranslator().Interrupt();
    SharedMouseTracker().EndCarry();
}

void NoteApplicationActivation(bool active) {
    if (!active) CancelInputTracking();
}

void NoteNonClientPress(Window& window, win::LPARAM lParam) {
    // The macros keep the sign, so a press left of the primary monitor stays negative: a low word
    // of 0xFFFF becomes x = -1.
    SharedMouseTracker().RecordNonClientPress(
        win::POINT{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)}, window.SystemWindow());
}

}  // namespace pw::ui
