// AtlasPainter: the drawing side of a cut. It makes the image and mask atlases
// and prepares each piece's cell in them from the full-size picture: the picture
// turned to the piece's rotation, the shape in the mask atlas, the picture inside
// the shape in the image atlas and the bevel over its border.
//
//     PieceCanvas canvas;  canvas.picture = picture.get();
//     AtlasPainter painter(canvas, &bevel);
//     Status status = MakePiezas(puzzle, &painter);
//     // painter.TakeImageAtlas() / TakeMaskAtlas() hand the atlases on.
#pragma once

#include <memory>

#include "play/layer_namespace.h"
#include "play/piece_renderer.h"
#include "puzzle/make_piezas.h"

namespace pw::gfx {
class BmpBuf;
}

namespace pw::puzzle {
struct PieceCanvas;
}

namespace pw::play {

class AtlasPainter : public CutPainter {
  public:
    // canvas.picture is the picture at the cut's size; the atlases the painter
    // makes are set into canvas as well.
    AtlasPainter(PieceCanvas& canvas, BevelPainter* bevel);
    ~AtlasPainter() override;

    Status CreateAtlases(Puzzle& puzzle, int width, int height) override;
    void BeginCells(Puzzle& puzzle) override;
    Status PrepareCell(Puzzle& puzzle, SPuz& piece, int x, int y) override;
    void Progress(int percent) override { lastPercent_ = percent; }
    void EndCells(Puzzle& puzzle) override;

    BmpBuf* ImageAtlas() const { return image_.get(); }
    BmpBuf* MaskAtlas() const { return mask_.get(); }
    std::unique_ptr<BmpBuf> TakeImageAtlas();
    std::unique_ptr<BmpBuf> TakeMaskAtlas();
    int LastPercent() const { return lastPercent_; }

  private:
    PieceCanvas& canvas_;
    PieceRenderer renderer_;
    std::unique_ptr<BmpBuf> image_;
    std::unique_ptr<BmpBuf> mask_;
    int lastPercent_ = 0;
};

// Places the piece's cell at (x, y) in both atlases and draws it there at the
// piece's rotation.
Status PrepareCell(PieceRenderer& renderer, SPuz& piece, int x, int y);

}  // namespace pw::play
