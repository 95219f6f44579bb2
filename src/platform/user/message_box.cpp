#include "platform/user/message_box.h"

#include <cstdio>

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

const char* IconWord(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return "error";
        case MB_ICONQUESTION:
            return "question";
        case MB_ICONEXCLAMATION:
            return "warning";
        case MB_ICONASTERISK:
            return "information";
        default:
            return nullptr;
    }
}

}  // namespace

int DefaultButtonOf(UINT type) {
    const ButtonSet set = ButtonsOf(type);
    const int index = static_cast<int>((type & MB_DEFMASK) >> 8);
    return index < set.count ? set.buttons[index] : set.buttons[0];
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    const char* icon = IconWord(type);
    std::fprintf(stderr, "[%s%s%s] %s\n", caption ? caption : "Error", icon ? " | " : "",
                 icon ? icon : "", text ? text : "");
    std::fflush(stderr);
    return DefaultButtonOf(type);
}

}  // namespace win
