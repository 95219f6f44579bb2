// WControl: the framework's hidden utility window. It owns clipboard
// operations and is a stable target for posted events that belong to no
// particular window. It is not in the application's window list.
#pragma once

#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

class WControl : public Window {
  public:
    WControl();
    bool IsA(const char* name, bool exact = false) const override;
};

}  // namespace pw::ui
