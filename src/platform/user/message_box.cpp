/*
 * Prints caption, icon word and text as one line on standard error and returns at once with the
 * style's default button; no user is waited for.
 */
#include "platform/user/message_box.h"

#include <cstdio>

namespace win {

namespace {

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

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    const char* icon = IconWord(type);
    // The separator appears only with an icon word: "[Error | warning] text" against "[Error]
    // text".
    std::fprintf(stderr, "[%s%s%s] %s\n", caption ? caption : "Error", icon ? " | " : "",
                 icon ? icon : "", text ? text : "");
    std::fflush(stderr);
    return DefaultButtonOf(type);
}

}  // namespace win
