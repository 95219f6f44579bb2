// MessageRecord: notes the text of every box the program shows, for the game
// state. It hears of every box the window framework shows (its shown-box
// observer) and of every error box passed to the error sink, which it wraps in
// place when it is made, so it is made after whatever installs the program's
// box (the application object); it puts both back when it goes. An error box
// that the framework shows is noted once, with its text as shown; one that
// the sink keeps to itself (a test's capture) is noted with its reported text.
// One record at a time; boxes may come from any thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/layer_namespace.h"
#include "foundation/error_reporter.h"
#include "ui/shown_box_observer.h"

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
    void Note(std::string_view text);
    void NoteShown(std::string_view text);

    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
    ErrorSink shown_;
    ShownBoxObserver outerObserver_;
};

}  // namespace pw::app
