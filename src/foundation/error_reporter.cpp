#include "foundation/error_reporter.h"

#include <cstdlib>
#include <new>

#include "platform/user/message_box.h"

namespace pw::foundation {

namespace {

int ShowWithMessageBox(const ErrorBox& box) {
    return win::MessageBoxA(box.owner, box.text, box.caption, box.type);
}

ErrorSink currentSink = ShowWithMessageBox;
OwnerSource currentOwnerSource = nullptr;

void HandleFailedNew() {
    OutOfMemory();
}

}  // namespace

ErrorSink SetErrorSink(ErrorSink sink) {
    ErrorSink previous = currentSink;
    currentSink = sink ? sink : ShowWithMessageBox;
    return previous;
}

OwnerSource SetDefaultOwnerSource(OwnerSource source) {
    OwnerSource previous = currentOwnerSource;
    currentOwnerSource = source;
    return previous;
}

int ShowErrorBox(win::HWND owner, const char* text, const char* caption, win::UINT type) {
    return currentSink(ErrorBox{owner, text ? text : "", caption ? caption : "", type});
}

win::HWND DefaultOwner() {
    return currentOwnerSource ? currentOwnerSource() : nullptr;
}

void OutOfMemory() {
    ShowErrorBox(nullptr, "Memory allocation failed", "",
                 win::MB_OK | win::MB_ICONHAND | win::MB_SYSTEMMODAL);
    std::exit(-1);
}

void InstallOutOfMemoryHandler() {
    std::set_new_handler(HandleFailedNew);
}

}  // namespace pw::foundation
