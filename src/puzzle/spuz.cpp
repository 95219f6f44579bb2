/*
 * Answers questions about one piece's joins and geometry, and keeps its rectangles in step when it
 * moves. The cell's table rectangle is derived from the body's table position, so both moving
 * methods end by recomputing it.
 */
#include "puzzle/spuz.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

bool SPuz::IsComplete() const {
    for (int side = 0; side < kSideCount; ++side) {
        if (HasNeighbour(side) && !IsJoined(side)) return false;
    }
    return true;
}

// Undoes the clockwise turn, with w and h taken from the body as turned. At rotation 1 and width
// 40 the top right point (39, 0) gives (0, 0), the picture's top-left corner.
Point SPuz::PictureOffsetAt(int dx, int dy) const {
    const int w = body.width;
    const int h = body.height;
    int px = dx;
    int py = dy;
    switch (rotation) {
        case 1:
            px = dy;
            py = w - 1 - dx;
            break;
        case 2:
            px = w - 1 - dx;
            py = h - 1 - dy;
            break;
        case 3:
            px = h - 1 - dy;
            py = dx;
            break;
        default:
            break;
    }
    return Point{static_cast<std::int16_t>(px), static_cast<std::int16_t>(py)};
}

void SPuz::UpdateCellTableRect() {
    // cell.x - body.x is negative when a tab sticks out on the left: a body at table x 100 with a
    // 10 pixel tab puts the cell at 90.
    cellTableRect = MakeRect(bodyTablePosition.x + cell.x - body.x,
                             bodyTablePosition.y + cell.y - body.y, cell.width, cell.height);
}

void SPuz::SetBodyTablePosition(int x, int y) {
    bodyTablePosition = Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    UpdateCellTableRect();
}

void SPuz::MoveCellTo(int x, int y) {
    // Taken before cell.Offset changes cell.x and cell.y; the body, tabs and anchors need the same
    // shift.
    const int dx = x - cell.x;
    const int dy = y - cell.y;
    cell.Offset(dx, dy);
    body.Offset(dx, dy);
    for (PieceSide& side : sides) {
        side.tab.Offset(dx, dy);
        side.anchor.x = static_cast<std::int16_t>(side.anchor.x + dx);
        side.anchor.y = static_cast<std::int16_t>(side.anchor.y + dy);
    }
    UpdateCellTableRect();
}

}  // namespace pw::puzzle
