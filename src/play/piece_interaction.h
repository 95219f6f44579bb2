// PieceInteraction: what the player does with the pieces through the mouse on the
// table window: picking a piece or a joined group up (by dragging, or with a click
// that carries it until the next click), moving it with its drag sprite, turning it
// in quarter turns (also in mid-air), dropping it so that it joins its neighbours,
// dragging the board, and the two help gestures. The rules themselves are the
// PieceMoves of the puzzle; this class turns mouse events into them and shows what
// they did.
#pragma once

#include <memory>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "graphics/drag_sprite.h"
#include "play/layer_namespace.h"
#include "puzzle/group_list.h"
#include "puzzle/piece_moves.h"
#include "ui/event.h"

namespace pw::play {

class Puz;
class WSPuz;

class PieceInteraction {
  public:
    // The cursor resources of the table.
    static constexpr int kGrabCursor = 300;
    static constexpr int kCoverCursor = 301;
    // The sprite of a glide travels for this long.
    static constexpr win::DWORD kGlideMs = 500;

    explicit PieceInteraction(WSPuz& table);
    ~PieceInteraction();

    PieceInteraction(const PieceInteraction&) = delete;
    PieceInteraction& operator=(const PieceInteraction&) = delete;

    // The topmost piece with an opaque pixel at the table point, or null.
    SPuz* PieceAt(int x, int y) const;

    // Makes the piece the dragged piece: its group goes to the top of the stacking
    // order and floats in a drag sprite; false when it is pinned or no sprite could
    // be made (reported).
    bool BeginDrag(SPuz& piece);
    // Ends the drag of the dragged piece (the sprite goes; the drop is not run).
    void EndDrag();
    SPuz* Dragged() const { return dragged_; }
    bool Dragging() const { return dragged_ != nullptr; }
    bool BoardDragging() const { return boardSprite_ != nullptr; }
    bool HasSprite() const { return sprite_ != nullptr; }
    DragSprite* Sprite() const { return sprite_.get(); }
    Point GrabPoint() const { return grabPoint_; }
    Point GrabPosition() const { return grabPosition_; }

    // The rules' view of the sprite: it follows the dragged piece, and a glide lifts
    // the piece's group into it and floats it to a body position.
    void MoveSprite(const SPuz& piece);
    void BeginGlide(SPuz& piece, Point to);
    void EndGlide(SPuz& piece);

    // A mouse event of the table window.
    void OnMouse(MouseEvent& event);
    // A left release at (0, 0): drops the dragged piece where it is (the program
    // goes to the background, a message box is raised).
    void DropNow();
    // The cursor for the table point; false when the table has no choice to make.
    bool ChooseCursor(int x, int y);

    // The neighbour hint for the side of the piece nearest to the table point;
    // answers whether there is one (testOnly: nothing is shown).
    bool ShowNeighbour(SPuz& piece, int x, int y, bool testOnly);
    // Moves the piece with its group to a body position with a visible glide.
    void GlideTo(SPuz& piece, int x, int y);
    // Plays the sounds of a turn, a drop or a hint and shows its sparkle (after a
    // drop at the table point).
    void ShowOutcome(const MoveOutcome& outcome, Point at);

  private:
    Puz* Controller() const;
    bool OnLink(MouseEvent& event);
    Status MakeSprite(SPuz& piece, GroupList& group);
    void OnPress(MouseEvent& event, int button, bool doubleClick);
    void OnPressOnPiece(MouseEvent& event, SPuz& piece, int button);
    void OnPressBeside(MouseEvent& event, int button, bool doubleClick);
    void TurnWhileDragging(MouseEvent& event, int button);
    void PickUp(SPuz& piece, Point at, bool withSound);
    void OnDragMove(MouseEvent& event);
    void OnRelease(MouseEvent& event, int button);
    void Drop(Point at);
    void StartBoardDrag(Point at);
    void MoveBoard(MouseEvent& event);
    void DropBoard();
    bool ReleaseIsClick(const MouseEvent& event) const;
    int TurnsFor(int button) const;

    WSPuz& table_;
    SPuz* dragged_ = nullptr;
    GroupList group_;
    // The sprite shows the whole group (else the grabbed piece alone).
    bool groupSprite_ = false;
    std::unique_ptr<DragSprite> sprite_;
    Point grabPoint_{0, 0};
    Point grabPosition_{0, 0};
    Point menuPoint_{0, 0};
    bool captured_ = false;
    // The board being dragged, and where it was grabbed.
    std::unique_ptr<DragSprite> boardSprite_;
    Point boardGrab_{0, 0};
};

}  // namespace pw::play
