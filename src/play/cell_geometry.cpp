/*
 * Turns the rectangles and points of a piece by quarter turns. Each is moved from the atlas into a
 * square at the cell's corner, turned there and moved back, less the place where the turned cell
 * starts. One SquareTurn carries these values through all steps, so every part of the piece shifts
 * alike.
 */
#include "play/cell_geometry.h"

#include "graphics/turn_bitmap.h"
#include "play/layer_namespace.h"
#include "play/piece_renderer.h"
#include "puzzle/spuz.h"

namespace pw::play {

namespace {

struct SquareTurn {
    int angle;
    Rect square;
    Point origin;  // the cell's corner in the atlas
    Point start;   // where the turned cell starts in the square
};

// In a square of side 64, a 40 by 20 cell turned once clockwise becomes 20 by 40 and starts at
// (44, 0). Subtracting that start brings its corner back to the origin.
void TurnAtlasRect(Rect& r, const SquareTurn& turn) {
    if (r.IsEmpty()) return;
    r.Offset(-turn.origin.x, -turn.origin.y);
    TurnRect(r, turn.angle, turn.square);
    r.Offset(turn.origin.x - turn.start.x, turn.origin.y - turn.start.y);
}

void TurnAtlasPoint(Point& p, const SquareTurn& turn) {
    Point local{static_cast<std::int16_t>(p.x - turn.origin.x),
                static_cast<std::int16_t>(p.y - turn.origin.y)};
    TurnPoint(local, turn.angle, turn.square);
    p.x = static_cast<std::int16_t>(local.x + turn.origin.x - turn.start.x);
    p.y = static_cast<std::int16_t>(local.y + turn.origin.y - turn.start.y);
}

}  // namespace

void TurnCellGeometry(SPuz& piece, int turns, int s) {
    // Also brings negative and large counts into range: -1 becomes 3 and 5 becomes 1.
    turns &= 3;
    if (turns == 0) return;
    const bool across = (turns & 1) != 0;
    const int w = across ? piece.cell.height : piece.cell.width;
    const int h = across ? piece.cell.width : piece.cell.height;
    // Origin and size are copied before the next line turns the cell itself; the body and sides
    // need the old corner.
    const SquareTurn turn{turns * 90, MakeRect(0, 0, s, s), Point{piece.cell.x, piece.cell.y},
                          PieceRenderer::TurnedStart(turns, s, w, h)};
    TurnAtlasRect(piece.cell, turn);
    TurnAtlasRect(piece.body, turn);
    for (PieceSide& side : piece.sides) {
        TurnAtlasRect(side.tab, turn);
        TurnAtlasPoint(side.anchor, turn);
    }
    piece.UpdateCellTableRect();
}

void TurnPieceGeometry(SPuz& piece, int turns, int s, const Point* pivot) {
    // The pivot is measured against the place before the turn, which TurnCellGeometry overwrites.
    const Rect oldTable = piece.cellTableRect;
    TurnCellGeometry(piece, turns, s);
    if (pivot != nullptr) {
        const Point inside{static_cast<std::int16_t>(pivot->x - oldTable.x),
                           static_cast<std::int16_t>(pivot->y - oldTable.y)};
        const Point turned = TurnCellPoint(inside, turns, s, piece.cell.width, piece.cell.height);
        // The cell's corner goes where the turned point meets the pivot: pivot (210, 120) and
        // turned point (30, 10) give (180, 110). The body's offset in the cell is then added.
        const int tableX = pivot->x - turned.x;
        const int tableY = pivot->y - turned.y;
        piece.SetBodyTablePosition(tableX + piece.body.x - piece.cell.x,
                                   tableY + piece.body.y - piece.cell.y);
    }
    piece.rotation = static_cast<std::uint8_t>((piece.rotation + turns) & 3);
}

Point TurnCellPoint(Point p, int turns, int s, int turnedWidth, int turnedHeight) {
    turns &= 3;
    if (turns == 0) return p;
    const Point start = PieceRenderer::TurnedStart(turns, s, turnedWidth, turnedHeight);
    TurnPoint(p, turns * 90, MakeRect(0, 0, s, s));
    return Point{static_cast<std::int16_t>(p.x - start.x),
                 static_cast<std::int16_t>(p.y - start.y)};
}

}  // namespace pw::play
