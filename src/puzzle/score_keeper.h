// ScoreKeeper: the playing clock and the score of the game. The clock counts playing
// time only; pauses nest and the time they last is not counted. The score starts from
// a base that depends on the number of pieces, rises with every join the player makes
// and falls with time, with every move and with every hint.
//
//     ScoreKeeper score;            // reads the tick count; tests pass their own clock
//     score.Reset();
//     score.Start(puzzle);
//     score.Pause(1); ... score.Resume();
//     score.CountJoin(2);           // one join: a joined side on each of two pieces
#pragma once

#include <cstdint>
#include <functional>

#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class Puzzle;

// Milliseconds that wrap around like the tick count.
using TickClock = std::function<std::uint32_t()>;

// The window that shows the time and the score.
class ScoreDisplay {
  public:
    virtual ~ScoreDisplay() = default;
    virtual void RepaintScore() = 0;
};

enum class ClockState : std::uint16_t { kNotStarted = 0, kRunning = 1, kStopped = 2 };

// The points of a game of a given size.
struct ScoreRates {
    std::int32_t base = 0;
    std::int32_t perJoin = 0;
    std::int32_t perTenth = 0;  // per tenth of a second of playing time
    std::int32_t perHint = 0;
    std::int32_t perMove = 0;
};

// The rates of a puzzle of pieceCount pieces with these options (the puzzle's options
// word: "NoRotable" makes a third of the points, "NoDeform" three times as many).
ScoreRates RatesFor(int pieceCount, std::uint32_t options);

class ScoreKeeper {
  public:
    explicit ScoreKeeper(TickClock clock = nullptr);

    // The display is not owned; null for none.
    void SetDisplay(ScoreDisplay* display) { display_ = display; }

    // Every count, the clock and the score back to 0, not started.
    void Reset();
    // Starts the clock for the puzzle (stops it when the puzzle is solved already)
    // and takes the puzzle's rates and piece count.
    void Start(const Puzzle& puzzle);
    // Freezes the playing time; pauses have no effect afterwards.
    void Stop();
    void Pause(int depth = 1);
    void Resume();
    void ResumeAll();

    // Playing time in milliseconds.
    std::int32_t Elapsed() const;

    // halves: joined sides, two per join.
    void CountJoin(int halves);
    void CountMove();
    // halves: the joined sides the hint produced (they earn nothing).
    void CountHint(int halves);

    // Recomputes the score and repaints the display: always when full, else only
    // when the playing time reached a new whole second.
    void Refresh(bool full);

    ClockState State() const { return state_; }
    bool IsPaused() const { return pauseDepth_ > 0; }
    // Running and not paused: the time shown counts up.
    bool IsTicking() const { return state_ == ClockState::kRunning && pauseDepth_ == 0; }
    std::int32_t Score() const { return score_; }
    const ScoreRates& Rates() const { return rates_; }
    int Hints() const { return hints_; }
    int HintHalves() const { return hintHalves_; }
    std::int32_t JoinHalves() const { return joinHalves_; }
    std::int32_t Moves() const { return moves_; }
    int PieceCount() const { return pieceCount_; }

  private:
    std::uint32_t Now() const { return clock_(); }
    std::int32_t ComputeScore() const;
    void Repaint();

    TickClock clock_;
    ScoreDisplay* display_ = nullptr;
    ScoreRates rates_{};
    std::int32_t frozenTime_ = 0;
    std::uint32_t startMark_ = 0;
    std::int32_t pauseDepth_ = 0;
    std::uint32_t pauseStart_ = 0;
    std::uint32_t pausedTotal_ = 0;
    ClockState state_ = ClockState::kNotStarted;
    std::int32_t score_ = 0;
    int hints_ = 0;
    int hintHalves_ = 0;
    std::int32_t joinHalves_ = 0;
    std::int32_t moves_ = 0;
    int pieceCount_ = 0;
    std::int32_t shownSecond_ = -1;
};

}  // namespace pw::puzzle
