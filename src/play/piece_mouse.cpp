// The piece interaction's mouse events: presses that pick up, turn or start the
// board's drag, moves that carry the piece or the board, releases that drop them.
#include "graphics/sparkle.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/piece_interaction.h"
#include "play/play_commands.h"
#include "play/puz.h"
#include "play/wspuz.h"
#include "ui/mouse_input.h"

namespace pw::play {

namespace {

// These match the offsets that OnMouse computes from the action codes, so the left button must
// come first in each group of codes and the right one second.
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kQuarterTurn = 1;
constexpr int kThreeQuarterTurns = 3;

bool KeyDown(int vk) {
    // The high bit says that the key is down; the low bit is only its toggle state and is masked
    // out.
    return (win::GetKeyState(vk) & 0x8000) != 0;
}

Point P(int x, int y) {
    // Points hold 16-bit coordinates, so larger values are cut to their low 16 bits.
    return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

bool Contains(const Rect& r, Point p) {
    return p.x >= r.x && p.x <= r.x + r.width - 1 && p.y >= r.y && p.y <= r.y + r.height - 1;
}

}  // namespace

void PieceInteraction::OnMouse(MouseEvent& event) {
    const int action = event.action;
    // The link is asked only while nothing is being dragged, so a piece or the board can be
    // carried across it undisturbed.
    if (!Dragging() && !BoardDragging() && OnLink(event)) {
        event.SetHandled();
        return;
    }
    if (action >= kMousePressLeft && action <= kMousePressMiddle) {
        // Subtracting the first code of the group leaves the button index: the left press gives 0,
        // the next code gives 1.
        OnPress(event, action - kMousePressLeft, false);
    } else if (action >= kMouseDoubleClickLeft && action <= kMouseDoubleClickMiddle) {
        OnPress(event, action - kMouseDoubleClickLeft, true);
    } else if (action >= kMouseReleaseLeft && action <= kMouseReleaseMiddle) {
        OnRelease(event, action - kMouseReleaseLeft);
    } else if (action == kMouseMove || action == kMouseDragLeft || action == kMouseDragRight) {
        // At most one of the two gets the move, the board first; with neither in hand the event is
        // still marked as handled.
        if (BoardDragging()) {
            MoveBoard(event);
        } else if (Dragging()) {
            OnDragMove(event);
        }
    } else {
        // Other actions leave unhandled, since they never reach SetHandled below.
        return;
    }
    event.SetHandled();
}

// The solved picture's link sees the pointer before the pieces: its presses and
// the moves and the release that follow them are its own.
bool PieceInteraction::OnLink(MouseEvent& event) {
    SolvedLink& link = table_.Link();
    const Point at = P(event.x, event.y);
    unsigned reaction = SolvedLink::kNothing;
    switch (event.action) {
        case kMousePressLeft:
            reaction = link.Press(at);
            break;
        case kMouseDragLeft:
            reaction = link.Drag(at);
            break;
        case kMouseReleaseLeft:
            reaction = link.Release(at);
            break;
        case kMouseMove:
            reaction = link.Hover(at, win::GetFocus() == table_.SystemWindow());
            break;
        default:
            return false;
    }
    // The reaction is followed even when the link did not take the event, since a hover or a
    // release can matter to the table as well. Only the taken bit keeps the event from the pieces.
    table_.FollowLink(reaction);
    return (reaction & SolvedLink::kTaken) != 0;
}

// With swapped buttons the reported right button turns the other way.
int PieceInteraction::TurnsFor(int button) const {
    const bool swapped = win::GetSystemMetrics(win::SM_SWAPBUTTON) != 0;
    // With normal buttons the right one gives one quarter turn and the others give three. With
    // swapped buttons the right one gives three and the others give one.
    const bool backwards = swapped ? button == kRight : button != kRight;
    return backwards ? kThreeQuarterTurns : kQuarterTurn;
}

void PieceInteraction::OnPress(MouseEvent& event, int button, bool doubleClick) {
    const win::HWND hwnd = table_.SystemWindow();
    // A press first brings the table window to the front, whatever it hits and even when no
    // controller is there.
    if (hwnd != nullptr) {
        if (win::GetActiveWindow() != hwnd) win::SetActiveWindow(hwnd);
        win::SetForegroundWindow(hwnd);
    }
    if (Controller() == nullptr) return;
    SPuz* piece = PieceAt(event.x, event.y);
    // With nothing in hand, a press goes to the piece hit or to the table beside the pieces.
    // During a drag a button other than the left turns the dragged group, and a left press picks
    // up the piece under the pointer.
    if (piece != nullptr && !Dragging()) {
        OnPressOnPiece(event, *piece, button);
        return;
    }
    if (piece == nullptr && !Dragging()) {
        OnPressBeside(event, button, doubleClick);
        return;
    }
    if (Dragging() && button != kLeft) {
        TurnWhileDragging(event, button);
        return;
    }
    // BeginDrag ends the drag that is still running before it lifts the new piece, so the two
    // never overlap.
    if (button == kLeft && piece != nullptr) PickUp(*piece, P(event.x, event.y), true);
}

void PieceInteraction::OnPressOnPiece(MouseEvent& event, SPuz& piece, int button) {
    Puz& controller = *Controller();
    const Puzzle& puzzle = controller.GetPuzzle();
    // Remembered before the keys are looked at, so that it holds for each kind of press on a
    // piece.
    menuPoint_ = P(event.x, event.y);
    // Both keys together must be tested before the turn mode, which Ctrl alone would already
    // switch on. The press ends here even when the puzzle allows no help.
    if (KeyDown(win::VK_CONTROL) && KeyDown(win::VK_MENU)) {
        if ((puzzle.options & kOptionNoHelp) == 0) ShowNeighbour(piece, event.x, event.y, false);
        return;
    }
    const bool turnMode = KeyDown(win::VK_CONTROL) || KeyDown(win::VK_SEPARATOR) ||
                          KeyDown(win::VK_RETURN) || button != kLeft;
    if (turnMode) {
        // In a puzzle without turning, such a press does nothing; it does not fall back to picking
        // the piece up.
        if (!puzzle.CanTurn()) return;
        // The rules take the pivot relative to the piece's cell: a press at x = 230 on a cell at x
        // = 200 gives 30.
        const Point pivot = P(event.x - piece.cellTableRect.x, event.y - piece.cellTableRect.y);
        MoveOutcome outcome;
        Status status = controller.Moves().PressTurn(piece, TurnsFor(button), pivot, outcome);
        if (status.Failed()) status.Report(table_.SystemWindow());
        ShowOutcome(outcome, P(event.x, event.y));
        return;
    }
    PickUp(piece, P(event.x, event.y), true);
}

void PieceInteraction::OnPressBeside(MouseEvent& event, int button, bool doubleClick) {
    Puz& controller = *Controller();
    // The preview is tested before the board, so a left double click on the bare board opens it
    // and does not start a board drag.
    if (button == kLeft && doubleClick && controller.HasPieces()) {
        SendCommand(&controller, kCommandPreview);
        return;
    }
    if (table_.BoardShown() && Contains(table_.BoardRect(), P(event.x, event.y))) {
        if (button == kLeft) StartBoardDrag(P(event.x, event.y));
        return;
    }
}

// The dragged group is put down, turned about the pointer without joining anything,
// and picked up again at once.
void PieceInteraction::TurnWhileDragging(MouseEvent& event, int button) {
    Puz& controller = *Controller();
    if (!controller.GetPuzzle().CanTurn() || button == kLeft) return;
    // The piece and a copy of its group are kept because EndDrag clears dragged_ and the new
    // pick-up fills group_ again.
    SPuz& piece = *dragged_;
    GroupList group = group_;
    // The drag must end first: the group has to lie on the table while it is turned, and its old
    // sprite shows the old orientation. The mouse capture is left alone, so the drag goes on
    // without losing the pointer.
    EndDrag();
    table_.PlaySound(TableSound::kTurn);
    const int turns = button == kRight ? kQuarterTurn : kThreeQuarterTurns;
    Status status = controller.Moves().TurnDragged(piece, group, turns, P(event.x, event.y));
    if (status.Failed()) status.Report(table_.SystemWindow());
    // Silent, because the turn has already made its own sound. The grab point is taken anew at the
    // pointer, so the next move starts from the turned position.
    PickUp(piece, P(event.x, event.y), false);
}

void PieceInteraction::PickUp(SPuz& piece, Point at, bool withSound) {
    // The grab point and the position below belong together: OnDragMove passes both to the rules
    // to place the piece from the pointer, so they must come from the same pick-up.
    grabPoint_ = at;
    if (!BeginDrag(piece)) return;
    grabPosition_ = piece.bodyTablePosition;
    ChooseCursor(at.x, at.y);
    // The flag keeps the capture to one call per drag, since a pick-up after a turn in mid-air
    // still owns it; Drop gives it back.
    if (!captured_) {
        table_.Capture(true);
        captured_ = true;
    }
    if (withSound) table_.PlaySound(TableSound::kPickUp);
}

void PieceInteraction::OnDragMove(MouseEvent& event) {
    Puz& controller = *Controller();
    SPuz& piece = *dragged_;
    // The rules get the start of the drag and the current pointer, not a step since the last
    // event, so a skipped move event adds no error.
    const DragStep step =
        controller.Moves().DragTo(piece, grabPosition_, grabPoint_, P(event.x, event.y));
    if (step.cursorShift.x != 0 || step.cursorShift.y != 0) {
        // The move the system makes of this is dropped: the piece is there already.
        table_.SetCursorPos(event.x + step.cursorShift.x, event.y + step.cursorShift.y, true);
    }
    if (step.bumpSound) table_.PlaySound(TableSound::kEdgeBump);
}

bool PieceInteraction::ReleaseIsClick(const MouseEvent& event) const {
    return IsClick(event, ClickMode::kTest);
}

void PieceInteraction::OnRelease(MouseEvent& event, int button) {
    // Only the left button drops; releasing the one that turned the group in mid-air leaves the
    // drag running.
    if (button != kLeft) return;
    if (BoardDragging()) {
        if (!ReleaseIsClick(event)) DropBoard();  // a click carries the board on
        return;
    }
    if (!Dragging()) return;
    if (ReleaseIsClick(event)) return;  // picked up with a click: carried until the next one
    Drop(P(event.x, event.y));
}

void PieceInteraction::DropNow() {
    // The carry is ended first, so that the mouse tracker no longer holds on to a piece or board
    // that is put down here without a real click.
    SharedMouseTracker().EndCarry();
    if (BoardDragging()) DropBoard();
    if (Dragging()) Drop(P(0, 0));
}

void PieceInteraction::Drop(Point at) {
    Puz& controller = *Controller();
    SPuz& piece = *dragged_;
    // Read before the drag is ended, together with the piece and a copy of the group, because the
    // rules need them after the drag's own state has gone.
    const bool wholeGroup = groupSprite_;
    GroupList group = group_;
    // The sprite and the table hold go before the rules run the drop, so joins and repaints work
    // on a table with nothing floating over it.
    EndDrag();
    if (captured_) {
        table_.Capture(false);
        captured_ = false;
    }
    // A null group tells the rules that the sprite showed only the grabbed piece, as happens for a
    // single piece or after a failed group sprite.
    const MoveOutcome outcome = controller.Moves().Drop(piece, wholeGroup ? &group : nullptr);
    if (outcome.completed) controller.Celebrations().Start();
    ShowOutcome(outcome, at);
    table_.RecountBoard(nullptr, WSPuz::kRecountAll);
    table_.UpdateNow();
    // The piece may have moved or joined under the pointer, so the cursor is chosen again now that
    // Dragging() is false.
    ChooseCursor(at.x, at.y);
    table_.TakeFocus(false);
}

// The sounds in their order; after a join the window shows the joined pieces
// before the sparkle.
void PieceInteraction::ShowOutcome(const MoveOutcome& outcome, Point at) {
    // Sounds play even without a sparkle; an outcome with neither changes nothing on the screen.
    for (TableSound sound : outcome.sounds)
        table_.PlaySound(sound);
    if (!outcome.sparkle) return;
    table_.UpdateNow();
    // A turn sparkles at the place the rules give, a drop at the point passed by the caller.
    if (outcome.turned) {
        Sparkle(table_.SystemWindow(), outcome.sparkleAt.x, outcome.sparkleAt.y, 0, 0);
    } else {
        Sparkle(table_.SystemWindow(), at.x, at.y, 0, kSparkleOnCallingThread);
    }
}

}  // namespace pw::play
