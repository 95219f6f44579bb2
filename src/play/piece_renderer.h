// PieceRenderer: draws pieces from the puzzle's two atlases and turns a piece's
// cell in quarter turns. The image atlas holds each piece's picture with its bevel
// (black outside the piece), the mask atlas its shape (black inside, white outside).
//
//     PieceRenderer renderer(canvas, &bevel);
//     renderer.RotatePiece(piece, 1);           // a quarter turn clockwise
//     renderer.DrawPiece(piece, dc, nullptr);
#pragma once

#include "foundation/rect.h"
#include "foundation/status.h"
#include "play/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
class DC;
}  // namespace pw::gfx

namespace pw::puzzle {
struct PieceCanvas;
struct SPuz;
}  // namespace pw::puzzle

namespace pw::play {

// Draws the bevel of all four sides of a piece into its image cell (the outline
// and bevel drawing of the puzzle layer).
class BevelPainter {
  public:
    virtual ~BevelPainter() = default;
    virtual void DrawBevel(SPuz& piece) = 0;
};

class PieceRenderer {
  public:
    // canvas and bevel (null: no bevel) stay owned by the caller.
    PieceRenderer(PieceCanvas& canvas, BevelPainter* bevel);

    // The drawing part of a turn: turns the piece's cell contents and geometry by
    // turns quarter turns clockwise (0 to 3) and sets the new rotation. With a
    // pivot (a table point), the piece moves so that the point of the piece under
    // it stays there. fromCut marks the first preparation of a freshly cut cell
    // (its mask cell is white already). kStatusNoMemory without memory for the
    // scratch square; then nothing changes.
    Status RotatePiece(SPuz& piece, int turns, const Point* pivot = nullptr, bool fromCut = false);

    // Draws the piece at its table rectangle into dc; target is the bitmap behind dc
    // when it has direct pixels (a sprite's background), else null.
    void DrawPiece(const SPuz& piece, DC& dc, BmpBuf* target) const;

    PieceCanvas& Canvas() const { return canvas_; }

    // The side of the square a cell is turned in.
    static int ScratchSide(int width, int height, bool sixteenColours);
    // Where the turned content of a cell (w x h after the turn) starts in the
    // square of side s after a turn of turns quarter turns.
    static Point TurnedStart(int turns, int s, int w, int h);
    // The offset of the body inside the cell as the piece lies unturned.
    static Point UnturnedBodyOffset(const SPuz& piece);

    // Drops the shared scratch bitmaps (registered with the graphics start-up).
    static void ReleaseScratch();

  private:
    void FillFromPicture(BmpBuf& square, const SPuz& piece, int newRotation) const;
    void FillFromCell(BmpBuf& square, const SPuz& piece, int turns) const;
    void WriteBackFromPicture(SPuz& piece, BmpBuf& square, bool fromCut) const;
    void WriteBackFromCell(SPuz& piece, BmpBuf& square, int turns) const;
    void DrawThroughTarget(const SPuz& piece, BmpBuf& target) const;
    void DrawThroughScratch(const SPuz& piece, DC& dc) const;
    void DrawStraight(const SPuz& piece, DC& dc) const;

    PieceCanvas& canvas_;
    BevelPainter* bevel_;
};

// The display shows at most 16 colours.
bool SixteenColourDisplay();

// Where the marker bar of a pinned group's marker piece lies on the table.
Rect MarkerBarRect(const SPuz& piece);
bool IsPinnedMarker(const SPuz& piece);

}  // namespace pw::play
