// The message-box functions: a scripted box for a text, for dictionary texts, or for a
// request.
#include "platform/user/message_box.h"
#include "foundation/format.h"
#include "ui/application.h"
#include "ui/message_script.h"
#include "ui/mubox.h"
#include "ui/shown_box_observer.h"
#include "ui/traductor.h"

namespace pw::ui {

namespace {

// A null owner or a handler that is not a window gives null, and the platform box then has no
// owner.
win::HWND SystemWindowOf(EventHandler* owner) {
    const auto* window = dynamic_cast<Window*>(owner);
    return window != nullptr ? window->SystemWindow() : nullptr;
}

VString TextOrNumber(int id) {
    // An empty text falls back to its number, so the box still tells which text was meant: id 250
    // gives "#1,250".
    const char* text = Text(id);
    return *text ? VString(text) : Format("#1,%d", id);
}

}  // namespace

int MessageBoxText(EventHandler* owner, const char* text, const char* title, unsigned flags,
                   int helpContext) {
    // A scripted box needs an application. Without one the platform's box is shown and helpContext
    // is not used.
    if (Application::Current() == nullptr) {
        return ShowPlatformBox(SystemWindowOf(owner), text, title, flags);
    }
    const VString script = BuildMessageScript(text, title, flags);
    auto* box = new MUBox(script, owner, (flags & kMessageTopMost) != 0);
    box->SetHelpContext(helpContext);
    return box->Run();
}

int MessageBoxIds(EventHandler* owner, int textId, int titleId, unsigned flags, int helpContext) {
    // The temporary texts live until the whole call ends, so their characters stay valid while the
    // box runs.
    return MessageBoxText(owner, TextOrNumber(textId), TextOrNumber(titleId), flags, helpContext);
}

int ShowRequest(DialogRequestEvent& request, bool foreground, bool fillValues) {
    auto* box = new MUBox(request, false);
    if (foreground) box->AddBoxFlags(MUBox::kForeground);
    if (fillValues) box->AddBoxFlags(MUBox::kFillValues);
    const int result = box->Run();
    // The request leaves with the result code and no pointer to the finished box.
    request.result.box = nullptr;
    request.result.code = result;
    request.SetHandled();
    return result;
}

}  // namespace pw::ui
