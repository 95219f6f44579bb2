/*
 * Cuts the tabs by trial: MakeTab draws a depth, extent, direction, overlap and position for one
 * edge, builds a rectangle and tests it against existing holes. A rejected rectangle leads to
 * another attempt, and the depth carries over so that later attempts can shrink it. An accepted
 * one becomes a shared shape, attached to both pieces with opposite directions. All draws come
 * from one generator, so adding, dropping or reordering a draw changes the tabs that follow for
 * the same seed.
 */
#include "puzzle/place_tabs.h"

#include <algorithm>

#include "puzzle/cut_math.h"
#include "puzzle/cut_random.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::puzzle {

namespace {

constexpr int kAttemptsPerPass = 8;
constexpr int kFirstShrinkingAttempt = 4;
constexpr int kLastCoinExtentAttempt = 4;
constexpr int kFirstForcedOutwardAttempt = 7;
constexpr double kExtentLimit = 0.6;
constexpr double kOverlapLimit = 0.26;
constexpr int kCornerClearance = 2;

// The edge being given a tab, seen across it (the axis the tab's depth lies on) and
// along it (the axis of the tab's extent).
struct Edge {
    bool right;        // the right side; else the bottom side
    int lengthAcross;  // the body's size across the edge
    int lengthAlong;
    int last;   // the body's last pixel across
    int start;  // the body's first pixel along
    int nominalAlong;
    int depthMin;
    int extentMin;
    int shrinkMin;
};

Edge EdgeOf(const Puzzle& puzzle, const SPuz& piece, int side) {
    const Rect& b = piece.body;
    Edge e{};
    e.right = side == kSideRight;
    e.lengthAcross = e.right ? b.width : b.height;
    e.lengthAlong = e.right ? b.height : b.width;
    e.last = e.right ? b.Right() : b.Bottom();
    e.start = e.right ? b.y : b.x;
    const int nominalAcross = e.right ? puzzle.nominalPieceWidth : puzzle.nominalPieceHeight;
    e.nominalAlong = e.right ? puzzle.nominalPieceHeight : puzzle.nominalPieceWidth;
    // The minimums come from the nominal piece size, with a floor for small pieces: a nominal 100
    // by 100 gives a depth of at least 25 and an extent of at least 20.
    e.depthMin = std::max(6, nominalAcross / 4);
    e.extentMin = std::max(5, e.nominalAlong / 5);
    e.shrinkMin = e.right ? e.extentMin : e.depthMin;
    return e;
}

// Later attempts first try the previous depth shrunk; otherwise a new one is drawn.
int NextDepth(CutRandom& random, const Edge& e, int attempt, int depth) {
    if (attempt >= kFirstShrinkingAttempt) {
        // Attempt 4 keeps a third of the previous depth and attempt 5 a sixth. From attempt 6 the
        // factor is zero or less, so a new depth is drawn. A shrunk depth uses up no random
        // number.
        const int shrunk = Trunc((1.0 - attempt / 6.0) * depth);
        if (shrunk >= e.shrinkMin) return shrunk;
    }
    // The spread keeps a new depth between the minimum and about half the body. With length 100,
    // minimum 25 and a draw of 100, the depth is 35.
    const int spread = random.Below(5 * e.lengthAcross - 10 * e.depthMin);
    return Trunc(0.1 * (10 * e.depthMin + spread) + 0.5);
}

int NextExtent(CutRandom& random, const Edge& e, int attempt, int depth) {
    int extent;
    // The first form makes the extent a little larger than the depth, the second a little smaller.
    // Depth 40 with a spread of 30 gives 44 or 35. The coin is not drawn when the depth is below
    // its minimum or after attempt 4.
    if (attempt <= kLastCoinExtentAttempt && (depth + 1 <= e.depthMin || !random.Coin())) {
        const int spread = random.Below(Trunc(1.5 * depth));
        extent = Trunc(0.1 * Trunc(spread + 10.3 * depth) + 0.5);
    } else {
        const int spread = random.Below(Trunc(1.9 * depth));
        extent = Trunc(0.1 * (spread + 8 * depth) + 0.5);
    }
    extent = std::max(extent, e.extentMin);
    return Trunc(std::min(static_cast<double>(extent), kExtentLimit * e.nominalAlong));
}

int NextDirection(CutRandom& random, int attempt, bool relaxed) {
    if (attempt >= kFirstForcedOutwardAttempt) return kTabOut;
    // The coin is drawn before relaxed is looked at, so both passes use up the same number here.
    const bool out = random.Coin();
    return (out || relaxed) ? kTabOut : kTabIn;
}

// How far the tab rectangle reaches back over the piece's own edge.
int NextOverlap(CutRandom& random, int depth, int direction) {
    // For depth 40 a draw of 9 gives 13, which the limit cuts to 10. An inward tab turns this
    // round and reaches 30 back, so that most of it lies inside the piece.
    int overlap = random.Below(depth / 4) + std::max(3, depth / 10);
    if (overlap > kOverlapLimit * depth) overlap = Trunc(kOverlapLimit * depth);
    if (direction == kTabIn) overlap = std::min(depth - 3, depth - overlap);
    return overlap;
}

int NextAlongPosition(CutRandom& random, const Edge& e, int extent, bool relaxed) {
    const int centre = e.start + e.lengthAlong / 2;
    const int shift = random.Below((e.lengthAlong - extent) / 2 - 2);
    int position = random.Coin() ? centre + shift : centre - shift;
    if (relaxed) position = e.start + e.lengthAlong / 2 + extent / 2;
    position -= extent / 2;
    if (position < e.start + kCornerClearance) position = e.start + kCornerClearance;
    // Right-hand limit: with start 0, length 100 and extent 30, the last position allowed is 68,
    // which ends at pixel 97.
    if (position + extent - 1 > e.start + e.lengthAlong - 1 - kCornerClearance) {
        position = e.start + e.lengthAlong - extent - kCornerClearance;
    }
    return position;
}

int MakeOdd(int value) {
    return value % 2 == 0 ? value + 1 : value;
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Right and Bottom are the last pixels inside, so rectangles sharing a single row or column
    // overlap.
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

// A new tab must keep one pixel away from every hole already cut into the piece
// that gets its hole.
bool ClearOfHoles(const SPuz& holder, const Rect& tab) {
    const Rect grown = MakeRect(tab.x - 1, tab.y - 1, tab.width + 2, tab.height + 2);
    for (const PieceSide& side : holder.sides) {
        if (side.shape != kNoShape && side.tabDirection == kTabIn && Overlaps(side.tab, grown)) {
            return false;
        }
    }
    return true;
}

void MakeTab(Puzzle& puzzle, SPuz& piece, int side) {
    SPuz* neighbour = puzzle.Neighbour(piece, side);
    if (neighbour == nullptr) return;
    CutRandom& random = TheCutRandom();
    const Edge e = EdgeOf(puzzle, piece, side);

    int attempt = 0;
    bool relaxed = false;
    int depth = 0;
    for (;;) {
        // Eight failures start the relaxed pass with the count back at zero; eight more leave the
        // edge without a tab.
        if (++attempt > kAttemptsPerPass) {
            if (relaxed) return;
            attempt = 0;
            relaxed = true;
            continue;
        }
        depth = NextDepth(random, e, attempt, depth);
        int extent = NextExtent(random, e, attempt, depth);
        if (depth <= 0 || extent <= 0) continue;
        const int direction = NextDirection(random, attempt, relaxed);
        // With last pixel 99 and overlap 10, an outward tab starts at 89.
        const int across = e.last - NextOverlap(random, depth, direction);
        const int along = NextAlongPosition(random, e, extent, relaxed);
        depth = MakeOdd(depth);
        extent = MakeOdd(extent);
        const Rect tab = e.right ? MakeRect(across, along, depth, extent)
                                 : MakeRect(along, across, extent, depth);
        // The hole falls in this piece for an inward tab and in the neighbour for an outward one.
        if (!ClearOfHoles(direction == kTabIn ? piece : *neighbour, tab)) continue;
        const int shape =
            puzzle.RegisterTab(piece, tab, side, direction, Point{0, 0}, kShapeElliptical);
        puzzle.AttachTab(*neighbour, shape, OppositeSide(side), -direction, Point{0, 0},
                         kShapeElliptical);
        return;
    }
}

}  // namespace

void PlaceTabs(Puzzle& puzzle) {
    for (SPuz& piece : puzzle.pieces) {
        // Right and bottom sides are enough, because an inner left or top side is the neighbour's
        // right or bottom.
        MakeTab(puzzle, piece, kSideRight);
        MakeTab(puzzle, piece, kSideBottom);
    }
}

}  // namespace pw::puzzle
