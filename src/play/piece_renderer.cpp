/*
 * Turns a piece's cell in the atlases and draws it onto the table. A turn has three steps: the
 * content goes into a scratch square and is turned there, the piece's geometry is turned, and the
 * result is written back to the atlas at the new geometry. When the canvas has a picture the
 * content comes fresh from it, otherwise from the atlas cell itself. The scratch bitmaps are
 * shared by all renderers and made on demand, so they can be dropped between calls.
 */
#include "play/piece_renderer.h"

#include <algorithm>
#include <memory>

#include "graphics/bmp_blit.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "graphics/turn_bitmap.h"
#include "play/cell_geometry.h"
#include "play/layer_namespace.h"
#include "puzzle/outline_mask.h"
#include "puzzle/piece_canvas.h"
#include "puzzle/spuz.h"

namespace pw::play {

namespace {

// The square a cell is turned in, kept while cells of the same size follow.
std::unique_ptr<BmpBuf> gSquare;
// The cell-sized bitmap a piece is composed in before it goes to the screen.
std::unique_ptr<BmpMem> gCompose;

void RegisterRelease() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    AddScratchRelease(&PieceRenderer::ReleaseScratch);
}

BmpBuf* SquareOfSide(int side) {
    RegisterRelease();
    // The side must match exactly because the turned content is located from the square's far
    // edges. A failed bitmap is dropped, so the caller gets null and the next call tries again.
    if (gSquare == nullptr || gSquare->Width() != side || gSquare->Height() != side) {
        DCScreen screen;
        gSquare = NewBmpBuf(screen, side, side);
        if (!gSquare->IsComplete()) gSquare.reset();
    }
    return gSquare.get();
}

DCMem* ComposeOfSize(int w, int h) {
    RegisterRelease();
    if (gCompose == nullptr) gCompose = std::make_unique<BmpMem>();
    return gCompose->EnsureSize(w, h);
}

win::HDC HandleOf(const BmpBuf& buf) {
    return buf.Context()->Handle();
}

void Blit(win::HDC dest, int x, int y, int w, int h, win::HDC src, int sx, int sy, win::DWORD rop) {
    win::BitBlt(dest, x, y, w, h, src, sx, sy, rop);
}

}  // namespace

bool SixteenColourDisplay() {
    DCScreen screen;
    // Colours may be spread over planes, so the product counts: 1 bit in each of 4 planes gives 4,
    // the same as 4 bits in one plane.
    const int bits = win::GetDeviceCaps(screen.Handle(), win::BITSPIXEL) *
                     win::GetDeviceCaps(screen.Handle(), win::PLANES);
    return bits <= 4;
}

PieceRenderer::PieceRenderer(PieceCanvas& canvas, BevelPainter* bevel)
    : canvas_(canvas), bevel_(bevel) {}

int PieceRenderer::ScratchSide(int width, int height, bool sixteenColours) {
    const int multiple = sixteenColours ? 16 : 4;
    const int side = std::max(width, height);
    // Rounds the longer side up, so 50 x 38 gives 52, or 64 on a sixteen-colour display.
    return (side + multiple - 1) / multiple * multiple;
}

// The content starts in the square's top left corner; one turn carries it to the top right, two to
// the bottom right, three to the bottom left. A 60 x 40 cell in a square of 60 is 40 x 60 after
// one turn and starts at (20, 0).
Point PieceRenderer::TurnedStart(int turns, int s, int w, int h) {
    switch (turns & 3) {
        case 1:
            return Point{static_cast<std::int16_t>(s - w), 0};
        case 2:
            return Point{static_cast<std::int16_t>(s - w), static_cast<std::int16_t>(s - h)};
        case 3:
            return Point{0, static_cast<std::int16_t>(s - h)};
        default:
            return Point{0, 0};
    }
}

// Clockwise turns carry the unturned left edge to the top, then the right, then the bottom, so
// each margin is read where its edge lies now. At rotation 1, with 5 above the body and 8 to its
// right, the result is (5, 8).
Point PieceRenderer::UnturnedBodyOffset(const SPuz& piece) {
    const Rect& c = piece.cell;
    const Rect& b = piece.body;
    int ox = b.x - c.x;
    int oy = b.y - c.y;
    switch (piece.rotation & 3) {
        case 1:
            ox = b.y - c.y;
            oy = c.Right() - b.Right();
            break;
        case 2:
            ox = c.Right() - b.Right();
            oy = c.Bottom() - b.Bottom();
            break;
        case 3:
            ox = c.Bottom() - b.Bottom();
            oy = b.x - c.x;
            break;
        default:
            break;
    }
    return Point{static_cast<std::int16_t>(ox), static_cast<std::int16_t>(oy)};
}

void PieceRenderer::ReleaseScratch() {
    gSquare.reset();
    gCompose.reset();
}

Status PieceRenderer::RotatePiece(SPuz& piece, int turns, const Point* pivot, bool fromCut) {
    turns &= 3;
    const int newRotation = (piece.rotation + turns) & 3;
    const int s = ScratchSide(piece.cell.width, piece.cell.height, SixteenColourDisplay());
    BmpBuf* square = SquareOfSide(s);
    if (square == nullptr) return Status(kStatusNoMemory);

    const bool fromPicture = canvas_.picture != nullptr;
    if (fromPicture) {
        FillFromPicture(*square, piece, newRotation);
    } else {
        FillFromCell(*square, piece, turns);
    }

    // The fill must come before this because it reads the cell and rotation as they were. The
    // write-back needs the turned ones, with width and height swapped after an odd number of
    // turns.
    TurnPieceGeometry(piece, turns, s, pivot);

    if (fromPicture) {
        WriteBackFromPicture(piece, *square, fromCut);
    } else {
        WriteBackFromCell(piece, *square, turns);
    }
    return StatusOk;
}

void PieceRenderer::FillFromPicture(BmpBuf& square, const SPuz& piece, int newRotation) const {
    const Point offset = UnturnedBodyOffset(piece);
    const int s = square.Width();
    // Starts at the picture point under the unturned cell's corner: pictureOrigin (100, 80) with
    // offset (12, 9) gives (88, 71).
    Blit(HandleOf(square), 0, 0, s, s, HandleOf(*canvas_.picture), piece.pictureOrigin.x - offset.x,
         piece.pictureOrigin.y - offset.y, win::SRCCOPY);
    if (newRotation != 0) TurnBitmap(square.Bmp(), newRotation * 90);
}

void PieceRenderer::FillFromCell(BmpBuf& square, const SPuz& piece, int turns) const {
    const Rect& c = piece.cell;
    Blit(HandleOf(square), 0, 0, c.width, c.height, HandleOf(*canvas_.imageAtlas), c.x, c.y,
         win::SRCCOPY);
    if (turns != 0) TurnBitmap(square.Bmp(), turns * 90);
}

void PieceRenderer::WriteBackFromPicture(SPuz& piece, BmpBuf& square, bool fromCut) const {
    const Rect& c = piece.cell;
    // The mask must hold the new shape before CutOut uses it, and the bevel comes last because
    // CutOut rewrites the cell it is drawn on.
    DrawOutlineMask(piece, *canvas_.maskAtlas, !fromCut);
    const Point start = TurnedStart(piece.rotation, square.Width(), c.width, c.height);
    BmpBlit blit;
    blit.dest = canvas_.imageAtlas;
    blit.destX = c.x;
    blit.destY = c.y;
    blit.width = c.width;
    blit.height = c.height;
    blit.src = &square;
    blit.srcX = start.x;
    blit.srcY = start.y;
    blit.mask = canvas_.maskAtlas;
    blit.maskX = c.x;
    blit.maskY = c.y;
    blit.CutOut();
    if (bevel_ != nullptr) bevel_->DrawBevel(piece);
}

void PieceRenderer::WriteBackFromCell(SPuz& piece, BmpBuf& square, int turns) const {
    const Rect& c = piece.cell;
    const Point start = TurnedStart(turns, square.Width(), c.width, c.height);
    // A plain copy is enough, as the cell was already black outside the piece. Its old bevel turns
    // along with it, so the bevel is redrawn only when the flag asks.
    Blit(HandleOf(*canvas_.imageAtlas), c.x, c.y, c.width, c.height, HandleOf(square), start.x,
         start.y, win::SRCCOPY);
    DrawOutlineMask(piece, *canvas_.maskAtlas, true);
    if (bevel_ != nullptr && (piece.flags & kPieceBevelRedraw) != 0) bevel_->DrawBevel(piece);
}

void PieceRenderer::DrawPiece(const SPuz& piece, DC& dc, BmpBuf* target) const {
    if (target != nullptr) {
        DrawThroughTarget(piece, *target);
    } else if (canvas_.maskAtlas->HasDirectPixels()) {
        DrawThroughScratch(piece, dc);
    } else {
        DrawStraight(piece, dc);
    }
    if (IsPinnedMarker(piece)) {
        const Rect bar = MarkerBarRect(piece);
        win::PatBlt(dc.Handle(), bar.x, bar.y, bar.width, bar.height, win::BLACKNESS);
    }
}

void PieceRenderer::DrawThroughTarget(const SPuz& piece, BmpBuf& target) const {
    BmpBlit blit;
    blit.dest = &target;
    blit.destX = piece.cellTableRect.x;
    blit.destY = piece.cellTableRect.y;
    blit.width = piece.cell.width;
    blit.height = piece.cell.height;
    blit.src = canvas_.imageAtlas;
    blit.srcX = piece.cell.x;
    blit.srcY = piece.cell.y;
    blit.mask = canvas_.maskAtlas;
    blit.maskX = piece.cell.x;
    blit.maskY = piece.cell.y;
    blit.Masked();
}

void PieceRenderer::DrawThroughScratch(const SPuz& piece, DC& dc) const {
    const Rect& c = piece.cell;
    DCMem* compose = ComposeOfSize(c.width, c.height);
    if (compose == nullptr) {
        DrawStraight(piece, dc);
        return;
    }
    const Rect& t = piece.cellTableRect;
    const win::HDC scratch = compose->Handle();
    // Works on a copy of what dc shows, so the black shape left by the mask step never appears
    // there; dc changes in one final copy.
    Blit(scratch, 0, 0, c.width, c.height, dc.Handle(), t.x, t.y, win::SRCCOPY);
    Blit(scratch, 0, 0, c.width, c.height, HandleOf(*canvas_.maskAtlas), c.x, c.y, win::SRCAND);
    Blit(scratch, 0, 0, c.width, c.height, HandleOf(*canvas_.imageAtlas), c.x, c.y, win::SRCINVERT);
    Blit(dc.Handle(), t.x, t.y, c.width, c.height, scratch, 0, 0, win::SRCCOPY);
}

void PieceRenderer::DrawStraight(const SPuz& piece, DC& dc) const {
    const Rect& c = piece.cell;
    const Rect& t = piece.cellTableRect;
    // Inside the shape the mask is 0, so AND clears the pixel and XOR puts the image there.
    // Outside, AND with white keeps the pixel and XOR with black leaves it alone. The two steps
    // cannot be swapped.
    Blit(dc.Handle(), t.x, t.y, c.width, c.height, HandleOf(*canvas_.maskAtlas), c.x, c.y,
         win::SRCAND);
    Blit(dc.Handle(), t.x, t.y, c.width, c.height, HandleOf(*canvas_.imageAtlas), c.x, c.y,
         win::SRCINVERT);
}

bool IsPinnedMarker(const SPuz& piece) {
    return (piece.flags & (kPiecePinned | kPieceMarker)) == (kPiecePinned | kPieceMarker);
}

Rect MarkerBarRect(const SPuz& piece) {
    const int centreX = piece.bodyTablePosition.x + piece.body.width / 2;
    const int centreY = piece.bodyTablePosition.y + piece.body.height / 2;
    // A 60 x 40 body at (100, 50) has its centre at (130, 70), and the bar fills x 128 to 131 and
    // y 68 to 69.
    return MakeRect(centreX - 2, centreY - 2, 4, 2);
}

}  // namespace pw::play
