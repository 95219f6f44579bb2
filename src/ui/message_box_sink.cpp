/*
 * Shows error boxes as scripted boxes, or as platform boxes when there is no application or it is
 * shutting down.
 */
#include "ui/message_box_sink.h"

#include "platform/user/message_box.h"
#include "ui/application.h"
#include "ui/mubox.h"
#include "ui/shown_box_observer.h"
#include "ui/window.h"

namespace pw::ui {

int ShowInMessageBox(const ErrorBox& box) {
    Application* app = Application::Current();
    if (app == nullptr || app->ShuttingDown())
        return ShowPlatformBox(box.owner, box.text, box.caption, box.type);
    Window* owner = Window::GetPWindow(box.owner);
    // Only a null handle falls back to the top window; a handle GetPWindow finds no window for
    // gives a box without owner.
    if (owner == nullptr && box.owner == nullptr) owner = app->TopWindow();
    if (owner == nullptr) return MessageBoxText(nullptr, box.text, box.caption, box.type);
    // The owner may be destroyed while the box is open.
    Window::LifeGuard guard(owner);
    const int answer = MessageBoxText(owner, box.text, box.caption, box.type);
    if (guard.Alive()) owner->TakeFocus(false);
    return answer;
}

ErrorSink InstallMessageBoxSink() {
    return SetErrorSink(ShowInMessageBox);
}

}  // namespace pw::ui
