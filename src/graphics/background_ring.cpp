/*
 * Turns the phase after a move and copies rectangles between a plain surface and the ring. Read
 * and Write share one splitter, which cuts the area at the ring's seams so that each block lies
 * unbroken in storage; they differ only in the direction of the copy.
 */
#include "graphics/background_ring.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// The remainder keeps the sign of v, so a move to the left needs the correction: -3 in a ring of
// 10 gives 7.
int Wrap(int v, int n) {
    const int r = v % n;
    return r < 0 ? r + n : r;
}

// Calls fn(x, y, w, h, storedX, storedY) for each of the at most four
// blocks that the sprite area (x, y, w, h) falls into in the ring.
template <typename Fn>
void ForEachBlock(const BackgroundRing::View& ring, int x, int y, int w, int h, Fn&& fn) {
    if (w <= 0 || h <= 0) return;
    const int seamX = ring.width - ring.phaseX;
    const int seamY = ring.height - ring.phaseY;
    // With width 10 and phase 3 the seam is 7: x = 5, w = 4 gives 5, 7, 9, stored from columns 8
    // and 0. Without a seam inside the area the second block is empty and skipped.
    const int xs[3] = {x, x < seamX && seamX < x + w ? seamX : x + w, x + w};
    const int ys[3] = {y, y < seamY && seamY < y + h ? seamY : y + h, y + h};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const int bw = xs[i + 1] - xs[i];
            const int bh = ys[j + 1] - ys[j];
            if (bw <= 0 || bh <= 0) continue;
            fn(xs[i], ys[j], bw, bh, Wrap(xs[i] + ring.phaseX, ring.width),
               Wrap(ys[j] + ring.phaseY, ring.height));
        }
    }
}

}  // namespace

void BackgroundRing::Turn(int dx, int dy, int w, int h) {
    phaseX_ = Wrap(phaseX_ + dx, w);
    phaseY_ = Wrap(phaseY_ + dy, h);
}

void BackgroundRing::Read(const View& ring, int x, int y, int w, int h, const PixelRows& to) {
    ForEachBlock(ring, x, y, w, h, [&](int bx, int by, int bw, int bh, int sx, int sy) {
        CopyPixels(to, bx - x, by - y, ring.surface, sx, sy, bw, bh);
    });
}

void BackgroundRing::Write(const View& ring, int x, int y, int w, int h, const PixelRows& from) {
    ForEachBlock(ring, x, y, w, h, [&](int bx, int by, int bw, int bh, int sx, int sy) {
        CopyPixels(ring.surface, sx, sy, from, bx - x, by - y, bw, bh);
    });
}

}  // namespace pw::gfx
