// The board's drag: a left press on the board beside the pieces lifts it into a
// drag sprite; it follows the pointer inside the window and settles at the release.
#include "graphics/bmp_buf.h"
#include "graphics/dc_screen.h"
#include "play/layer_namespace.h"
#include "play/piece_interaction.h"
#include "play/puz.h"
#include "play/shadow_for.h"
#include "play/wspuz.h"

namespace pw::play {

namespace {

// The sprite reaches this far beyond the board for its shadow.
constexpr int kBoardShadowRoom = 4;

bool InsideClient(const WSPuz& table, int x, int y) {
    return x >= 0 && y >= 0 && x < table.ClientWidth() && y < table.ClientHeight();
}

}  // namespace

void PieceInteraction::StartBoardDrag(Point at) {
    Puz& controller = *Controller();
    BmpBuf* half = controller.HalfPicture();
    if (half == nullptr) return;
    const Rect board = table_.BoardRect();
    Rect r = board;
    r.width = static_cast<std::int16_t>(r.width + kBoardShadowRoom);
    r.height = static_cast<std::int16_t>(r.height + kBoardShadowRoom);
    DCScreen screen;
    std::unique_ptr<BmpBuf> shape = NewBmpBuf(screen, board.width, board.height);
    auto sprite = std::make_unique<DragSprite>(&table_, r, half,
                                               MakeRect(0, 0, half->Width(), half->Height()));
    if (!sprite->IsComplete() || !shape->IsComplete()) return;  // no memory: the press does nothing
    shape->Clear(BmpBuf::kBlack);
    sprite->SetShadow(*shape, MakeRect(0, 0, board.width, board.height),
                      ShadowFor(controller.GetPuzzle(), controller.ImageAtlas()));
    boardGrab_ =
        Point{static_cast<std::int16_t>(at.x - board.x), static_cast<std::int16_t>(at.y - board.y)};
    sprite->SetGrab(boardGrab_.x, boardGrab_.y);
    // The board floats in its sprite: the table under it is painted without it.
    table_.SetBoardLifted(true);
    sprite->SaveBackground(true);
    boardSprite_ = std::move(sprite);
    table_.Capture(true);
}

void PieceInteraction::MoveBoard(MouseEvent& event) {
    if (!InsideClient(table_, event.x, event.y)) return;
    Status moved = boardSprite_->MoveSprite(event.x, event.y);
    moved.Dismiss();  // without scratch memory the board catches up at the next move
}

void PieceInteraction::DropBoard() {
    const Rect old = table_.BoardRect();
    const Rect& placed = boardSprite_->SpriteRect();
    table_.InvalidateArea(old);
    table_.SetBoardOrigin(Point{placed.x, placed.y});
    boardSprite_.reset();
    table_.SetBoardLifted(false);
    table_.Capture(false);
    table_.RecountBoard(nullptr, WSPuz::kRecountAll);
    table_.InvalidateArea(table_.BoardRect());
}

}  // namespace pw::play
