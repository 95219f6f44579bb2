// The error reporter's sink for a program with a screen. While an application runs,
// every error box is a scripted message box (MessageBoxText) owned by the given window,
// else by the application's top window, which gets the focus back afterwards; without
// an application the box is win::MessageBoxA. The application's services install it;
// tools keep the foundation's default (standard error) and tests capture the boxes.
#pragma once
#include "foundation/error_reporter.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

int ShowInMessageBox(const ErrorBox& box);

// Installs the sink and answers the one it replaces.
ErrorSink InstallMessageBoxSink();

}  // namespace pw::ui
