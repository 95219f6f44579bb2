#include "app/message_record.h"

#include <cstdlib>
#include <utility>

#include "platform/kernel/cp1252.h"

namespace pw::app {
namespace {

MessageRecord* gRecord = nullptr;

// The error box the sink is passing on in this thread, innermost first: the first box
// the framework shows while it is passed on is that box.
struct PassedOn {
    bool shown = false;
    PassedOn* outer = nullptr;
};
thread_local PassedOn* tPassedOn = nullptr;

}  // namespace

MessageRecord::MessageRecord() {
    if (gRecord != nullptr) std::abort();  // a second record would lose the first's sink
    gRecord = this;
    shown_ = SetErrorSink(Show);
    outerObserver_ = SetShownBoxObserver([this](std::string_view text) { NoteShown(text); });
}

MessageRecord::~MessageRecord() {
    SetShownBoxObserver(std::move(outerObserver_));
    SetErrorSink(shown_);
    gRecord = nullptr;
}

std::vector<std::string> MessageRecord::Texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
}

void MessageRecord::Note(std::string_view text) {
    std::lock_guard lock(mutex_);
    texts_.push_back(win::cp1252::ToUtf8(text));
}

void MessageRecord::NoteShown(std::string_view text) {
    if (tPassedOn != nullptr) tPassedOn->shown = true;
    Note(text);
    if (outerObserver_) outerObserver_(text);
}

int MessageRecord::Show(const ErrorBox& box) {
    PassedOn passing{false, tPassedOn};
    tPassedOn = &passing;
    const int answer = gRecord->shown_(box);
    tPassedOn = passing.outer;
    if (!passing.shown) gRecord->Note(box.text != nullptr ? box.text : "");
    return answer;
}

}  // namespace pw::app
