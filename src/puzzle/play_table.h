// PlayTable: what the piece rules need of the table window they are played on. The
// table window implements it; the rules themselves never touch a window.
//
// The table is also the pause lock (graphics/animations.h) that keeps the animations
// from drawing while pieces move: the rules hold it around turns and scatters with
// Take(win::INFINITE) and Release(). Holds of the table's own thread nest.
#pragma once

#include <vector>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "graphics/animations.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

struct SPuz;

class PlayTable : public PauseLock {
  public:
    // The client area pieces are kept on and scattered over, and the board's corner.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual Point BoardOrigin() const = 0;
    // Appends the rectangles scattered pieces avoid; flags bit 0 leaves out the
    // preview area, bit 1 the board.
    virtual void ExcludedAreas(std::vector<Rect>& areas, int flags) const = 0;

    // Repainting: a piece's area on the table (with its marker and the frame of the
    // solved picture), any area, and painting what is invalid at once. While a full
    // repaint is pending nothing needs to be invalidated.
    virtual void InvalidatePiece(const SPuz& piece) = 0;
    virtual void InvalidateArea(const Rect& area) = 0;
    virtual bool FullRepaintPending() const = 0;
    virtual void UpdateNow() = 0;
    virtual void RepaintAll() = 0;
    // Re-checks whether the piece lies over the board and recounts the board.
    virtual void RecountBoard(SPuz& piece) = 0;

    // The drag sprite: while one is up, moving the dragged piece only moves it.
    virtual bool HasDragSprite() const = 0;
    virtual void MoveDragSprite(const SPuz& piece) = 0;
    // The visible part of a glide: the piece (with its group, as lifted) floats to
    // the body position `to`; EndGlide takes the floating image down again.
    virtual void BeginGlide(SPuz& piece, Point to) = 0;
    virtual void EndGlide(SPuz& piece) = 0;

    // The drawing part of a quarter turn (the piece's cell and geometry turn; with a
    // pivot, a table point, the piece moves so that the pivot stays put), the turning
    // frame shown before it, and the bevel of a side redrawn in its joined form.
    virtual Status TurnPiece(SPuz& piece, int turns, const Point* pivot) = 0;
    virtual void AnimateTurn(const Rect& frame, Point pivot, int turns) = 0;
    virtual void RedrawJoinedBevel(SPuz& piece, int side) = 0;

    // An animated scatter: the background is painted at once, then every piece is
    // drawn as it lands.
    virtual void BeginScatterDrawing() = 0;
    virtual void DrawPieceNow(const SPuz& piece) = 0;
    virtual void EndScatterDrawing() = 0;

    // The busy cursor shown after a delay, and a fresh choice of cursor under the mouse.
    virtual void ArmBusyCursor(int delayMs) = 0;
    virtual void RefreshCursor() = 0;
};

}  // namespace pw::puzzle
