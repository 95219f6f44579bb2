/*
 * Works from the application's idle routine, which still runs while a modal box holds up the
 * test's own code.
 */
#include "box_driver.h"

#include "platform/user/user.h"

using namespace pw::ui;

void BoxDriver::WhileShown(std::function<void(MUBox&)> action) {
    app_.SetIdleRoutine([this, action, done = false, idles = 0]() mutable {
        auto* box = dynamic_cast<MUBox*>(app_.InnermostModal());
        if (box == nullptr) return;
        if (!done) {
            // Set before the action runs, so that an idle call nested inside the action cannot
            // start it again.
            done = true;
            action(*box);
        } else if (++idles > 2000) {
            box->Destroy(-1);
        }
    });
}

void BoxDriver::PressWhileShown(win::UINT key) {
    WhileShown([this, key](MUBox&) { screen_.TypeKey(key); });
}

void BoxDriver::CloseWhileShown() {
    WhileShown([](MUBox& box) {
        // Posted, not sent, so the idle routine returns before the box handles the close.
        win::PostMessageA(box.SystemWindow(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    });
}
