// ControlUpdate: the framework's updating counter. While one lives, the
// change notifications of controls are the framework's own doing (a text or
// value it sets, a window being cancelled) and mark nothing for validation.
#pragma once

#include "ui/layer_namespace.h"

namespace pw::ui {

class ControlUpdate {
  public:
    ControlUpdate();
    ~ControlUpdate();
    ControlUpdate(const ControlUpdate&) = delete;
    ControlUpdate& operator=(const ControlUpdate&) = delete;

    static bool Active();
};

}  // namespace pw::ui
