/*
 * Finds the default answer of a message box by listing the buttons of its type in order and
 * picking the one the style names.
 */
#include "platform/kernel/message_box_style.h"

namespace win {

namespace {

struct ButtonSet {
    int buttons[3];
    int count;
};

ButtonSet ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, IDCANCEL, 0}, 2};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, IDRETRY, IDIGNORE}, 3};
        case MB_YESNOCANCEL:
            return {{IDYES, IDNO, IDCANCEL}, 3};
        case MB_YESNO:
            return {{IDYES, IDNO, 0}, 2};
        case MB_RETRYCANCEL:
            return {{IDRETRY, IDCANCEL, 0}, 2};
        default:
            return {{IDOK, 0, 0}, 1};
    }
}

}  // namespace

int DefaultButtonOf(UINT type) {
    const ButtonSet set = ButtonsOf(type);
    // The default button sits in bits 8 to 11: MB_YESNO with MB_DEFBUTTON2 is 0x104, giving index
    // 1 and IDNO. With MB_DEFBUTTON3 the index 2 is past the two buttons, so IDYES is taken.
    const int index = static_cast<int>((type & MB_DEFMASK) >> 8);
    return index < set.count ? set.buttons[index] : set.buttons[0];
}

}  // namespace win
