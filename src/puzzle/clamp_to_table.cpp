/*
 * Works out, for each axis on its own, the shift that brings the keep rectangle back within the
 * table's limits.
 */
#include "puzzle/clamp_to_table.h"

#include "puzzle/layer_namespace.h"
#include "puzzle/spuz.h"

namespace pw::puzzle {

namespace {

int Correction(int start, int length, int limit) {
    if (start < 0) return -start;
    // Start 95, length 10 and limit 100 give last 104 and the answer -4. A negative start has
    // already been answered, whatever the far edge does.
    const int last = start + length - 1;
    if (last > limit) return limit - last;
    return 0;
}

}  // namespace

Rect DefaultKeep(const SPuz& piece) {
    return MakeRect(1, 1, piece.body.width - 2, piece.body.height - 2);
}

Point ClampToTable(int x, int y, const Rect& keep, int width, int height) {
    const int dx = Correction(x + keep.x, keep.width, width);
    const int dy = Correction(y + keep.y, keep.height, height);
    return Point{static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)};
}

}  // namespace pw::puzzle
