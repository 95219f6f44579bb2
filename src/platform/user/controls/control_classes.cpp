/*
 * Registers a window class for each standard control, tying its name to a window procedure, a
 * style and a cursor, and then installs the drop handler. RegisterControlClasses passes each class
 * through Register, and must run before a window of these classes is created, including the edit
 * field and pop-up that a combo box makes for itself.
 */
#include "platform/user/controls/control_classes.h"

#include "platform/gdi/icon.h"
#include "platform/user/controls/button.h"
#include "platform/user/controls/combobox.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/listbox.h"
#include "platform/user/controls/scrollbar.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/drop.h"
#include "platform/user/user.h"

namespace win {
namespace {

// Extra bytes left free for whoever subclasses a control (our own state is
// kept beside the window).
constexpr int kWindowExtra = 2 * static_cast<int>(sizeof(LONG_PTR));

void Register(const char* name, WNDPROC proc, UINT style, LPCSTR cursor) {
    WNDCLASSA existing{};
    // A name that is already known is left as it is, which makes repeated calls harmless.
    if (GetClassInfoA(nullptr, name, &existing)) return;
    WNDCLASSA wc{};
    // CS_GLOBALCLASS lets code in other modules create these controls without naming the
    // registering module.
    wc.style = style | CS_GLOBALCLASS | CS_PARENTDC;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = kWindowExtra;
    wc.hCursor = LoadCursorA(nullptr, cursor);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

}  // namespace

void RegisterControlClasses() {
    Register("Button", ButtonProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW);
    Register("Static", StaticProc, 0, IDC_ARROW);
    Register("Edit", EditProc, CS_DBLCLKS, IDC_IBEAM);
    Register("ListBox", ListBoxProc, CS_DBLCLKS, IDC_ARROW);
    Register("ComboBox", ComboBoxProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW);
    Register("ComboLBox", ComboListProc, CS_SAVEBITS, IDC_ARROW);
    Register("ScrollBar", ScrollBarProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW);
    InstallDropHandler();
}

}  // namespace win
