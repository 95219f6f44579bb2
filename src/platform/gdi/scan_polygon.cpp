/*
 * Fills polygons by crossing each pixel row with a list of edges. The edges of all polygons share
 * that list, so polygons passed together affect each other under the fill rule. For each row the
 * crossings are sorted by x and the stretches between them that lie inside become runs. The runs
 * are normalized in a list of their own before joining the caller's, whose earlier runs stay as
 * they were.
 */
#include "platform/gdi/scan_polygon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace win {

namespace {

// A non-horizontal edge, oriented downwards; dir remembers the way it was drawn.
struct Edge {
    LONG top;     // first row crossed
    LONG bottom;  // first row no longer crossed
    std::int64_t x0, y0, dx, dy;
    int dir;
};

struct Crossing {
    LONG x;  // first pixel at or right of the crossing point
    int dir;
};

// Needs den > 0. Division truncates towards zero, which already rounds negative values up: -7 / 2
// is -3, while 7 / 2 gives 3 and needs the extra 1.
std::int64_t CeilDiv(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    return (num % den != 0 && num > 0) ? q + 1 : q;
}

void AddEdge(POINT a, POINT b, std::vector<Edge>& edges) {
    // Horizontal edges cross no row, and their dy of 0 would be a divisor later.
    if (a.y == b.y) return;
    int dir = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    edges.push_back(Edge{a.y, b.y, a.x, a.y, static_cast<std::int64_t>(b.x) - a.x,
                         static_cast<std::int64_t>(b.y) - a.y, dir});
}

std::vector<Edge> CollectEdges(const POINT* points, const INT* counts, int polygons) {
    std::vector<Edge> edges;
    for (int p = 0; p < polygons; ++p) {
        int n = counts[p];
        // The modulo joins the last point to the first; with a count of 0 the loop body never
        // runs.
        for (int i = 0; i < n; ++i)
            AddEdge(points[i], points[(i + 1) % n], edges);
        points += std::max(n, 0);
    }
    return edges;
}

void CrossingsAt(const std::vector<Edge>& edges, LONG y, std::vector<Crossing>& out) {
    out.clear();
    for (const Edge& e : edges) {
        // The bottom row is excluded, so a vertex where one edge ends and the next goes on down is
        // counted once.
        if (y < e.top || y >= e.bottom) continue;
        // The crossing x over the denominator dy: an edge from (0, 0) to (3, 2) gives 3 / 2 at row
        // 1, rounded up to pixel 2.
        std::int64_t num = e.x0 * e.dy + (y - e.y0) * e.dx;
        out.push_back(Crossing{static_cast<LONG>(CeilDiv(num, e.dy)), e.dir});
    }
    std::sort(out.begin(), out.end(),
              [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
}

void EmitRow(LONG y, const std::vector<Crossing>& crossings, int fill_mode, SpanList& out) {
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        // ALTERNATE counts crossings and tests for odd; WINDING sums directions, so two edges
        // going the same way give 2, still inside.
        winding += fill_mode == WINDING ? crossings[i].dir : 1;
        bool inside = fill_mode == WINDING ? winding != 0 : (winding & 1) != 0;
        if (inside) out.Add(y, crossings[i].x, crossings[i + 1].x);
    }
}

}  // namespace

void AddPolygonSpans(const POINT* points, const INT* counts, int polygons, int fill_mode,
                     SpanList& out, const RECT* rows_limit) {
    std::vector<Edge> edges = CollectEdges(points, counts, polygons);
    if (edges.empty()) return;
    LONG top = edges[0].top, bottom = edges[0].bottom;
    for (const Edge& e : edges) {
        top = std::min(top, e.top);
        bottom = std::max(bottom, e.bottom);
    }
    if (rows_limit) {
        top = std::max(top, rows_limit->top);
        bottom = std::min(bottom, rows_limit->bottom);
    }
    SpanList rows;
    std::vector<Crossing> crossings;
    for (LONG y = top; y < bottom; ++y) {
        CrossingsAt(edges, y, crossings);
        EmitRow(y, crossings, fill_mode, rows);
    }
    // Under WINDING neighbouring stretches can both be inside; this joins them into one run.
    rows.Normalize();
    out.Append(rows);
}

}  // namespace win
