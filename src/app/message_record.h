// MessageRecord: notes the text of every error box the program shows, for
// the game state, and passes the box on to the sink that shows it. It wraps
// the sink in place when it is made, so it is made after whatever installs
// the program's box (the application object), and it puts that sink back
// when it goes. One record at a time; boxes may come from any thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "app/layer_namespace.h"
#include "foundation/error_reporter.h"

namespace pw::app {

class MessageRecord {
  public:
    MessageRecord();
    ~MessageRecord();
    MessageRecord(const MessageRecord&) = delete;
    MessageRecord& operator=(const MessageRecord&) = delete;

    // The texts in the order shown, as UTF-8.
    std::vector<std::string> Texts() const;

  private:
    static int Show(const ErrorBox& box);

    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
    ErrorSink shown_;
};

}  // namespace pw::app
