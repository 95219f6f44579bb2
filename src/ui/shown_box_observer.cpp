#include "ui/shown_box_observer.h"

#include <mutex>
#include <utility>

namespace pw::ui {

namespace {

std::mutex gMutex;
ShownBoxObserver gObserver;

}  // namespace

ShownBoxObserver SetShownBoxObserver(ShownBoxObserver observer) {
    std::lock_guard lock(gMutex);
    return std::exchange(gObserver, std::move(observer));
}

void NoteShownBox(std::string_view text) {
    ShownBoxObserver observer;
    {
        std::lock_guard lock(gMutex);
        observer = gObserver;
    }
    // Called outside the lock: the observer may show or note boxes itself.
    if (observer) observer(text);
}

int ShowPlatformBox(win::HWND owner, const char* text, const char* caption, win::UINT type) {
    NoteShownBox(text != nullptr ? text : "");
    return win::MessageBoxA(owner, text, caption, type);
}

}  // namespace pw::ui
