// CompletionTimer: the timing of the messages that follow a solved puzzle, run once per
// idle pass of the application. Half a second after the last join the completion
// message is shown; one second after it was closed, the gift message. The phase is kept
// for the whole run, so a second completion shows only the gift message.
#pragma once

#include <cstdint>

#include "puzzle/layer_namespace.h"
#include "puzzle/score_keeper.h"

namespace pw::puzzle {

// Shows the two messages; ShowCompletion returns when the message was closed.
class CompletionMessages {
  public:
    virtual ~CompletionMessages() = default;
    virtual void ShowCompletion() = 0;
    virtual void ShowGift() = 0;
};

constexpr std::uint32_t kCompletionDelayMs = 500;
constexpr std::uint32_t kGiftDelayMs = 1000;

enum class CompletionPhase { kWaiting = 0, kShowing = 1, kShown = 2 };

class CompletionTimer {
  public:
    explicit CompletionTimer(TickClock clock = nullptr);

    // The puzzle was solved now.
    void Mark();
    void Clear() { marked_ = false; }
    bool IsMarked() const { return marked_; }
    CompletionPhase Phase() const { return phase_; }

    // One idle pass: shows what is due, unless a piece is being dragged. Not re-entered
    // while a message is shown.
    void Tick(bool dragging, CompletionMessages& messages);

  private:
    std::uint32_t Now() const { return clock_(); }

    TickClock clock_;
    bool marked_ = false;
    std::uint32_t mark_ = 0;
    CompletionPhase phase_ = CompletionPhase::kWaiting;
    bool ticking_ = false;
};

// The playing time as the completion message gives it: whole minutes (hours counted
// in) and the seconds beyond them.
struct PlayingTime {
    int minutes;
    int seconds;
};
PlayingTime PlayingTimeOf(std::int32_t ms);

}  // namespace pw::puzzle
