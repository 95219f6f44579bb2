/*
 * Keeps the playing clock and the counts of joins, moves and hints, and derives the score from
 * them. Start sets the rates from the puzzle and runs the clock; pauses nest and are taken out of
 * the elapsed time; Stop freezes it. The score is recomputed from the counts at each Refresh
 * rather than adjusted step by step, and Repaint notifies the display if there is one.
 */
#include "puzzle/score_keeper.h"

#include <algorithm>
#include <limits>

#include "platform/kernel/clock.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::puzzle {

namespace {

constexpr int kBasePerPiece = 500;
constexpr int kJoinPerPiece = 10;
constexpr int kJoinStep = 250;
constexpr int kJoinFloor = 1000;
constexpr std::int32_t kMsPerTenth = 100;
constexpr std::int32_t kMsPerSecond = 1000;

// Whole multiples of step nearest to value (value >= 0), halves upwards.
long long RoundToMultiple(long long value, int step) {
    return (value + step / 2) / step * step;
}

// Limits the value to the 32-bit range, so that a huge total sticks at the end of the range
// instead of wrapping.
std::int32_t Saturate(long long value) {
    const long long low = std::numeric_limits<std::int32_t>::min();
    const long long high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

}  // namespace

// 100 pieces give a base of 50000 and 2000 per join (1000 rounded to a multiple of 250, plus
// 1000), and a hint costs 4000. kOptionNoRotable divides base and join by 3, giving 16666 and 666;
// kOptionNoDeform triples them; both together cancel out. A negative piece count is treated as 0.
ScoreRates RatesFor(int pieceCount, std::uint32_t options) {
    // The factor f as the fraction numerator / denominator, so that a third is exact.
    long long numerator = 1;
    long long denominator = 1;
    if ((options & kOptionNoRotable) != 0) denominator = 3;
    if ((options & kOptionDeformMask) == kOptionNoDeform) numerator = 3;
    const long long pieces = std::max(pieceCount, 0);
    const long long joinBase = RoundToMultiple(pieces * kJoinPerPiece, kJoinStep) + kJoinFloor;
    ScoreRates rates;
    rates.base = Saturate(pieces * kBasePerPiece * numerator / denominator);
    rates.perJoin = Saturate(joinBase * numerator / denominator);
    rates.perTenth = -1;
    rates.perMove = -1;
    rates.perHint = Saturate(-2LL * rates.perJoin);
    return rates;
}

ScoreKeeper::ScoreKeeper(TickClock clock)
    : clock_(clock ? std::move(clock) : TickClock(&win::GetTickCount)) {}

void ScoreKeeper::Reset() {
    rates_ = ScoreRates{};
    frozenTime_ = 0;
    startMark_ = 0;
    pauseDepth_ = 0;
    pauseStart_ = 0;
    pausedTotal_ = 0;
    state_ = ClockState::kNotStarted;
    score_ = 0;
    hints_ = 0;
    hintHalves_ = 0;
    joinHalves_ = 0;
    moves_ = 0;
    pieceCount_ = 0;
    Refresh(true);
}

void ScoreKeeper::Start(const Puzzle& puzzle) {
    rates_ = RatesFor(puzzle.PieceCount(), puzzle.options);
    pieceCount_ = puzzle.PieceCount();
    // Stop acts on a running clock only; in any other state a solved puzzle leaves the clock as it
    // was.
    if (puzzle.IsSolved()) {
        Stop();
    } else {
        pausedTotal_ = 0;
        pauseDepth_ = 0;
        state_ = ClockState::kRunning;
        // Moving the mark back by the frozen time makes the clock carry on from there: 5000 ms
        // frozen and a start at tick 20000 put the mark at 15000.
        startMark_ = Now() - static_cast<std::uint32_t>(frozenTime_);
        frozenTime_ = 0;
    }
    Refresh(true);
}

void ScoreKeeper::Stop() {
    if (state_ != ClockState::kRunning) return;
    // Has to be read first: Elapsed needs the running state, the mark and the paused total that
    // the next lines change.
    frozenTime_ = Elapsed();
    startMark_ = 0;
    pausedTotal_ = 0;
    state_ = ClockState::kStopped;
    Refresh(true);
}

void ScoreKeeper::Pause(int depth) {
    if (state_ == ClockState::kStopped || depth <= 0) return;
    // Only the outermost pause notes its start; deeper ones just raise the depth, and Resume adds
    // the span once the depth is back to 0.
    if (pauseDepth_ == 0) pauseStart_ = Now();
    pauseDepth_ += depth;
    Repaint();
}

void ScoreKeeper::Resume() {
    if (state_ == ClockState::kStopped || pauseDepth_ == 0) return;
    if (--pauseDepth_ == 0) pausedTotal_ += Now() - pauseStart_;
    Repaint();
}

void ScoreKeeper::ResumeAll() {
    // The stopped test is needed here as well, because Resume returns without lowering the depth
    // on a stopped clock and the loop would not end.
    while (state_ != ClockState::kStopped && pauseDepth_ > 0)
        Resume();
}

std::int32_t ScoreKeeper::Elapsed() const {
    switch (state_) {
        case ClockState::kNotStarted:
            return 0;
        case ClockState::kStopped:
            return frozenTime_;
        case ClockState::kRunning:
            break;
    }
    const std::uint32_t now = Now();
    // Unsigned arithmetic keeps the difference right when the tick count wraps. With mark 1000,
    // 500 paused earlier, a pause open since 8000 and now 9000, the result is 7500 - 1000 = 6500,
    // and it stays there until the pause ends.
    std::uint32_t elapsed = now - pausedTotal_ - startMark_;
    if (pauseDepth_ != 0) elapsed -= now - pauseStart_;
    return static_cast<std::int32_t>(elapsed);
}

// Counted in halves, two of which are worth one full join. Unlike a move, a join still counts on a
// stopped clock.
void ScoreKeeper::CountJoin(int halves) {
    joinHalves_ += halves;
    Refresh(true);
}

void ScoreKeeper::CountMove() {
    if (state_ == ClockState::kStopped) return;
    ++moves_;
    Refresh(true);
}

void ScoreKeeper::CountHint(int halves) {
    ++hints_;
    hintHalves_ += halves;
    Refresh(true);
}

// Summed in 64 bits and limited at the end. With base 50000, 2000 per join, 3 join halves, 12340
// ms, one hint without halves and 10 moves: 50000 + 3000 - 123 - 4000 - 10 = 48867.
std::int32_t ScoreKeeper::ComputeScore() const {
    if (pieceCount_ == 0 || state_ == ClockState::kNotStarted) return 0;
    long long score = rates_.base;
    score += static_cast<long long>(joinHalves_ - hintHalves_) * rates_.perJoin / 2;
    score += static_cast<long long>(Elapsed() / kMsPerTenth) * rates_.perTenth;
    score += static_cast<long long>(hints_) * rates_.perHint;
    score += static_cast<long long>(moves_) * rates_.perMove;
    return Saturate(score);
}

void ScoreKeeper::Refresh(bool full) {
    score_ = ComputeScore();
    // Without full, the display is bothered only when the whole second differs from the one last
    // shown; score_ is updated either way.
    if (full || Elapsed() / kMsPerSecond != shownSecond_) Repaint();
}

void ScoreKeeper::Repaint() {
    shownSecond_ = Elapsed() / kMsPerSecond;
    if (display_ != nullptr) display_->RepaintScore();
}

}  // namespace pw::puzzle
