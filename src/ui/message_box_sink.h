// The error reporter's sink for a program with a screen: every error box is
// shown with win::MessageBoxA. The program installs it at start-up; tools
// keep the foundation's default (standard error) and tests capture the boxes.
#pragma once
#include "foundation/error_reporter.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// Installs the sink and answers the one it replaces.
ErrorSink InstallMessageBoxSink();

}  // namespace pw::ui
