// The piece interaction: finding the piece under a point, the drag and its sprite,
// the glide the rules ask for, the cursor and the neighbour hint.
#include "play/piece_interaction.h"

#include <cstdlib>

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/glide.h"
#include "graphics/sparkle.h"
#include "graphics/zoom_rect.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/piece_sprite.h"
#include "play/puz.h"
#include "play/shadow_for.h"
#include "play/wspuz.h"
#include "ui/application.h"

namespace pw::play {

namespace {

// The pointing hand and the closed hand of the framework's cursors stand in for
// table cursors the program's resources do not have.
constexpr int kPointingHandCursor = 0;
constexpr int kClosedHandCursor = 1;
// The solved picture's link shows the framework's pointing hand.
constexpr int kLinkCursor = 100;

// The neighbour hint: a strip along the side flies to the neighbour, which then
// pulses between its own size and a larger one.
constexpr int kHintStrip = 3;
// A neighbour side of up to 50 pixels grows to 100, and a longer one doubles, so small pieces
// still give a visible pulse.
constexpr int kHintSmallSide = 50;
constexpr int kHintLargeSide = 100;
constexpr win::DWORD kHintFlyMs = 300;
constexpr win::DWORD kHintPulseMs = 200;
constexpr win::DWORD kHintSettleMs = 250;
constexpr int kHintOutline = 3;

// The sprite's corner follows the glide's points.
class SpriteGlide : public GlideTarget {
  public:
    // Keeps only a reference, so the sprite must stay alive until the glide has ended.
    explicit SpriteGlide(DragSprite& sprite) : sprite_(sprite) {}
    void GlideMove(int x, int y) override {
        Status moved = sprite_.MoveSprite(x, y);
        moved.Dismiss();  // without scratch memory the sprite jumps at the next point
    }

  private:
    DragSprite& sprite_;
};

// Tries the program's own cursor resource, then the application's fallback cursor, then its arrow.
// Without an application object the system arrow is loaded directly.
win::HCURSOR TableCursor(int resource, int fallback) {
    Application* app = Application::Current();
    if (app == nullptr) return win::LoadCursorA(nullptr, win::IDC_ARROW);
    win::HCURSOR cursor = win::LoadCursorA(app->Instance(), win::MAKEINTRESOURCEA(resource));
    if (cursor == nullptr) cursor = app->Cursor(fallback);
    return cursor != nullptr ? cursor : app->Cursor(Application::kArrowCursor);
}

win::HCURSOR ArrowCursor() {
    Application* app = Application::Current();
    win::HCURSOR arrow = app != nullptr ? app->Cursor(Application::kArrowCursor) : nullptr;
    return arrow != nullptr ? arrow : win::LoadCursorA(nullptr, win::IDC_ARROW);
}

bool Contains(const Rect& r, int x, int y) {
    // The right and bottom edges lie outside: x = 10 with width 5 covers 10 to 14, and a rectangle
    // of zero width or height contains no point.
    return x >= r.x && x <= r.x + r.width - 1 && y >= r.y && y <= r.y + r.height - 1;
}

// A key or a mouse button is waiting: an animation is cut short.
bool InputWaiting() {
    return win::GetInputState() != 0;
}

Rect Grown(const Rect& target) {
    // Each side is sized by itself and the result stays centred on the target. A 40 x 60 target
    // becomes 100 x 120, moved left by (100 - 40) / 2 = 30 and up by (120 - 60) / 2 = 30.
    const int w = target.width <= kHintSmallSide ? kHintLargeSide : 2 * target.width;
    const int h = target.height <= kHintSmallSide ? kHintLargeSide : 2 * target.height;
    return MakeRect(target.x - (w - target.width) / 2, target.y - (h - target.height) / 2, w, h);
}

// The strip along the body side facing the table direction.
Rect SideStrip(const SPuz& piece, int direction) {
    // The strip lies inside the body, so the right and bottom cases step back by its thickness
    // from the far edge. A direction other than left, top or right is taken as the bottom.
    const Point p = piece.bodyTablePosition;
    const int w = piece.body.width;
    const int h = piece.body.height;
    switch (direction) {
        case kSideLeft:
            return MakeRect(p.x, p.y, kHintStrip, h);
        case kSideTop:
            return MakeRect(p.x, p.y, w, kHintStrip);
        case kSideRight:
            return MakeRect(p.x + w - kHintStrip, p.y, kHintStrip, h);
        default:
            return MakeRect(p.x, p.y + h - kHintStrip, w, kHintStrip);
    }
}

Rect BodyOnTable(const SPuz& piece) {
    return MakeRect(piece.bodyTablePosition.x, piece.bodyTablePosition.y, piece.body.width,
                    piece.body.height);
}

}  // namespace

PieceInteraction::PieceInteraction(WSPuz& table) : table_(table) {}

PieceInteraction::~PieceInteraction() = default;

Puz* PieceInteraction::Controller() const {
    return table_.Controller();
}

SPuz* PieceInteraction::PieceAt(int x, int y) const {
    Puz* controller = Controller();
    // The pixel test below needs the mask atlas, so there are no hits before the images exist, nor
    // on a table window that is not the main one.
    if (controller == nullptr || !controller->HasPieceImages() || !table_.IsMainTable())
        return nullptr;
    Puzzle& puzzle = controller->GetPuzzle();
    const win::HDC mask = controller->MaskAtlas()->Context()->Handle();
    // The stacking order is walked from its front and the first hit wins, so the front of the list
    // must hold the topmost piece.
    for (const std::int16_t index : puzzle.stackingOrder) {
        SPuz& piece = puzzle.pieces[index];
        const Rect& at = piece.cellTableRect;
        if (!Contains(at, x, y)) continue;
        // Moves the table point into the mask atlas. With the cell on the table at x = 200 and in
        // the atlas at x = 64, a point at x = 210 reads column 210 - 200 + 64 = 74.
        const int mx = x - at.x + piece.cell.x;
        const int my = y - at.y + piece.cell.y;
        // Black in the mask marks the piece itself. A failed GetPixel returns all bits set, which
        // is not black, so it counts as a miss and the search goes on to the pieces below.
        if ((win::GetPixel(mask, mx, my) & 0x00FFFFFF) == 0) return &piece;
    }
    return nullptr;
}

// ---- The drag and its sprite ----

Status PieceInteraction::MakeSprite(SPuz& piece, GroupList& group) {
    Puz& controller = *Controller();
    const SpriteSource source{&table_, controller.ImageAtlas(), controller.MaskAtlas(),
                              ShadowFor(controller.GetPuzzle(), controller.ImageAtlas())};
    // Cleared first because Drop reads this flag to decide whether the rules get the whole group;
    // it becomes true only when a group sprite was really made.
    groupSprite_ = false;
    if (group.Size() > 1) {
        const Rect bounds = group.Bounds(controller.GetPuzzle(), GroupBounds::kCells);
        sprite_ = MakeGroupSprite(source, controller.GetPuzzle(), group.members, bounds);
        if (sprite_ != nullptr) {
            // The grab is the offset of the piece's cell within the group's bounds. Callers can
            // then move either kind of sprite by the cell corner of the piece: a cell at x = 150
            // in bounds starting at 120 gives a grab of 30.
            sprite_->SetGrab(piece.cellTableRect.x - bounds.x, piece.cellTableRect.y - bounds.y);
            groupSprite_ = true;
            return StatusOk;
        }
    }
    // Reached for a single piece, and also when the group sprite could not be made; the piece then
    // floats alone.
    Status status = MakePieceSprite(source, piece, sprite_);
    if (status.Failed()) {
        status.Dismiss();  // tried once more before it counts
        status = MakePieceSprite(source, piece, sprite_);
    }
    return status;
}

bool PieceInteraction::BeginDrag(SPuz& piece) {
    Puz* controller = Controller();
    if (controller == nullptr || !controller->HasPieceImages()) return false;
    // This hold lasts for the whole drag and is given back by EndDrag, so each failing exit below
    // must release it. It is taken before EndDrag ends an earlier drag, whose Release belongs to
    // that earlier drag's own Take.
    table_.Take(win::INFINITE);
    if (Dragging()) EndDrag();
    table_.UpdateNow();
    // PickUp also fills group_, which the sprite, EndDrag and Drop use afterwards.
    if (!controller->Moves().PickUp(piece, group_)) {
        table_.Release();
        return false;
    }
    Status status = MakeSprite(piece, group_);
    if (status.Failed()) {
        // Undoes the PickUp above, so that the group does not stay lifted without a sprite to show
        // it.
        controller->Moves().PutDown(piece, group_);
        table_.Release();
        status.Report(table_.SystemWindow());
        return false;
    }
    // Set last: from here on Dragging() is true and EndDrag has both a lifted group and a table
    // hold to undo.
    dragged_ = &piece;
    return true;
}

void PieceInteraction::EndDrag() {
    if (dragged_ == nullptr) return;
    SPuz& piece = *dragged_;
    // Cleared before the group is put down, so Dragging() is already false for whatever runs
    // during the steps below. The reference taken just above keeps the piece at hand.
    dragged_ = nullptr;
    Controller()->Moves().PutDown(piece, group_);
    sprite_.reset();
    table_.Release();
}

void PieceInteraction::MoveSprite(const SPuz& piece) {
    if (sprite_ == nullptr) return;
    Status moved = sprite_->MoveSprite(piece.cellTableRect.x, piece.cellTableRect.y);
    moved.Dismiss();  // without scratch memory the sprite catches up at the next move
}

// The rules have lifted the group already; its sprite floats to the target.
void PieceInteraction::BeginGlide(SPuz& piece, Point to) {
    Puz* controller = Controller();
    if (controller == nullptr || !controller->HasPieceImages()) return;
    // On success the table stays held after this method returns, and EndGlide releases it.
    table_.Take(win::INFINITE);
    GroupList group = CollectGroup(controller->GetPuzzle(), piece.index);
    Status status = MakeSprite(piece, group);
    if (status.Failed()) {
        status.Dismiss();  // the piece simply jumps to its place
        // The empty sprite pointer tells EndGlide that the hold has already been given back here.
        sprite_.reset();
        table_.Release();
        return;
    }
    // The target is a body position but the sprite moves by its cell corner, so the distance
    // between the two is added. With the cell at x = 100 and the body at 108, dx is -8, and a body
    // target of 300 puts the cell at 292.
    const int dx = piece.cellTableRect.x - piece.bodyTablePosition.x;
    const int dy = piece.cellTableRect.y - piece.bodyTablePosition.y;
    SpriteGlide glide(*sprite_);
    Glide(piece.cellTableRect.x, piece.cellTableRect.y, to.x + dx, to.y + dy, glide, kGlideMs,
          true);
}

void PieceInteraction::EndGlide(SPuz& piece) {
    Puz* controller = Controller();
    if (controller == nullptr || !controller->HasPieceImages()) return;
    // The flag is cleared for the whole group, and also when BeginGlide could make no sprite.
    for (int index : CollectGroup(controller->GetPuzzle(), piece.index).members)
        controller->GetPuzzle().pieces[index].flags &= ~kPieceInDraggedGroup;
    // A sprite present here means that BeginGlide kept its hold on the table. Releasing without
    // this test would give back a hold that the failed glide had already returned.
    const bool had = sprite_ != nullptr;
    sprite_.reset();
    if (had) table_.Release();
}

void PieceInteraction::GlideTo(SPuz& piece, int x, int y) {
    // Goes through the rules and not straight to BeginGlide, which only floats the sprite and
    // leaves the piece's position alone.
    if (Controller() != nullptr) Controller()->Moves().GlideTo(piece, x, y);
}

// ---- The cursor ----

bool PieceInteraction::ChooseCursor(int x, int y) {
    Puz* controller = Controller();
    if (controller == nullptr) return false;
    // The tests run in order of priority: a drag of a piece or of the board decides before
    // anything under the pointer is looked at, and the link comes before the pieces.
    if (Dragging()) {
        win::SetCursor(TableCursor(kGrabCursor, kClosedHandCursor));
        return true;
    }
    if (BoardDragging()) {
        win::SetCursor(ArrowCursor());
        return true;
    }
    const SolvedLink& link = table_.Link();
    if (link.Active() && link.Area().Contains(x, y)) {
        win::SetCursor(TableCursor(kLinkCursor, kPointingHandCursor));
        return true;
    }
    SPuz* piece = PieceAt(x, y);
    if (piece != nullptr && controller->Moves().CoversOthers(*piece)) {
        win::SetCursor(TableCursor(kCoverCursor, kPointingHandCursor));
        return true;
    }
    win::SetCursor(ArrowCursor());
    return true;
}

// ---- The neighbour hint ----

bool PieceInteraction::ShowNeighbour(SPuz& piece, int x, int y, bool testOnly) {
    Puz* controller = Controller();
    if (controller == nullptr) return false;
    Puzzle& puzzle = controller->GetPuzzle();
    if ((puzzle.options & kOptionNoHelp) != 0) return false;
    // Pending painting is finished before the animation draws; a test must leave the screen
    // untouched.
    if (!testOnly) table_.UpdateNow();
    // Measures the point from the centre of the body, and the larger distance picks the side. For
    // a 40 x 60 body at (100, 100) and the point (135, 120), dx is 15 and dy is -10, so the right
    // side is chosen. Equal distances go to top or bottom, and the exact centre gives the bottom.
    const int dx = x - piece.body.width / 2 - piece.bodyTablePosition.x;
    const int dy = y - piece.body.height / 2 - piece.bodyTablePosition.y;
    const int direction = std::abs(dy) < std::abs(dx) ? (dx < 0 ? kSideLeft : kSideRight)
                                                      : (dy < 0 ? kSideTop : kSideBottom);
    // The direction is one of the table, while neighbours and joins are kept by the piece's own
    // sides, which differ once it is turned.
    const int side = piece.SideFacing(direction);
    SPuz* neighbour = puzzle.Neighbour(piece, side);
    // A border side has no neighbour, and a side already joined needs no hint.
    if (neighbour == nullptr || piece.IsJoined(side)) return false;
    if (testOnly) return true;

    // The zoom rectangles are in screen coordinates, while the sparkle further down takes the
    // window's own.
    const Rect target = table_.ToScreen(BodyOnTable(*neighbour));
    const Rect large = Grown(target);
    ZoomRect(table_.ToScreen(SideStrip(piece, direction)), target, kHintFlyMs, kHintOutline, 0);
    // The neighbour's group comes to depth 0 and is painted before the pulses, so that they do not
    // surround a covered piece.
    controller->Moves().SetGroupDepth(*neighbour, 0);
    table_.UpdateNow();
    // Each pulse starts at the size where the one before ended, so the outline grows and shrinks
    // without a jump. The four take 300 + 200 + 200 + 250 = 950 ms if nothing cuts them short.
    const struct {
        Rect from, to;
        win::DWORD ms;
    } pulses[] = {{target, large, kHintFlyMs},
                  {large, target, kHintPulseMs},
                  {target, large, kHintPulseMs},
                  {large, target, kHintSettleMs}};
    for (const auto& pulse : pulses) {
        // Waiting input skips only the remaining pulses; the sparkle and the counting of the hint
        // still follow.
        if (InputWaiting()) break;
        ZoomRect(pulse.from, pulse.to, pulse.ms, kHintOutline, 0);
    }
    const Rect body = BodyOnTable(*neighbour);
    Sparkle(table_.SystemWindow(), body.x + body.width / 2, body.y + body.height / 2, 0, 0);
    controller->Score().CountHint(0);
    return true;
}

}  // namespace pw::play
