/*
 * Paints one piece into the mask atlas in layers whose order matters: the white cell if asked for,
 * the black body, then the tabs. A hole is white paint over the black body, so it would vanish if
 * the body came later; a knob adds black beyond the body. DrawTab limits the traced outline to the
 * proper side of the edge line and paints it column by column.
 */
#include "puzzle/outline_mask.h"

#include "graphics/bmp_buf.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/mask_painter.h"
#include "puzzle/spuz.h"
#include "puzzle/tab_clip.h"
#include "puzzle/tab_tracer.h"

namespace pw::puzzle {

namespace {

// A knob is clipped to the outer side of the body's edge, a hole to the body side;
// both include the edge line itself.
TabClip MaskClip(const Rect& body, int direction, bool inward) {
    TabClip clip;
    switch (direction) {
        // With body.x = 20, a knob on the left may paint up to column 20 and a hole only from
        // column 20 on. Just one bound is set; the other three stay as TabClip starts them.
        case kSideLeft:
            (inward ? clip.left : clip.right) = body.x;
            break;
        case kSideTop:
            (inward ? clip.top : clip.bottom) = body.y;
            break;
        case kSideRight:
            (inward ? clip.right : clip.left) = body.Right();
            break;
        default:
            (inward ? clip.bottom : clip.top) = body.Bottom();
            break;
    }
    return clip;
}

// A one-pixel-wide vertical line from row first down to row last, within the clip.
void DrawColumn(MaskPainter& painter, const TabClip& clip, int column, int first, int last,
                bool black) {
    if (!clip.HoldsColumn(column)) return;
    const int top = clip.ClippedFirst(first);
    const int bottom = clip.ClippedLast(last);
    if (top > bottom) return;
    // Both ends are inclusive: rows 5 to 9 make a height of 5.
    painter.Paint(column, top, 1, bottom - top + 1, black);
}

void DrawTab(MaskPainter& painter, TabTracer& tracer, const SPuz& piece, int direction) {
    const PieceSide& side = piece.sides[piece.SideFacing(direction)];
    const bool inward = side.tabDirection < 0;
    const TabClip clip = MaskClip(piece.body, direction, inward);
    tracer.Begin(side.tab, direction, side.tabDirection, side.anchor);
    TraceTab(tracer, [&](const TracerStep& step) {
        DrawColumn(painter, clip, step.column, step.upperEnd, step.lowerEnd, !inward);
        // Where both halves of the outline meet, the mirror is the same column and one run is
        // enough.
        if (step.mirror != step.column) {
            DrawColumn(painter, clip, step.mirror, step.upperEnd, step.lowerEnd, !inward);
        }
    });
}

bool HasTab(const PieceSide& side) {
    return side.shape != kNoShape && side.tabDirection != kNoTab;
}

}  // namespace

void DrawOutlineMask(const SPuz& piece, BmpBuf& maskAtlas, bool fillCell) {
    if (!maskAtlas.IsComplete()) return;
    MaskPainter painter(maskAtlas);
    if (fillCell) {
        painter.Paint(piece.cell.x, piece.cell.y, piece.cell.width, piece.cell.height, false);
    }
    painter.Paint(piece.body.x, piece.body.y, piece.body.width, piece.body.height, true);
    TracerPair tracers(/*maskMode=*/true);
    for (int direction = 0; direction < kSideCount; ++direction) {
        // A side without a tab needs no more paint, as the body's own edge is its outline.
        if (!HasTab(piece.sides[piece.SideFacing(direction)])) continue;
        DrawTab(painter, tracers.For(piece.rotation), piece, direction);
    }
}

}  // namespace pw::puzzle
