/*
 * Draws the light and dark border of a piece, one table direction at a time. For each side the tab
 * comes first, because tracing it also finds the stretch of the edge line that the outline
 * replaces; the straight edge is then drawn around that stretch. Knobs and holes run through the
 * same code and differ in their clip bounds and in mirrored light values. DrawBevel selects the
 * palette before drawing and watches the piece's kPieceBevelRedraw flag to notice the moment a
 * piece becomes shaded, since its border sides then need drawing again.
 */
#include "puzzle/piece_bevel.h"

#include <cstdlib>

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/pal.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/bevel_pixel_writer.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/spuz.h"
#include "puzzle/tab_clip.h"
#include "puzzle/tab_tracer.h"

namespace pw::puzzle {

namespace {

constexpr int kLitEdge = 192;    // edges facing left or up
constexpr int kShadedEdge = 64;  // edges facing right or down

bool IsHorizontal(int direction) {
    return direction == kSideTop || direction == kSideBottom;
}

// The bounds of a tab's runs: a knob stays off the edge line, a hole includes it
// except on the right side; along the edge the runs stay within the body.
TabClip BevelClip(const Rect& body, int direction, bool inward) {
    TabClip clip;
    // The bounds along the edge are set here and the one across it in the switch, so the two steps
    // never overwrite each other.
    if (IsHorizontal(direction)) {
        clip.left = body.x;
        clip.right = body.Right();
    } else {
        clip.top = body.y;
        clip.bottom = body.Bottom();
    }
    switch (direction) {
        case kSideLeft:
            if (inward) {
                clip.left = body.x;
            } else {
                // With body.x = 20 a knob's runs end at column 19, which leaves column 20 to the
                // straight edge, while a hole's runs begin at 20.
                clip.right = body.x - 1;
            }
            break;
        case kSideTop:
            if (inward) {
                clip.top = body.y;
            } else {
                clip.bottom = body.y - 1;
            }
            break;
        case kSideRight:
            if (inward) {
                clip.right = body.Right() - 1;
            } else {
                clip.left = body.Right() + 1;
            }
            break;
        default:
            if (inward) {
                clip.bottom = body.Bottom();
            } else {
                clip.top = body.Bottom() + 1;
            }
            break;
    }
    return clip;
}

int EdgeLine(const Rect& body, int direction) {
    switch (direction) {
        case kSideLeft:
            return body.x;
        case kSideTop:
            return body.y;
        case kSideRight:
            return body.Right();
        default:
            return body.Bottom();
    }
}

// The part of the edge line that a tab's outline replaces, inclusive; empty when
// first > last.
struct Opening {
    // The default range of 1 to 0 holds no position, so a side without a tab gets its whole edge
    // line drawn.
    int first = 1;
    int last = 0;

    bool Holds(int p) const { return p >= first && p <= last; }
};

bool RunHolds(int first, int last, int p) {
    return p >= first && p <= last;
}

class SideBevel {
  public:
    SideBevel(SPuz& piece, const PieceCanvas& canvas, int direction, bool shaded)
        : piece_(piece),
          direction_(direction),
          side_(piece.sides[piece.SideFacing(direction)]),
          shaded_(shaded),
          inward_(side_.tabDirection < 0),
          edge_(EdgeLine(piece.body, direction)),
          writer_(piece, canvas, CurrentBevelMode()) {}

    void Draw() {
        if (side_.shape != kNoShape && side_.tabDirection != kNoTab) DrawTab();
        DrawStraightEdge();
    }

  private:
    int Light(int value) const {
        if (!shaded_) return 0;
        // A hole's outline faces the opposite way to a knob's, so its light is mirrored around
        // 128: 192 becomes 64 and 64 becomes 192. Without shading everything is 0.
        return inward_ ? std::abs(value - 256) : value;
    }

    void DrawTab() {
        TracerPair tracers(/*maskMode=*/false);
        TabTracer& tracer = tracers.For(piece_.rotation);
        tracer.Begin(side_.tab, direction_, side_.tabDirection, side_.anchor);
        const Rect& traced = tracer.TracedRect();
        // The opening starts as the full traced extent along the edge. The steps below replace it
        // with the exact stretch once one of them meets the edge line; if none does, this one
        // stays.
        if (IsHorizontal(direction_)) {
            opening_ = Opening{traced.x, traced.Right()};
        } else {
            opening_ = Opening{traced.y, traced.Bottom()};
        }
        clip_ = BevelClip(piece_.body, direction_, inward_);
        TraceTab(tracer, [this](const TracerStep& step) {
            if (IsHorizontal(direction_)) {
                HorizontalEdgeStep(step);
            } else {
                VerticalEdgeStep(step);
            }
        });
    }

    void WriteRuns(int column, const TracerStep& step, int lower, int upper) {
        // The lower run goes down from its start to its end, but the upper run goes up, so its end
        // is the topmost row. That is why the arguments of the second call are the other way
        // round.
        writer_.WriteColumn(column, clip_.ClippedFirst(step.lowerStart),
                            clip_.ClippedLast(step.lowerEnd), Light(lower));
        writer_.WriteColumn(column, clip_.ClippedFirst(step.upperEnd),
                            clip_.ClippedLast(step.upperStart), Light(upper));
    }

    void HorizontalEdgeStep(const TracerStep& step) {
        if (!clip_.HoldsColumn(step.column)) return;
        WriteRuns(step.column, step, step.lower, step.upper);
        if (step.mirror != step.column) {
            WriteRuns(step.mirror, step, step.mirrorLower, step.mirrorUpper);
        }
        // Tests the runs before clipping, because a knob's clip stops one pixel short of the edge
        // line and a clipped run would never touch it. Each step that crosses the line overwrites
        // the opening, so the last one decides.
        if (RunHolds(step.lowerStart, step.lowerEnd, edge_) ||
            RunHolds(step.upperEnd, step.upperStart, edge_)) {
            opening_ = Opening{step.column, step.mirror};
        }
    }

    void VerticalEdgeStep(const TracerStep& step) {
        // On a left or right side the two columns lie at different distances from the edge, so
        // each is tested against the clip by itself.
        if (clip_.HoldsColumn(step.column)) WriteRuns(step.column, step, step.lower, step.upper);
        if (step.mirror != step.column && clip_.HoldsColumn(step.mirror)) {
            WriteRuns(step.mirror, step, step.mirrorLower, step.mirrorUpper);
        }
        // Here the edge line is a column, so the step that lies on it gives the replaced rows
        // directly. It stands outside the clip tests because a knob's clip excludes that column.
        if (step.column == edge_ || step.mirror == edge_) {
            opening_ = Opening{step.upperEnd, step.lowerEnd};
        }
    }

    void DrawStraightEdge() {
        const Rect& body = piece_.body;
        const bool horizontal = IsHorizontal(direction_);
        const int first = horizontal ? body.x : body.y;
        const int last = horizontal ? body.Right() : body.Bottom();
        const int lit = direction_ == kSideLeft || direction_ == kSideTop ? kLitEdge : kShadedEdge;
        const int intensity = shaded_ ? lit : 0;
        // Both ends are included, so a corner pixel is visited by each of the two sides that meet
        // there.
        for (int p = first; p <= last; ++p) {
            if (opening_.Holds(p)) continue;
            if (horizontal) {
                writer_.Write(p, edge_, intensity);
            } else {
                writer_.Write(edge_, p, intensity);
            }
        }
    }

    SPuz& piece_;
    int direction_;
    // Has to stay declared before inward_, whose initialiser reads it, as members are initialised
    // in the order of their declaration.
    const PieceSide& side_;
    bool shaded_;
    bool inward_;
    int edge_;
    BevelPixelWriter writer_;
    TabClip clip_{};
    Opening opening_{};
};

bool IsShaded(const SPuz& piece, int side) {
    // The result for a border side depends on the other sides as well: joining any one of them
    // turns it from black to shaded. DrawBevel has to revisit the border sides for this reason.
    return CurrentBevelMode() != BevelMode::kSimple || piece.IsJoined(side) ||
           (!piece.HasNeighbour(side) && piece.HasJoinedSide());
}

void SelectPalette(const PieceCanvas& canvas) {
    if (canvas.palette == nullptr || canvas.imageAtlas == nullptr) return;
    // The context is dereferenced below, so an incomplete atlas must be turned away first.
    if (!canvas.imageAtlas->IsComplete()) return;
    canvas.palette->Select(*canvas.imageAtlas->Context());
}

}  // namespace

void DrawSideBevel(SPuz& piece, const PieceCanvas& canvas, int direction) {
    const bool shaded = IsShaded(piece, piece.SideFacing(direction));
    if (shaded) piece.flags |= kPieceBevelRedraw;
    SideBevel(piece, canvas, direction, shaded).Draw();
}

void DrawBevel(SPuz& piece, const PieceCanvas& canvas, int side) {
    SelectPalette(canvas);
    if (side == kAllSides) {
        for (int direction = 0; direction < kSideCount; ++direction) {
            DrawSideBevel(piece, canvas, direction);
        }
        return;
    }
    // Read before drawing, because DrawSideBevel may set the flag and the change would go unseen.
    const bool wasShaded = (piece.flags & kPieceBevelRedraw) != 0;
    DrawSideBevel(piece, canvas, piece.DirectionOfSide(side));
    // Goes on only if the flag has just turned from clear to set. Otherwise the border sides are
    // either shaded already or still meant to be black.
    if (wasShaded || (piece.flags & kPieceBevelRedraw) == 0) return;
    for (int direction = 0; direction < kSideCount; ++direction) {
        if (!piece.HasNeighbour(piece.SideFacing(direction))) {
            DrawSideBevel(piece, canvas, direction);
        }
    }
}

}  // namespace pw::puzzle
