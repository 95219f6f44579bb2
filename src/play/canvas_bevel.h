// CanvasBevel: the bevel of the puzzle layer drawn on the pieces of one canvas.
#pragma once

#include "play/layer_namespace.h"
#include "play/piece_renderer.h"

namespace pw::puzzle {
struct PieceCanvas;
}

namespace pw::play {

class CanvasBevel : public BevelPainter {
  public:
    explicit CanvasBevel(const PieceCanvas& canvas) : canvas_(canvas) {}
    void DrawBevel(SPuz& piece) override;

  private:
    const PieceCanvas& canvas_;
};

// Chooses the bevel painting mode for a cut from this picture: low memory when the
// free address space is at least 400000 and below 500000 bytes.
void ChooseBevelModeForCut(const PieceCanvas& canvas);

}  // namespace pw::play
