/*
 * Keeps the DC's current position and strokes open paths, either from that position or through the
 * caller's points. The stroking calls convert logical points to surface points and hand them to
 * ShapePainter::StrokePath. LineTo and PolylineTo start at the current position and advance it,
 * while Polyline neither reads nor changes it. LineDDA uses no DC and reports the stepped pixels
 * to a callback.
 */
#include <vector>

#include "platform/gdi/scan_line.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/shape_paint.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// The count must not be negative, since the cast would turn it into a huge size. The callers pass
// two or more.
std::vector<POINT> SurfacePoints(const ShapePainter& painter, const POINT* points, int count) {
    std::vector<POINT> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out[i] = painter.ToSurface(points[i]);
    return out;
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->state.current_pos;
    dc->state.current_pos = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    POINT path[2] = {dc->state.current_pos, POINT{x, y}};
    // The position advances before the surface test, so a DC without a surface still tracks it. It
    // is kept in logical coordinates.
    dc->state.current_pos = path[1];
    if (!dc->surface) return TRUE;
    ShapePainter painter(*dc);
    std::vector<POINT> surface = SurfacePoints(painter, path, 2);
    painter.StrokePath(surface.data(), 2, false);
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!dc->surface) return TRUE;
    ShapePainter painter(*dc);
    std::vector<POINT> surface = SurfacePoints(painter, points, count);
    painter.StrokePath(surface.data(), count, false);
    return TRUE;
}

BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    // At least one point is needed because the last one becomes the current position. With the old
    // position put in front, the path then has the two points a stroke requires.
    if (!points || count == 0) return FALSE;
    std::vector<POINT> path;
    path.push_back(dc->state.current_pos);
    path.insert(path.end(), points, points + count);
    dc->state.current_pos = points[count - 1];
    if (!dc->surface) return TRUE;
    ShapePainter painter(*dc);
    std::vector<POINT> surface = SurfacePoints(painter, path.data(), static_cast<int>(path.size()));
    painter.StrokePath(surface.data(), static_cast<int>(surface.size()), false);
    return TRUE;
}

BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data) {
    if (!proc) return FALSE;
    LineStepper(POINT{x1, y1}, POINT{x2, y2}).VisitAll([&](LONG x, LONG y) { proc(x, y, data); });
    return TRUE;
}

}  // namespace win
