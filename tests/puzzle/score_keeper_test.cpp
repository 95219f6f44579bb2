// The score keeper: rates by size and options, the score's arithmetic, the clock with
// nesting pauses, stopping, and when the display is repainted.
#include "puzzle/score_keeper.h"

#include <gtest/gtest.h>

#include <limits>

#include "puzzle/puzzle.h"

using namespace pw::puzzle;

namespace {

struct RatesCase {
    int pieces;
    std::uint32_t options;
    int base;
    int perJoin;
};

// The table fits a base of 500 a piece, and 1000 a join plus ten times the piece count rounded to
// the nearest 250. kOptionNoDeform triples both and kOptionNoRotable divides both by 3, dropping
// the remainder. With both set the tripling must come first: 50000 / 3 * 3 would give 49998.
TEST(ScoreRates, FollowThePieceCountAndTheOptions) {
    const RatesCase cases[] = {
        {100, 0, 50000, 2000},
        {100, kOptionNoRotable, 16666, 666},
        {100, kOptionNoDeform, 150000, 6000},
        {100, kOptionNoRotable | kOptionNoDeform, 50000, 2000},
        {12, 0, 6000, 1000},   // 120 rounds down to 0
        {13, 0, 6500, 1250},   // 130 rounds up to 250
        {37, 0, 18500, 1250},  // 370 rounds down to 250
        {38, 0, 19000, 1500},  // 380 rounds up to 500
        {3, kOptionNoRotable, 500, 333},
        {0, 0, 0, 1000},
    };
    for (const RatesCase& c : cases) {
        const ScoreRates rates = RatesFor(c.pieces, c.options);
        EXPECT_EQ(rates.base, c.base) << c.pieces << " " << c.options;
        EXPECT_EQ(rates.perJoin, c.perJoin) << c.pieces << " " << c.options;
        // The hint rate follows the join rate after the options were applied, so a rate of 666 a
        // join gives -1332 a hint.
        EXPECT_EQ(rates.perHint, -2 * c.perJoin);
        EXPECT_EQ(rates.perTenth, -1);
        EXPECT_EQ(rates.perMove, -1);
    }
}

// The fixture is itself the display, counting repaints, and supplies the keeper's clock, so time
// passes only when a test changes now_.
class ScoreKeeperTest : public ::testing::Test, public ScoreDisplay {
  protected:
    void SetUp() override {
        // Blank pieces are enough, as the rates depend on the number of pieces and the options.
        puzzle_.pieces.resize(100);
        keeper_.SetDisplay(this);
    }
    void RepaintScore() override { ++repaints_; }

    void StartGame() {
        // Reset clears the counts of the previous game, which matters where one test plays several
        // games in a loop.
        keeper_.Reset();
        keeper_.Start(puzzle_);
    }

    // Declared before keeper_, whose clock reads it, so that it is initialised first.
    std::uint32_t now_ = 1000;
    ScoreKeeper keeper_{[this] { return now_; }};
    Puzzle puzzle_;
    int repaints_ = 0;
};

struct ScoreCase {
    const char* what;
    int joins;      // joins the player made
    int hintJoins;  // joins made by hint moves
    int hints;
    int moves;
    int elapsedMs;
    int score;
};

TEST_F(ScoreKeeperTest, ScoreAddsJoinsAndTakesTimeMovesAndHints) {
    // 100 pieces: base 50000, 2000 a join, -4000 a hint, -1 a tenth and a move.
    const ScoreCase cases[] = {
        {"nothing yet", 0, 0, 0, 0, 0, 50000},
        {"a join", 1, 0, 0, 0, 0, 52000},
        {"three joins", 3, 0, 0, 0, 0, 56000},
        {"a tenth", 0, 0, 0, 0, 100, 49999},
        {"just under a tenth", 0, 0, 0, 0, 99, 50000},
        {"a minute", 0, 0, 0, 0, 60000, 49400},
        {"moves", 0, 0, 0, 7, 0, 49993},
        {"a hint without a join", 0, 0, 1, 0, 0, 46000},
        {"a hint of two joins", 0, 2, 1, 0, 0, 46000},
        {"all together", 4, 2, 2, 10, 12345, 50000 + 8000 - 8000 - 123 - 10},
    };
    for (const ScoreCase& c : cases) {
        StartGame();
        // Joins made by hints are counted like the player's own, in joined sides, two to a join.
        for (int i = 0; i < c.joins + c.hintJoins; ++i)
            keeper_.CountJoin(2);
        for (int i = 0; i < c.hints; ++i)
            keeper_.CountHint(i == 0 ? 2 * c.hintJoins : 0);
        for (int i = 0; i < c.moves; ++i)
            keeper_.CountMove();
        // Started tenths are dropped: 99 ms cost nothing and 12345 ms cost 123.
        now_ += static_cast<std::uint32_t>(c.elapsedMs);
        keeper_.Refresh(true);
        EXPECT_EQ(keeper_.Score(), c.score) << c.what;
    }
}

TEST_F(ScoreKeeperTest, NoScoreBeforeTheStartOrWithoutPieces) {
    keeper_.Reset();
    keeper_.CountJoin(2);
    keeper_.Refresh(true);
    EXPECT_EQ(keeper_.Score(), 0);
    // Without pieces the score stays 0 even after the start, although the rate for a join would
    // still be 1000.
    puzzle_.pieces.clear();
    keeper_.Start(puzzle_);
    EXPECT_EQ(keeper_.Score(), 0);
}

TEST_F(ScoreKeeperTest, HugePuzzlesDoNotOverflowTheScore) {
    puzzle_.pieces.resize(32000);
    StartGame();
    // At 32000 pieces a join is worth 1000 + 320000 = 321000, so 64000 of them come to about 20.5
    // billion. The score must be summed in a wider type and limited to the 32-bit maximum.
    for (int i = 0; i < 64000; ++i)
        keeper_.CountJoin(2);
    EXPECT_EQ(keeper_.Score(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(ScoreKeeperTest, PausesNestAndTheirTimeIsNotCounted) {
    StartGame();
    now_ += 1000;
    keeper_.Pause(1);
    keeper_.Pause(1);
    EXPECT_TRUE(keeper_.IsPaused());
    now_ += 5000;
    EXPECT_EQ(keeper_.Elapsed(), 1000);
    keeper_.Resume();
    now_ += 5000;
    EXPECT_EQ(keeper_.Elapsed(), 1000) << "one resume of two pauses";
    keeper_.Resume();
    EXPECT_TRUE(keeper_.IsTicking());
    now_ += 250;
    EXPECT_EQ(keeper_.Elapsed(), 1250);
    // Extra resumes change nothing; ResumeAll ends any depth.
    keeper_.Resume();
    keeper_.Pause(3);
    now_ += 100;
    keeper_.ResumeAll();
    EXPECT_FALSE(keeper_.IsPaused());
    now_ += 50;
    // Counted are 1000 ms before the first pause, 250 between the pauses and 50 after ResumeAll.
    EXPECT_EQ(keeper_.Elapsed(), 1300);
}

TEST_F(ScoreKeeperTest, StoppingFreezesTheTimeAndPausesNoLongerMatter) {
    StartGame();
    now_ += 4000;
    keeper_.Stop();
    EXPECT_EQ(keeper_.State(), ClockState::kStopped);
    now_ += 9000;
    EXPECT_EQ(keeper_.Elapsed(), 4000);
    keeper_.Pause(1);
    EXPECT_FALSE(keeper_.IsPaused());
    keeper_.CountMove();
    EXPECT_EQ(keeper_.Moves(), 0) << "moves after the solve are not counted";
    // The 4000 ms before the stop cost 40 tenths; neither the later 9000 ms nor the uncounted move
    // lowers the score.
    EXPECT_EQ(keeper_.Score(), 50000 - 40);
}

TEST_F(ScoreKeeperTest, StartingASolvedPuzzleDoesNotRunTheClock) {
    // The solved flag has to be set before the start, which is when the keeper decides whether the
    // clock runs.
    puzzle_.state |= kPuzzleSolved;
    StartGame();
    now_ += 1000;
    EXPECT_NE(keeper_.State(), ClockState::kRunning);
    EXPECT_EQ(keeper_.Elapsed(), 0);
}

TEST_F(ScoreKeeperTest, TheClockRunsOnAcrossTheTickCountsWrap) {
    now_ = 0xFFFFFF00u;
    StartGame();
    // The count becomes 0x100, and the unsigned difference 0x100 - 0xFFFFFF00 is still 0x200.
    // Comparing the two counts by size would break here.
    now_ += 0x200;  // wraps past zero
    EXPECT_EQ(keeper_.Elapsed(), 0x200);
    keeper_.Pause(1);
    now_ += 1000;
    keeper_.Resume();
    now_ += 10;
    EXPECT_EQ(keeper_.Elapsed(), 0x200 + 10);
}

TEST_F(ScoreKeeperTest, TimerRefreshesRepaintOnlyOnANewSecond) {
    StartGame();
    // Starting may repaint as well, so the count begins afresh here.
    repaints_ = 0;
    now_ += 400;
    keeper_.Refresh(false);
    EXPECT_EQ(repaints_, 0);
    now_ += 600;
    // The total is now 1000 ms, a new second, so the display is repainted; the same call without
    // further time is not. A forced refresh always repaints.
    keeper_.Refresh(false);
    EXPECT_EQ(repaints_, 1);
    keeper_.Refresh(false);
    EXPECT_EQ(repaints_, 1);
    keeper_.Refresh(true);
    EXPECT_EQ(repaints_, 2);
    keeper_.CountJoin(2);
    keeper_.CountMove();
    keeper_.CountHint(0);
    // Each of the three counting calls repaints at once, without waiting for the timer.
    EXPECT_EQ(repaints_, 5);
}

}  // namespace
