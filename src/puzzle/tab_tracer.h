// Tab tracers: walk the left half of the ellipse inscribed in a tab rectangle column by
// column and answer, for each step, the column, its mirror in the right half, the run of
// outline rows below the centre and the run above it, and the bevel light of each.
//
// The upright tracer serves pieces at rotation 0 or 2; the transposed tracer serves
// pieces at rotation 1 or 3 and traces the transposed rectangle. Every caller walks a
// tracer the same way (TraceTab below):
//
//     UprightTracer tracer(/*maskMode=*/true);
//     tracer.Begin(tab, direction, tabDirection, anchor);
//     TraceTab(tracer, [&](const TracerStep& step) { ... });
#pragma once

#include "foundation/rect.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

// The outputs of one step. A lower run covers the rows from lowerStart down to
// lowerEnd; an upper run the rows from upperEnd down to upperStart. The intensities
// are bevel light values from 0 (dark) to 255 (bright).
struct TracerStep {
    int column = 0;
    int mirror = 0;
    int lowerStart = 0;
    int lowerEnd = 0;
    int upperEnd = 0;
    int upperStart = 0;
    int lower = 0;
    int upper = 0;
    int mirrorLower = 0;
    int mirrorUpper = 0;
};

// Marks the next half height and the last lower end before the first step, and a
// transposed tracer without pending extra columns.
inline constexpr int kTracerUnset = -10000;

class TabTracer {
  public:
    // The kind of tab this tracer draws: the ellipse.
    static constexpr int kElliptical = 1;

    virtual ~TabTracer() = default;

    // tableDirection and anchor are part of every tracer's interface; the elliptical
    // kind needs neither. A negative tabDirection marks a tab that cuts into the piece.
    virtual void Begin(const Rect& rect, int tableDirection, int tabDirection, Point anchor) = 0;
    virtual int Kind() const = 0;
    virtual void Step() = 0;
    virtual void StartColumns() = 0;

    // The caller's loop condition: another Step is due.
    virtual bool HasColumns() const = 0;
    // After using a step's outputs: moves on to the next column, or stays on the same
    // one when the step asked to be repeated.
    virtual void Advance() = 0;
    virtual const TracerStep& Output() const = 0;
    // The rectangle the steps walk: the tab rectangle, transposed for the transposed
    // tracer.
    virtual const Rect& TracedRect() const = 0;
};

class UprightTracer : public TabTracer {
  public:
    // In mask mode an inward tab is traced like an outward one (no inward growth).
    explicit UprightTracer(bool maskMode = false) : maskMode_(maskMode) {}

    void Begin(const Rect& rect, int tableDirection, int tabDirection, Point anchor) override;
    int Kind() const override { return kElliptical; }
    void Step() override;
    void StartColumns() override;
    bool HasColumns() const override { return endColumn_ >= currentColumn_; }
    void Advance() override;
    const TracerStep& Output() const override { return out_; }
    const Rect& TracedRect() const override { return rect_; }

    int CurrentColumn() const { return currentColumn_; }
    void SetCurrentColumn(int column) { currentColumn_ = column; }
    int EndColumn() const { return endColumn_; }
    int StartColumn() const { return startColumn_; }
    // The last step's half height and column offset from the centre, after any
    // inward move, and the half height the next step starts from.
    int HalfHeight() const { return halfHeight_; }
    int ColumnOffset() const { return columnOffset_; }
    int NextHalfHeight() const { return nextHalfHeight_; }
    int Repeat() const { return repeat_; }
    // The light of the transposed tracer replaces the upright one.
    void UseTransposedLight() { transposedLight_ = true; }

  private:
    double HalfHeightAt(int dx) const;
    int NextHalfHeightAfter(int dx, int halfHeight, double bias) const;
    void SetIntensities(int column);
    void GrowInward(int savedNextHalfHeight);
    void MoveOutwards();

    Rect rect_{};
    float a_ = 0;
    float b_ = 0;
    int squaredHalfAxis_ = 0;
    float ratio_ = 0;
    int centreColumn_ = 0;
    int centreRow_ = 0;
    bool inward_ = false;
    bool maskMode_ = false;
    bool transposedLight_ = false;
    int startColumn_ = 0;
    int endColumn_ = -1;
    int currentColumn_ = 0;
    int halfHeight_ = 0;
    int nextHalfHeight_ = kTracerUnset;
    int columnOffset_ = 0;
    TracerStep out_{};
    int repeat_ = 0;
    float lastLowerEnd_ = static_cast<float>(kTracerUnset);
    bool flat_ = false;
};

class TransposedTracer : public TabTracer {
  public:
    explicit TransposedTracer(bool maskMode = false) : upright_(maskMode) {
        upright_.UseTransposedLight();
    }

    void Begin(const Rect& rect, int tableDirection, int tabDirection, Point anchor) override;
    int Kind() const override { return kElliptical; }
    void Step() override;
    void StartColumns() override;
    bool HasColumns() const override;
    void Advance() override;
    const TracerStep& Output() const override { return out_; }
    const Rect& TracedRect() const override { return upright_.TracedRect(); }

  private:
    bool ExtraColumnsPending() const { return lastExtraColumn_ >= upright_.CurrentColumn(); }
    void RealStep();
    void ExtraStep();

    UprightTracer upright_;
    int realCentreColumn_ = 0;
    int realCentreRow_ = 0;
    int firstExtraColumn_ = kTracerUnset;
    int lastExtraColumn_ = kTracerUnset;
    int lastHalfHeight_ = 0;
    TracerStep out_{};
};

// Walks every step of a begun tracer and hands each step's outputs to visit.
template <class Visit>
void TraceTab(TabTracer& tracer, Visit&& visit) {
    tracer.StartColumns();
    while (tracer.HasColumns()) {
        tracer.Step();
        visit(tracer.Output());
        tracer.Advance();
    }
}

// One tracer of each variant, mask mode or not; a piece at an odd rotation is traced
// by the transposed one.
class TracerPair {
  public:
    explicit TracerPair(bool maskMode) : upright_(maskMode), transposed_(maskMode) {}

    TabTracer& For(int rotation) {
        if (rotation % 2 != 0) return transposed_;
        return upright_;
    }

  private:
    UprightTracer upright_;
    TransposedTracer transposed_;
};

}  // namespace pw::puzzle
