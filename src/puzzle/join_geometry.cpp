/*
 * Works out how two bodies lie against each other on the table, from their table positions and
 * sizes alone. JoinGap measures how far a pair is from abutting, WithinJoinReach judges that
 * distance, and AbutPosition gives the place where the distance would be zero.
 */
#include "puzzle/join_geometry.h"

#include <cstdlib>

#include "puzzle/layer_namespace.h"
#include "puzzle/spuz.h"

namespace pw::puzzle {

namespace {

Point MakePoint(int x, int y) {
    return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace

// Along the joining axis a gap is negative when the bodies are apart and positive when they
// overlap. A piece at x 10, 50 wide, with its right neighbour at x 63 gives 10 + 50 - 63 = -3,
// which is within reach.
Point JoinGap(const SPuz& piece, const SPuz& neighbour, int direction) {
    const int x = piece.bodyTablePosition.x;
    const int y = piece.bodyTablePosition.y;
    const int nx = neighbour.bodyTablePosition.x;
    const int ny = neighbour.bodyTablePosition.y;
    switch (direction & 3) {
        case 0:
            return MakePoint(nx + neighbour.body.width - x, y - ny);
        case 1:
            return MakePoint(x - nx, ny + neighbour.body.height - y);
        case 2:
            return MakePoint(x + piece.body.width - nx, y - ny);
        default:
            return MakePoint(x - nx, y + piece.body.height - ny);
    }
}

bool WithinJoinReach(Point gap) {
    return std::abs(gap.x) <= kJoinReach && std::abs(gap.y) <= kJoinReach;
}

// To the left or above, the moving body's own size is subtracted; to the right or below, the fixed
// body's size is added. The other coordinate is copied from the fixed piece.
Point AbutPosition(const SPuz& fixed, const SPuz& moving, int direction) {
    const int x = fixed.bodyTablePosition.x;
    const int y = fixed.bodyTablePosition.y;
    switch (direction & 3) {
        case 0:
            return MakePoint(x - moving.body.width, y);
        case 1:
            return MakePoint(x, y - moving.body.height);
        case 2:
            return MakePoint(x + fixed.body.width, y);
        default:
            return MakePoint(x, y + fixed.body.height);
    }
}

Rect BodyTableRect(const SPuz& piece) {
    return MakeRect(piece.bodyTablePosition.x, piece.bodyTablePosition.y, piece.body.width,
                    piece.body.height);
}

}  // namespace pw::puzzle
