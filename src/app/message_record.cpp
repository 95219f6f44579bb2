#include "app/message_record.h"

#include <cstdlib>

#include "platform/kernel/cp1252.h"

namespace pw::app {
namespace {

MessageRecord* gRecord = nullptr;

}  // namespace

MessageRecord::MessageRecord() {
    if (gRecord != nullptr) std::abort();  // a second record would lose the first's sink
    gRecord = this;
    shown_ = SetErrorSink(Show);
}

MessageRecord::~MessageRecord() {
    SetErrorSink(shown_);
    gRecord = nullptr;
}

std::vector<std::string> MessageRecord::Texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
}

int MessageRecord::Show(const ErrorBox& box) {
    {
        std::lock_guard lock(gRecord->mutex_);
        gRecord->texts_.push_back(win::cp1252::ToUtf8(box.text));
    }
    return gRecord->shown_(box);
}

}  // namespace pw::app
