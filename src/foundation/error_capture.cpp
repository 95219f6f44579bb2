/*
 * Links live captures through one shared pointer: construction installs Record as the sink,
 * destruction restores the previous state, so captures must end in reverse order of creation.
 */
#include "foundation/error_capture.h"

namespace pw::foundation {

namespace {
ErrorCapture* innermost = nullptr;
}

ErrorCapture::ErrorCapture() : outer_(innermost), previousSink_(SetErrorSink(Record)) {
    innermost = this;
}

ErrorCapture::~ErrorCapture() {
    innermost = outer_;
    SetErrorSink(previousSink_);
}

std::string ErrorCapture::OnlyText() const {
    return boxes_.size() == 1 ? boxes_[0].text : "";
}

int ErrorCapture::Record(const ErrorBox& box) {
    ErrorCapture* capture = innermost;
    capture->boxes_.push_back(CapturedBox{box.owner, box.text, box.caption, box.type});
    // 0 means that no answer was set.
    return capture->answer_ ? capture->answer_ : win::DefaultButtonOf(box.type);
}

}  // namespace pw::foundation
