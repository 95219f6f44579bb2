// The score after what the player does on the table: drags, joins, turns and hints.
#include <gtest/gtest.h>

#include "puzzle/hint_move.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

enum class Action { kDrag, kJoinByDrop, kPressTurn, kHint, kWaitSecond };

// The actions run in order on a freshly cut and spread puzzle, and what names the case in a
// failure message.
struct ScoreCase {
    const char* what;
    std::vector<Action> actions;
    int score;
};

class ScoreRulesTest : public RulesFixture {
  protected:
    // Drags the next loose piece by 30 pixels.
    void Drag() {
        // Takes pieces from 0 upwards. A case should not drag more than three, as pieces 3 and 4
        // serve JoinByDrop and piece 5 serves PressTurn.
        SPuz& piece = Piece(nextDrag_++);
        GroupList dragged;
        ASSERT_TRUE(moves_.PickUp(piece, dragged));
        const Point at = piece.bodyTablePosition;
        // The 30 pixels to the right leave the piece loose: its body ends 70 pixels from its old
        // corner, and the next one starts at 100.
        moves_.DragTo(piece, at, P(at.x + 5, at.y + 5), P(at.x + 35, at.y + 5));
        moves_.PutDown(piece, dragged);
        moves_.Drop(piece, &dragged);
    }

    // Drags piece 4 next to piece 3 and drops it there (one move, one join).
    void JoinByDrop() {
        SPuz& piece = Piece(4);
        GroupList dragged;
        ASSERT_TRUE(moves_.PickUp(piece, dragged));
        const Point at = piece.bodyTablePosition;
        const Point target = Piece(3).bodyTablePosition;
        const Point grab = P(at.x + 5, at.y + 5);
        // Aims 42 pixels right of piece 3, two more than the exact fit of 40. From the spread
        // layout the piece goes from x 110 to 52, and the drop has to close the remaining gap to
        // join.
        moves_.DragTo(piece, at, grab, P(grab.x + target.x + 42 - at.x, grab.y + target.y - at.y));
        moves_.PutDown(piece, dragged);
        const MoveOutcome outcome = moves_.Drop(piece, &dragged);
        ASSERT_EQ(outcome.joined, std::vector<int>{3});
    }

    void PressTurn() {
        MoveOutcome outcome;
        ASSERT_TRUE(moves_.PressTurn(Piece(5), 1, P(10, 10), outcome).Ok());
    }

    int nextDrag_ = 0;
};

TEST_F(ScoreRulesTest, TheScoreFollowsWhatIsDoneOnTheTable) {
    // 2 x 3 pieces: base 3000, 1000 a join, -2000 a hint, -1 a move and a tenth.
    const ScoreCase cases[] = {
        {"untouched", {}, 3000},
        {"a drag", {Action::kDrag}, 2999},
        {"two drags", {Action::kDrag, Action::kDrag}, 2998},
        {"a join by a drop", {Action::kJoinByDrop}, 3000 + 1000 - 1},
        {"a press turn", {Action::kPressTurn}, 2999},
        {"the corner hint", {Action::kHint}, 1000},
        {"a hint that joins", {Action::kHint, Action::kHint}, 3000 - 4000},
        {"a second of play", {Action::kWaitSecond}, 2990},
        {"all of it",
         {Action::kDrag, Action::kJoinByDrop, Action::kPressTurn, Action::kHint,
          Action::kWaitSecond},
         3000 - 1 + 1000 - 1 - 1 - 2000 - 10},
    };
    for (const ScoreCase& c : cases) {
        CutUnturned(2, 3);
        Spread();
        // The new cut has all its pieces loose again, so dragging restarts at piece 0.
        nextDrag_ = 0;
        for (Action action : c.actions) {
            switch (action) {
                case Action::kDrag:
                    Drag();
                    break;
                case Action::kJoinByDrop:
                    JoinByDrop();
                    break;
                case Action::kPressTurn:
                    PressTurn();
                    break;
                case Action::kHint:
                    // The second hint makes a join but earns nothing for it: 3000 - 2 x 2000 =
                    // -1000.
                    ASSERT_TRUE(HintMove(moves_)) << c.what;
                    break;
                case Action::kWaitSecond:
                    // 1000 ticks are ten tenths of a second and cost 10 points.
                    clock_.now += 1000;
                    break;
            }
        }
        // Moving the clock tells the score keeper nothing, so the score is brought up to date
        // before it is read.
        score_.Refresh(true);
        EXPECT_EQ(score_.Score(), c.score) << c.what;
    }
}

}  // namespace
