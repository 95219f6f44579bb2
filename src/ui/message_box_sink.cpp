#include "ui/message_box_sink.h"

#include "platform/user/message_box.h"

namespace pw::ui {

namespace {

int ShowInMessageBox(const ErrorBox& box) {
    return win::MessageBoxA(box.owner, box.text, box.caption, box.type);
}

}  // namespace

ErrorSink InstallMessageBoxSink() {
    return SetErrorSink(ShowInMessageBox);
}

}  // namespace pw::ui
