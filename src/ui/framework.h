// The framework-wide state that outlives any one application object: the
// registered window messages that bind system windows to framework objects,
// the recorded procedures of the standard control classes, the default
// colour record and the number separators from the system profile.
// FrameworkInit and FrameworkDone are reference counted: only the first
// init and the last done act. The first init makes the graphics library's
// standard pens and brushes when they do not exist yet; the last done
// releases them.
#pragma once

#include "platform/user/user_structs.h"
#include "ui/event.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

struct FrameworkMessages {
    win::UINT setPWindow = 0;  // "ZQM_SETPWINDOW": lParam becomes the bound object
    win::UINT getPWindow = 0;  // "ZQM_GETPWINDOW": answers the bound object
    win::UINT ctlType = 0;     // "ZQM_CTLTYPE": a control's kind
    win::UINT setFocus = 0;    // "ZQM_SETFOCUS": focus to the window in wParam
};

void FrameworkInit(win::HINSTANCE instance);
void FrameworkDone();
bool FrameworkReady();

// The registered messages (registered on first use when the framework has
// not been initialised).
const FrameworkMessages& RegisteredMessages();
// The system procedure of a standard control class, recorded at start-up.
win::WNDPROC StandardProcedure(const char* className);
// Panel background the button face, panel text the window text, flags 9,
// edit text black, edit background white.
ColourRecord DefaultColours();

}  // namespace pw::ui
