// Services: the process-wide services that the lower layers reach through
// their Install/Current seams, installed together when the application
// starts and removed together, in the opposite order, when it ends:
//
//   1. the window registry of the graphics library (the application);
//   2. the error boxes of Status reports: scripted message boxes (message_box_sink.h),
//      owned by the application's top window;
//   3. the pause lock of the animations, once the table window hands it in.
#pragma once

#include "foundation/error_reporter.h"
#include "graphics/animations.h"
#include "graphics/drawable_window.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class Application;

class Services {
  public:
    explicit Services(Application& application);
    ~Services();

    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The lock the animations take (null: none); removed with the services
    // at the latest.
    void InstallPauseLock(PauseLock* lock);

  private:
    WindowRegistry* previousRegistry_;
    ErrorSink previousSink_;
    OwnerSource previousOwner_;
    PauseLock* previousLock_ = nullptr;
    bool lockInstalled_ = false;
};

// Shows an internal consistency report ("Destroy !IsWindow", ...) in an
// error box with the caption "Error", owned by the application's top window.
void ReportInternal(const char* text);

}  // namespace pw::ui
