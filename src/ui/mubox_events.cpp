// MUBox events: commands that close the box, help, and the notices of its controls.
#include <string>

#include "platform/shell/win_help.h"
#include "platform/user/input.h"
#include "ui/message_script.h"
#include "ui/mubox.h"

namespace pw::ui {

namespace {

std::string& HelpFile() {
    static std::string file;
    return file;
}

}  // namespace

void MUBox::SetHelpFile(const char* path) {
    HelpFile() = path != nullptr ? path : "";
}

void MUBox::OnCreated(Event& event) {
    if ((boxFlags_ & kForeground) != 0) win::SetForegroundWindow(SystemWindow());
    Window::OnCreated(event);
}

// Every command closes the box with its id, after the listener agreed, except a check
// box's own click; Enter, Escape and the close box go to the box's Yes and No buttons
// when it has them.
void MUBox::OnCommand(CommandEvent& event) {
    if (!layout_) {
        Window::OnCommand(event);
        return;
    }
    const BoxCommand command = ResolveBoxCommand(event.id, *layout_);
    if (!command.closes) return;
    event.SetHandled();
    LifeGuard guard(this);
    if (!Notify(command.id, 0, 0)) return;
    if (guard.Alive()) CloseWith(command.id);
}

// With a help context and a help file, help opens there; otherwise the listener is told,
// and unless it refuses, the box closes with the help id.
void MUBox::OnHelp(HelpEvent& event) {
    event.SetHandled();
    if (helpContext_ != 0 && !HelpFile().empty()) {
        win::WinHelpA(SystemWindow(), HelpFile().c_str(), win::HELP_CONTEXT,
                      static_cast<win::ULONG_PTR>(helpContext_));
        return;
    }
    LifeGuard guard(this);
    if (Notify(kBoxHelp, 0, 0) && guard.Alive()) CloseWith(kBoxHelp);
}

}  // namespace pw::ui
