// Moving pieces: repainting, keeping them on the table, edge bumps while dragging,
// re-placing a group.
#include <gtest/gtest.h>

#include "puzzle/clamp_to_table.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

// The moves run against a table that records repaints, sprite moves and glides, so the tests can
// count them without a window.
class PieceMovesTest : public RulesFixture {
  protected:
    // The one piece of a 1 x 1 puzzle, lying at (x, y) on an 800-pixel-wide table,
    // picked up.
    SPuz& PickedUpAt(int x, int y) {
        CutUnturned(1, 1);
        table_.width = 800;
        Place(0, x, y);
        // This has to be EXPECT_TRUE, since a fatal assertion returns without a value and does not
        // compile in a function that returns a reference.
        EXPECT_TRUE(moves_.PickUp(Piece(0), dragged_));
        return Piece(0);
    }

    // Filled by PickedUpAt and needed again when the piece is put down.
    GroupList dragged_;
};

// A body position and the correction expected for it; (0, 0) means the position may stay.
struct ClampCase {
    int x;
    int y;
    int dx;
    int dy;
};

TEST(ClampToTable, KeepsTheKeepRectangleOnTheClientArea) {
    // A keep rectangle (1, 1, 38, 38) on an 800 x 600 client area: its last column and
    // row may be 800 and 600 themselves.
    const Rect keep = MakeRect(1, 1, 38, 38);
    // The last kept column is x + 38: 762 reaches 800 and stays, 770 reaches 808 and goes back by
    // 8. On the near side the first kept column is x + 1, so -1 stays and -30 needs 29. The last
    // case is off on both axes, which are corrected independently.
    const ClampCase cases[] = {
        {100, 100, 0, 0},  {762, 100, 0, 0}, {763, 100, -1, 0}, {770, 100, -8, 0},
        {-1, 100, 0, 0},   {-2, 100, 1, 0},  {-30, 100, 29, 0}, {100, 562, 0, 0},
        {100, 563, 0, -1}, {100, -2, 0, 1},  {-5, 570, 4, -8},
    };
    for (const ClampCase& c : cases) {
        const Point fix = ClampToTable(c.x, c.y, keep, 800, 600);
        EXPECT_EQ(fix, P(c.dx, c.dy)) << c.x << "," << c.y;
    }
}

TEST_F(PieceMovesTest, TheDefaultKeepIsTheBodyWithoutItsOuterPixel) {
    CutUnturned(1, 1);
    table_.width = 800;
    // A 40 x 40 body loses one pixel on each side, so that outer pixel may hang over the table's
    // edge.
    EXPECT_EQ(DefaultKeep(Piece(0)), MakeRect(1, 1, 38, 38));
    EXPECT_EQ(moves_.ClampToTable(Piece(0), 763, 10), P(-1, 0));
    EXPECT_EQ(moves_.ClampToTable(Piece(0), 762, 10), P(0, 0));
}

TEST_F(PieceMovesTest, PushingAgainstTheEdgeBumpsOncePerContact) {
    SPuz& piece = PickedUpAt(700, 300);
    const Point grabPosition = P(700, 300);
    // The piece is held 20 pixels in from its corner, so the wanted body position is the cursor
    // less 20.
    const Point grabPoint = P(720, 320);

    struct Step {
        int cursorX;
        bool bump;
        bool sound;
        int bodyX;
    };
    const Step steps[] = {
        {740, false, false, 720},  // free
        {790, true, true, 762},    // pushed 8 past the edge
        {795, true, false, 762},   // still pushing: no second sound
        {700, false, false, 680},  // away from the edge
        {800, true, true, 762},    // a new contact
    };
    for (const Step& s : steps) {
        // The position is worked out from the original grab, not from the previous step, so
        // corrections do not add up: cursor 700 gives 700 + (700 - 720) = 680 even after two steps
        // against the edge.
        const DragStep step = moves_.DragTo(piece, grabPosition, grabPoint, P(s.cursorX, 320));
        EXPECT_EQ(step.bump, s.bump) << s.cursorX;
        EXPECT_EQ(step.bumpSound, s.sound) << s.cursorX;
        EXPECT_EQ(piece.bodyTablePosition.x, s.bodyX) << s.cursorX;
        if (s.bump) {
            // The shift is the clamped position less the wanted one: cursor 790 wants 770 and gets
            // -8, cursor 795 wants 775 and gets -13.
            EXPECT_EQ(step.cursorShift.x, 762 - (s.cursorX - 20)) << s.cursorX;
        }
    }
    // Only the first step away from the grab point counts as a move.
    EXPECT_EQ(score_.Moves(), 1);
    moves_.PutDown(piece, dragged_);
    // Once put down, the piece no longer counts as dragged and the puzzle counts as modified.
    EXPECT_NE(puzzle_.state & kPuzzleModified, 0);
    EXPECT_EQ(piece.flags & kPieceDragged, 0u);
}

TEST_F(PieceMovesTest, ACorrectionWithTheMovementIsNoBump) {
    // The piece lies past the edge (the window became narrower) and is dragged left,
    // not yet far enough: it is pulled in without a bump.
    SPuz& piece = PickedUpAt(770, 300);
    // The cursor moved 5 to the left, which wants 765, and the clamp takes off 3 more. Correction
    // and movement point the same way, so this is no push against the edge.
    const DragStep step = moves_.DragTo(piece, P(770, 300), P(790, 320), P(785, 330));
    EXPECT_EQ(step.cursorShift, P(-3, 0));
    EXPECT_FALSE(step.bump);
    EXPECT_FALSE(step.bumpSound);
    EXPECT_EQ(piece.bodyTablePosition, P(762, 310));
}

TEST_F(PieceMovesTest, MoveRepaintsAsItsFlagsSay) {
    struct Case {
        int flags;
        int invalidations;
        int updates;
    };
    // Two invalidations stand for the place left and the place reached; kMoveUpdateNow also has
    // them painted at once. No flags at all is as quiet as kMoveQuiet.
    const Case cases[] = {
        {kMoveUpdateNow, 2, 1}, {kMoveInvalidate, 2, 0}, {kMoveQuiet, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        CutUnturned(1, 1);
        Place(0, 100, 100);
        table_.invalidatedPieces.clear();
        table_.updates = 0;
        // Set by hand to show that a move clears it, since what the piece covered at the old place
        // no longer holds.
        Piece(0).flags |= kPieceCoversOthers;
        EXPECT_TRUE(moves_.MovePiece(Piece(0), 150, 120, c.flags));
        EXPECT_EQ(Piece(0).bodyTablePosition, P(150, 120));
        // The cell is larger than the body when tabs stick out, so its place on the table keeps
        // the same offset from the body as in the cell.
        EXPECT_EQ(Piece(0).cellTableRect.x, 150 + Piece(0).cell.x - Piece(0).body.x);
        EXPECT_EQ(static_cast<int>(table_.invalidatedPieces.size()), c.invalidations) << c.flags;
        EXPECT_EQ(table_.updates, c.updates) << c.flags;
        EXPECT_EQ(Piece(0).flags & kPieceCoversOthers, 0u);
        // A move to the position the piece already has answers false.
        EXPECT_FALSE(moves_.MovePiece(Piece(0), 150, 120, c.flags));
    }
}

TEST_F(PieceMovesTest, WhileTheSpriteIsUpOnlyTheSpriteMoves) {
    CutUnturned(1, 1);
    Place(0, 100, 100);
    // With the sprite up and the piece marked as dragged, the table itself must be neither
    // invalidated nor updated.
    table_.sprite = true;
    Piece(0).flags |= kPieceDragged;
    EXPECT_TRUE(moves_.MovePiece(Piece(0), 110, 100, kMoveUpdateNow));
    EXPECT_EQ(table_.spriteMoves, 1);
    EXPECT_TRUE(table_.invalidatedPieces.empty());
    EXPECT_EQ(table_.updates, 0);
}

TEST_F(PieceMovesTest, MovingWithAlignmentBringsTheGroupAlong) {
    CutUnturned(1, 3);
    JoinAll({{0, kSideRight}, {1, kSideRight}});
    Assemble(100, 100);
    // Only piece 1 is given a target; kMoveAlign then sets the others 40 pixels to either side of
    // it.
    EXPECT_TRUE(moves_.MovePiece(Piece(1), 300, 250, kMoveInvalidate | kMoveAlign));
    EXPECT_EQ(Piece(0).bodyTablePosition, P(260, 250));
    EXPECT_EQ(Piece(2).bodyTablePosition, P(340, 250));
}

TEST_F(PieceMovesTest, AlignmentTurnsAndPlacesMembersThatLieApart) {
    CutUnturned(2, 2);
    // All four seams are marked joined although the pieces are then scattered, which is the state
    // AlignGroup has to repair.
    JoinAll({{0, kSideRight}, {0, kSideBottom}, {1, kSideBottom}, {2, kSideRight}});
    Place(0, 200, 200);
    Place(1, 500, 80);
    Place(2, 20, 600);
    Place(3, 700, 700);
    // Piece 3 is also half turned, so it must be turned back to the rotation of piece 0 before it
    // can be placed.
    ASSERT_TRUE(table_.TurnPiece(Piece(3), 2, nullptr).Ok());
    GroupList group = CollectGroup(puzzle_, 0);
    moves_.AlignGroup(Piece(0), &group);
    EXPECT_EQ(Piece(0).bodyTablePosition, P(200, 200));
    EXPECT_EQ(Piece(3).rotation, 0);
    EXPECT_TRUE(JoinedSidesAbut());
    EXPECT_EQ(Piece(3).bodyTablePosition, P(240, 240));
    // With a list the group's area is invalidated once, covering where it was and is.
    ASSERT_FALSE(table_.invalidatedAreas.empty());
    // (700, 700) is the old place of piece 3 and (200, 200) the group's new corner.
    const Rect area = table_.invalidatedAreas.back();
    EXPECT_TRUE(area.Contains(700, 700));
    EXPECT_TRUE(area.Contains(200, 200));
    // The nesting count must be back at zero, or updates would stay deferred after the alignment.
    EXPECT_EQ(moves_.AlignmentDepth(), 0);
    EXPECT_FALSE(moves_.UpdatesDeferred());
}

TEST_F(PieceMovesTest, GlidingMovesTheGroupAndLiftsItToTheTop) {
    CutUnturned(1, 3);
    // Piece 2 is left unjoined and so must stay at (180, 100) when the other two glide away.
    JoinAll({{0, kSideRight}});
    Assemble(100, 100);
    moves_.GlideTo(Piece(1), 400, 300);
    // Only the named piece is animated by the table; its companion is brought along to its place
    // beside it.
    EXPECT_EQ(table_.glides, std::vector<int>{1});
    EXPECT_EQ(table_.glideTargets, std::vector<Point>{P(400, 300)});
    EXPECT_EQ(Piece(1).bodyTablePosition, P(400, 300));
    EXPECT_EQ(Piece(0).bodyTablePosition, P(360, 300));
    EXPECT_EQ(Piece(2).bodyTablePosition, P(180, 100));
    // Index 0 is the top of the stack: the glided piece comes first and its companion right below.
    EXPECT_EQ(puzzle_.stackingOrder[0], 1);
    EXPECT_EQ(puzzle_.stackingOrder[1], 0);
    EXPECT_EQ(Piece(1).flags & kPieceDragged, 0u);
}

TEST_F(PieceMovesTest, APinnedGroupIsNotPickedUp) {
    CutUnturned(1, 2);
    JoinAll({{0, kSideRight}});
    // The pin is set through piece 1 and the pick-up tried on piece 0, so the refusal has to come
    // from the group's shared pin. The dragged flag must not be left behind.
    moves_.SetPinned(Piece(1), true, false);
    GroupList dragged;
    EXPECT_FALSE(moves_.PickUp(Piece(0), dragged));
    EXPECT_EQ(Piece(0).flags & kPieceDragged, 0u);
}

}  // namespace
