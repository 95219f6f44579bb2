/*
 * Installs the process-wide hooks on construction and puts the replaced ones back on destruction.
 * The error boxes ask TopWindowHandle for their owner at the time of use, so a top window created
 * later is still found.
 */
#include "ui/services.h"

#include "ui/application.h"
#include "ui/layer_namespace.h"
#include "ui/message_box_sink.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

win::HWND TopWindowHandle() {
    Application* app = Application::Current();
    Window* top = app != nullptr ? app->TopWindow() : nullptr;
    return top != nullptr ? top->SystemWindow() : nullptr;
}

}  // namespace

Services::Services(Application& application)
    : previousRegistry_(WindowRegistry::Install(&application)),
      previousSink_(InstallMessageBoxSink()),
      previousOwner_(SetDefaultOwnerSource(TopWindowHandle)) {}

Services::~Services() {
    if (lockInstalled_) PauseLock::Install(previousLock_);
    SetDefaultOwnerSource(previousOwner_);
    SetErrorSink(previousSink_);
    WindowRegistry::Install(previousRegistry_);
}

void Services::InstallPauseLock(PauseLock* lock) {
    PauseLock* replaced = PauseLock::Install(lock);
    // Only the first call saves what it replaced: after locks A and B, the destructor restores
    // what stood before A.
    if (!lockInstalled_) previousLock_ = replaced;
    lockInstalled_ = true;
}

void ReportInternal(const char* text) {
    ShowErrorBox(TopWindowHandle(), text, "Error", win::MB_OK | win::MB_ICONHAND);
}

}  // namespace pw::ui
