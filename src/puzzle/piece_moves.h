// PieceMoves: the rules that change where pieces lie and how they belong together,
// independent of the mouse: moving a piece and keeping it on the table, turning it
// with its group, the join test that snaps neighbours together, re-placing a group
// exactly, the stacking order, what lies under a group, and pinning. The mouse
// interaction, the commands, the scatter and the hints are all built from these.
//
//     PieceMoves moves(puzzle, table, &score, &controller);
//     GroupList dragged;
//     if (moves.PickUp(piece, dragged)) {       // a left press on a piece
//         DragStep step = moves.DragTo(piece, grabPosition, grabPoint, cursor);
//         ...
//         moves.PutDown(piece, dragged);
//         MoveOutcome dropped = moves.Drop(piece, &dragged);
//     }
//
// Whatever needs the window goes through the PlayTable; what the table should show or
// sound afterwards comes back as a MoveOutcome.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "puzzle/group_list.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/table_sound.h"

namespace pw::puzzle {

class PlayTable;
class Puzzle;
class ScoreKeeper;
class SolvedListener;
struct SPuz;

// How MovePiece repaints: kMoveUpdateNow invalidates the old and the new place and
// paints at once, kMoveInvalidate invalidates both without painting, kMoveQuiet and 0
// invalidate nothing. kMoveAlign (combinable) re-places the piece's group afterwards.
enum MoveFlags : int {
    kMoveUpdateNow = 0x01,
    kMoveInvalidate = 0x02,
    kMoveQuiet = 0x04,
    kMoveAlign = 0x10,
};

// SetGroupDepth's flag that leaves painting to the caller.
constexpr int kDepthNoUpdate = 1;

// The busy cursor shows when an alignment takes longer than this.
constexpr int kAlignBusyDelayMs = 250;

// What the table should show and sound after a turn, a drop or a hint.
struct MoveOutcome {
    std::vector<int> joined;  // the distinct neighbours that joined, in the order met
    bool completed = false;   // a join completed the puzzle
    bool turned = false;
    // The join sparkle: at sparkleAt after a turn; after a drop at the cursor.
    bool sparkle = false;
    Point sparkleAt{0, 0};
    std::vector<TableSound> sounds;  // in the order to play them
};

// One mouse move of a dragged piece.
struct DragStep {
    Point cursorShift{0, 0};  // move the mouse cursor by this (it stays on the piece)
    bool bump = false;        // the piece was pushed against the window's edge
    bool bumpSound = false;   // the first bump of this contact: play the bump sound
    bool firstMove = false;   // the drag left the grab point: one move was counted
};

class PieceMoves {
  public:
    // score and solved are optional and not owned.
    PieceMoves(Puzzle& puzzle, PlayTable& table, ScoreKeeper* score = nullptr,
               SolvedListener* solved = nullptr);

    Puzzle& GetPuzzle() const { return puzzle_; }
    PlayTable& Table() const { return table_; }
    ScoreKeeper* Score() const { return score_; }
    SolvedListener* Solved() const { return solved_; }

    // Sets the piece's body table position; answers no when it lies there already.
    bool MovePiece(SPuz& piece, int x, int y, int flags);
    // How far the proposed body position must move so that keep (relative to it; the
    // body without its outer pixel when null) stays on the table window.
    Point ClampToTable(const SPuz& piece, int x, int y, const Rect* keep = nullptr) const;

    // Moves the piece's group (or the given list, the piece a member) to the stacking
    // position; painting waits for the caller with kDepthNoUpdate.
    void SetGroupDepth(SPuz& piece, int depth, GroupList* list = nullptr, int flag = 0);

    // The join test of one piece: joins every side that lies within reach of its
    // neighbour at the same rotation, and every further seam inside the merged group.
    // Answers the first joined neighbour (in test mode the first that would join).
    SPuz* TryJoin(SPuz& piece, bool testOnly = false);
    // Joins the side with its neighbour's facing side.
    void JoinSides(SPuz& piece, int side);
    // Places every member of the group exactly next to its joined neighbours, turning
    // those that lie differently, breadth-first from the list's first member (the
    // piece when no list is given; then each moved piece is invalidated, otherwise the
    // group's area once at the end unless invalidateGroup is no).
    void AlignGroup(SPuz& piece, GroupList* list = nullptr, bool testFirst = false,
                    bool invalidateGroup = true);
    // Turns the piece, and with it its group, by 1, 2 or 3 quarter turns clockwise;
    // with a pivot (a table point) the piece turns about it. The outermost turn runs
    // the join test; outcome (optional) tells what to show. A failure changes nothing.
    Status RotatePiece(SPuz& piece, int turns, GroupList* list = nullptr,
                       const Point* pivot = nullptr, MoveOutcome* outcome = nullptr);

    // Does the piece's group cover at least 80 % of some other group? The answer is
    // kept in the piece's cover bits until it moves or is restacked.
    bool CoversOthers(SPuz& piece);
    // Brings the groups lying under the piece's group above it, nearest first, keeping
    // their order; answers whether anything moved.
    bool RevealCovered(SPuz& piece);
    // Pins or unpins the piece's group. Pinning makes the piece the group's marker,
    // or with keepMarker keeps the group's one existing marker.
    void SetPinned(SPuz& piece, bool on, bool keepMarker);

    // Moves the piece with its group to a body position with the table's glide.
    void GlideTo(SPuz& piece, int x, int y);

    // The piece interaction's rules. PickUp lifts the piece's group to the top of the
    // stacking order and marks the piece dragged; a pinned group is not picked up.
    bool PickUp(SPuz& piece, GroupList& group);
    // One mouse move while the piece is dragged from grabPoint (where it lay at
    // grabPosition) with the cursor now at cursor.
    DragStep DragTo(SPuz& piece, Point grabPosition, Point grabPoint, Point cursor);
    // Ends the drag: the dragged marks are cleared; a piece that moved marks the
    // puzzle modified.
    void PutDown(SPuz& piece, GroupList& group);
    // After PutDown: re-places the dropped group and runs the join test of every
    // member; the joined neighbour's group stays where it lies.
    MoveOutcome Drop(SPuz& piece, GroupList* dragged);
    // The turn commands: turns the piece's group about the pivot (relative to the
    // piece's cell on the table; the body's centre when null). Nothing for a puzzle
    // without turning, a dragged piece or a pinned group.
    Status TurnCommand(SPuz& piece, int turns, const Point* cellPivot, MoveOutcome& outcome);
    // A turn by a mouse press on the piece: TurnCommand, and one move counted when the
    // group turned on an unsolved puzzle.
    Status PressTurn(SPuz& piece, int turns, Point cellPivot, MoveOutcome& outcome);
    // A turn of the dragged group in mid-air (between PutDown and PickUp): about the
    // pivot (a table point), without joining anything.
    Status TurnDragged(SPuz& piece, GroupList& group, int turns, Point pivot);

    // The table's counters: while the alignment depth is not 0 moves do not re-align
    // and turns do not join; while updates are deferred pinning does not paint.
    std::int32_t AlignmentDepth() const { return alignmentDepth_; }
    bool UpdatesDeferred() const { return updateDeferral_ > 0; }
    std::int32_t* UpdateDeferral() { return &updateDeferral_; }

    // Joins made since the puzzle was cut (a hint counts the joins it made).
    int JoinCount() const { return joinCount_; }

  private:
    void Invalidate(const Rect& area);
    void CloseSeams(SPuz& piece);
    void PlaceGroup(int start, GroupList* turnList, int moveFlags);
    void JoinAfterTurn(SPuz& piece, GroupList* list, MoveOutcome* outcome);
    void LiftGroup(SPuz& piece, GroupList& group);

    Puzzle& puzzle_;
    PlayTable& table_;
    ScoreKeeper* score_;
    SolvedListener* solved_;
    std::int32_t alignmentDepth_ = 0;
    std::int32_t updateDeferral_ = 0;
    std::int32_t turnDepth_ = 0;
    int joinCount_ = 0;
};

}  // namespace pw::puzzle
