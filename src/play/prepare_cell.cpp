/*
 * Makes the two atlases for a cut and draws each piece's cell into them through a PieceRenderer.
 * The atlases must be created before cells are prepared, since the renderer reaches them through
 * the shared canvas. The painter owns them until they are taken.
 */
#include "play/prepare_cell.h"

#include "graphics/bmp_buf.h"
#include "graphics/dc_screen.h"
#include "play/canvas_bevel.h"
#include "play/layer_namespace.h"
#include "puzzle/piece_canvas.h"
#include "puzzle/spuz.h"

namespace pw::play {

namespace {}  // namespace

Status PrepareCell(PieceRenderer& renderer, SPuz& piece, int x, int y) {
    piece.MoveCellTo(x, y);
    // RotatePiece adds its turns to the rotation, so the piece must start from 0 to end at its
    // own: 3 gives 0 + 3, not 3 + 3.
    const int turns = piece.rotation;
    piece.rotation = 0;
    return renderer.RotatePiece(piece, turns, nullptr, true);
}

AtlasPainter::AtlasPainter(PieceCanvas& canvas, BevelPainter* bevel)
    : canvas_(canvas), renderer_(canvas, bevel) {}

AtlasPainter::~AtlasPainter() {
    // After a Take call image_ is null, so the canvas keeps its pointer to the atlas that was
    // handed on.
    if (canvas_.imageAtlas == image_.get()) canvas_.imageAtlas = nullptr;
    if (canvas_.maskAtlas == mask_.get()) canvas_.maskAtlas = nullptr;
}

Status AtlasPainter::CreateAtlases(Puzzle&, int width, int height) {
    DCScreen screen;
    image_ = NewBmpBuf(screen, width, height);
    mask_ = NewBmpBuf(screen, width, height);
    if (!image_->IsComplete() || !mask_->IsComplete()) {
        image_.reset();
        mask_.reset();
        return Status(kStatusNoMemory);
    }
    image_->Clear(BmpBuf::kBlack);
    mask_->Clear(BmpBuf::kWhite);
    canvas_.imageAtlas = image_.get();
    canvas_.maskAtlas = mask_.get();
    return StatusOk;
}

void AtlasPainter::BeginCells(Puzzle&) {
    lastPercent_ = 0;
    ChooseBevelModeForCut(canvas_);
}

Status AtlasPainter::PrepareCell(Puzzle&, SPuz& piece, int x, int y) {
    // Qualified because the member of the same name hides the free function.
    return pw::play::PrepareCell(renderer_, piece, x, y);
}

void AtlasPainter::EndCells(Puzzle&) {
    PieceRenderer::ReleaseScratch();
}

std::unique_ptr<BmpBuf> AtlasPainter::TakeImageAtlas() {
    return std::move(image_);
}

std::unique_ptr<BmpBuf> AtlasPainter::TakeMaskAtlas() {
    return std::move(mask_);
}

}  // namespace pw::play
