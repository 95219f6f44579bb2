#include "ui/services.h"

#include "platform/user/message_box.h"
#include "ui/application.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

win::HWND TopWindowHandle() {
    Application* app = Application::Current();
    Window* top = app != nullptr ? app->TopWindow() : nullptr;
    return top != nullptr ? top->SystemWindow() : nullptr;
}

// The framework's box until the scripted message boxes exist: the platform's
// box, owned by the given window or else the top window, which takes the
// focus back afterwards.
int ShowFrameworkBox(const ErrorBox& box) {
    const win::HWND owner = box.owner != nullptr ? box.owner : TopWindowHandle();
    if (Window* window = Window::GetPWindow(owner)) {
        return window->MessageBox(box.text, box.caption, box.type);
    }
    return win::MessageBoxA(owner, box.text, box.caption, box.type);
}

}  // namespace

Services::Services(Application& application)
    : previousRegistry_(WindowRegistry::Install(&application)),
      previousSink_(SetErrorSink(ShowFrameworkBox)),
      previousOwner_(SetDefaultOwnerSource(TopWindowHandle)) {}

Services::~Services() {
    if (lockInstalled_) PauseLock::Install(previousLock_);
    SetDefaultOwnerSource(previousOwner_);
    SetErrorSink(previousSink_);
    WindowRegistry::Install(previousRegistry_);
}

void Services::InstallPauseLock(PauseLock* lock) {
    PauseLock* replaced = PauseLock::Install(lock);
    if (!lockInstalled_) previousLock_ = replaced;
    lockInstalled_ = true;
}

void ReportInternal(const char* text) {
    ShowErrorBox(TopWindowHandle(), text, "Error", win::MB_OK | win::MB_ICONHAND);
}

}  // namespace pw::ui
