/*
 * Makes itself a popup system window in its constructor and adds its own name to the IsA lookup.
 */
#include "ui/wcontrol.h"

#include "platform/user/user.h"
#include "ui/layer_namespace.h"
#include "ui/window_class.h"

namespace pw::ui {

WControl::WControl() {
    Create(kKindUtility, win::WS_POPUP);
    SetTitle("WControl");
}

bool WControl::IsA(const char* name, bool exact) const {
    return SameName(name, "WControl") || (!exact && Window::IsA(name, false));
}

}  // namespace pw::ui
