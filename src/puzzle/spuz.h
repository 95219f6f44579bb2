// SPuz: one piece of the puzzle, with its four sides. Sides and table directions
// share their numbers: 0 left, 1 top (up), 2 right, 3 bottom (down).
#pragma once

#include <cstdint>

#include "foundation/rect.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

enum SideIndex : int { kSideLeft = 0, kSideTop = 1, kSideRight = 2, kSideBottom = 3 };
constexpr int kSideCount = 4;

constexpr int OppositeSide(int side) {
    return (side + 2) % 4;
}

// The neighbour of a side on the picture's border, and the shape of a straight side.
constexpr std::int16_t kNoPiece = -1;
constexpr std::int16_t kNoShape = -1;

// Tab directions of a side.
constexpr std::int8_t kTabOut = 1;  // the tab sticks out of this piece into the neighbour
constexpr std::int8_t kTabIn = -1;  // the tab cuts into this piece
constexpr std::int8_t kNoTab = 0;

// The one kind of tab: an ellipse inscribed in the tab rectangle.
constexpr std::uint8_t kShapeElliptical = 1;

// The main table; every piece of a puzzle lies on it.
constexpr std::uint8_t kMainTable = 255;

enum PieceFlag : std::uint32_t {
    kPiecePinned = 0x01,
    kPieceMarker = 0x02,  // marker piece of its pinned group
    kPieceOverBoard = 0x10,
    kPieceDragged = 0x100,
    kPieceInDraggedGroup = 0x200,
    kPieceMovedInDrag = 0x800,
    kPieceBumpSounded = 0x1000,
    kPieceBevelRedraw = 0x4000,  // the bevel of its sides must be redrawn after a turn
    kPieceCoversOthers = 0x10000,
    kPieceCoversNothing = 0x20000,
};

struct PieceSide {
    std::int16_t neighbour = kNoPiece;
    // Index of the tab in the puzzle's shape table, shared with the neighbour's
    // facing side; kNoShape for a straight side.
    std::int16_t shape = kNoShape;
    std::int8_t tabDirection = kNoTab;
    std::uint8_t shapeKind = 0;
    // This piece's own copy of the tab rectangle. It starts equal to the shape table's
    // entry (picture coordinates) and then moves and turns with this piece's cell, while
    // the neighbour's copy follows the neighbour's cell.
    Rect tab{};
    // Reference point of the side's outline, moved and turned with the cell.
    Point anchor{0, 0};
};

struct SPuz {
    std::uint32_t flags = 0;
    Point pictureOrigin{0, 0};  // top-left of the body in the picture, fixed at the cut
    // Tabs included. At the cut in picture coordinates, after preparation in the atlases.
    Rect cell{};
    Rect body{};  // the grid rectangle without tabs, in the cell's coordinates
    Point bodyTablePosition{0, 0};
    Rect cellTableRect{};  // the cell on the table, derived from the body's table position
    std::int16_t index = 0;
    std::uint8_t rotation = 0;  // quarter turns clockwise
    std::uint8_t tableIndex = kMainTable;
    std::uint8_t joinedSides = 0;  // bit s: side s is joined to its neighbour
    std::int16_t stackingPosition = 0;
    PieceSide sides[kSideCount];

    // The table direction that own side faces, and the own side facing a direction.
    int DirectionOfSide(int side) const { return (side + rotation) % 4; }
    int SideFacing(int direction) const { return (direction - rotation + 4) % 4; }

    bool HasNeighbour(int side) const { return sides[side].neighbour != kNoPiece; }
    bool IsJoined(int side) const { return (joinedSides >> side) & 1; }
    bool HasJoinedSide() const { return joinedSides != 0; }
    // Every side that has a neighbour is joined.
    bool IsComplete() const;

    // The picture pixel's offset from the picture origin that the point (dx, dy) of
    // the body, as it lies on the table at the current rotation, shows.
    Point PictureOffsetAt(int dx, int dy) const;

    // Recomputes the cell's table rectangle from the body's table position.
    void UpdateCellTableRect();
    void SetBodyTablePosition(int x, int y);
    // Moves the cell to (x, y) with the body, the tab copies and the anchors.
    void MoveCellTo(int x, int y);
};

}  // namespace pw::puzzle
