/*
 * Times the two messages after a solved puzzle by polling: Mark stores a tick count, and Tick
 * compares the time since then with the delay of the current phase. One mark serves both delays,
 * as it is taken anew when the completion message closes.
 */
#include "puzzle/completion_timer.h"

#include "platform/kernel/clock.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

constexpr std::int32_t kMsPerHour = 3600000;
constexpr std::int32_t kMsPerMinute = 60000;
constexpr std::int32_t kMsPerSecond = 1000;

// Clears a flag when the scope ends, also after an early return.
class Entered {
  public:
    explicit Entered(bool& flag) : flag_(flag) { flag_ = true; }
    ~Entered() { flag_ = false; }
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;

  private:
    bool& flag_;
};

}  // namespace

CompletionTimer::CompletionTimer(TickClock clock)
    : clock_(clock ? std::move(clock) : TickClock(&win::GetTickCount)) {}

void CompletionTimer::Mark() {
    marked_ = true;
    mark_ = Now();
}

void CompletionTimer::Tick(bool dragging, CompletionMessages& messages) {
    if (ticking_ || !marked_ || dragging) return;
    Entered entered(ticking_);
    // Unsigned subtraction stays right when the tick count wraps: mark 0xFFFFFF00 and now 0x100
    // give 512.
    const std::uint32_t since = Now() - mark_;
    if (phase_ == CompletionPhase::kWaiting && since >= kCompletionDelayMs) {
        phase_ = CompletionPhase::kShowing;
        messages.ShowCompletion();
        phase_ = CompletionPhase::kShown;
        mark_ = Now();
    } else if (phase_ == CompletionPhase::kShown && since >= kGiftDelayMs) {
        // Unmarked before the message, so the gift comes once for each Mark.
        marked_ = false;
        messages.ShowGift();
    }
}

PlayingTime PlayingTimeOf(std::int32_t ms) {
    if (ms < 0) ms = 0;
    // 3725000 ms gives 60 + 2 = 62 minutes and 5 seconds.
    const int minutes = ms / kMsPerHour * 60 + (ms % kMsPerHour) / kMsPerMinute;
    const int seconds = (ms % kMsPerMinute) / kMsPerSecond;
    return PlayingTime{minutes, seconds};
}

}  // namespace pw::puzzle
