#include "puzzle/tab_tracer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "puzzle/cut_math.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

void UprightTracer::Begin(const Rect& rect, int, int tabDirection, Point) {
    rect_ = rect;
    a_ = static_cast<float>(rect.width - 1) / 2.0f;
    b_ = static_cast<float>(rect.height - 1) / 2.0f;
    squaredHalfAxis_ = Trunc(a_ * a_);
    // A tab one pixel wide has no half axis; it traces as a single column.
    ratio_ = a_ > 0 ? b_ / a_ : 0.0f;
    centreColumn_ = Trunc(static_cast<float>(rect.x) + a_);
    centreRow_ = Trunc(static_cast<float>(rect.y) + b_);
    inward_ = tabDirection < 0;
    nextHalfHeight_ = kTracerUnset;
}

void UprightTracer::StartColumns() {
    startColumn_ = rect_.x;
    currentColumn_ = rect_.x;
    endColumn_ = rect_.x + rect_.width / 2;
    repeat_ = 0;
    flat_ = false;
    lastLowerEnd_ = static_cast<float>(kTracerUnset);
}

void UprightTracer::Advance() {
    currentColumn_ += repeat_ + 1;
    repeat_ = 0;
}

// The outline's distance from the centre row at column offset dx, before rounding.
double UprightTracer::HalfHeightAt(int dx) const {
    // Never below 0: a rectangle left of the origin could otherwise ask for the root
    // of a negative number.
    const int squared = std::max(0, squaredHalfAxis_ - dx * dx);
    return std::sqrt(static_cast<double>(squared)) * ratio_;
}

int UprightTracer::NextHalfHeightAfter(int dx, int halfHeight, double bias) const {
    if (currentColumn_ + 1 >= endColumn_ - 1) return Trunc(b_);
    int next = Trunc(HalfHeightAt(dx + 1) + bias);
    // The first column reaches at least two rows further, so that the outline
    // leaves the centre row without a gap.
    if (currentColumn_ == startColumn_) next = std::max(next, halfHeight + 2);
    return next;
}

void UprightTracer::Step() {
    const int column = currentColumn_;
    const int dx = column - centreColumn_;
    int halfHeight = 0;
    double bias = 0.5;
    if (nextHalfHeight_ == kTracerUnset) {
        halfHeight = Trunc(HalfHeightAt(dx) + 0.5);
        bias = 0.05;
    } else {
        halfHeight = nextHalfHeight_;
    }
    const int saved = nextHalfHeight_;

    out_.lowerStart = out_.lowerEnd = centreRow_ + halfHeight;
    out_.upperStart = out_.upperEnd = centreRow_ - halfHeight;
    const int next = NextHalfHeightAfter(dx, halfHeight, bias);
    nextHalfHeight_ = next;
    if (currentColumn_ == startColumn_) {
        // The whole first column is outline.
        out_.lowerStart = centreRow_;
        out_.upperStart = centreRow_;
    }
    if (next > halfHeight + 1) {
        // Stretched down and up to meet the next column.
        out_.lowerEnd = centreRow_ + next - 1;
        out_.upperEnd = centreRow_ - next + 1;
    }
    out_.column = column;
    out_.mirror = centreColumn_ - dx;
    halfHeight_ = halfHeight;
    columnOffset_ = dx;
    SetIntensities(column);
    if (inward_ && !maskMode_) GrowInward(saved);
}

void UprightTracer::SetIntensities(int column) {
    const double q = rect_.width * 0.25;
    const int t = rect_.x;
    const int u = Trunc(t + q);
    if (transposedLight_) {
        if (column > u) {
            out_.lower = Trunc(128 + 64 * (column - u) / q);
            out_.upper = Trunc(255 - 64 * (column - u) / q);
        } else {
            out_.lower = Trunc(64 + 64 * (column - t) / q);
            out_.upper = Trunc(192 + 64 * (column - t) / q);
        }
    } else if (column > u) {
        out_.lower = Trunc(128 - 64 * (column - u) / q);
        out_.upper = Trunc(255 - 64 * (column - u) / q);
    } else {
        out_.lower = Trunc(192 - 64 * (column - t) / q);
        out_.upper = Trunc(192 + 64 * (column - t) / q);
    }
    out_.mirrorLower = std::abs(out_.upper - 256);
    out_.mirrorUpper = std::abs(out_.lower - 256);
}

void UprightTracer::MoveOutwards() {
    --out_.column;
    --columnOffset_;
    ++out_.mirror;
}

// A hole's bevel lies on the piece's own pixels, one pixel outside the traced ellipse:
// the columns move outwards, and the rows of a flat stretch move up and down, the
// first column of the stretch being stepped a second time without the move.
void UprightTracer::GrowInward(int savedNextHalfHeight) {
    const int lowerEnd = out_.lowerEnd;
    if (static_cast<float>(lowerEnd) != lastLowerEnd_) {
        MoveOutwards();
        flat_ = false;
        lastLowerEnd_ = static_cast<float>(lowerEnd);
        return;
    }
    out_.lowerStart += 1;
    out_.lowerEnd = lowerEnd + 1;
    out_.upperStart -= 1;
    out_.upperEnd -= 1;
    halfHeight_ += 1;
    lastLowerEnd_ = static_cast<float>(lowerEnd);
    if (!flat_) {
        MoveOutwards();
        nextHalfHeight_ = savedNextHalfHeight;
        repeat_ = -1;
    }
    flat_ = true;
}

void TransposedTracer::Begin(const Rect& rect, int tableDirection, int tabDirection, Point anchor) {
    const Rect transposed = MakeRect(rect.y, rect.x, rect.height, rect.width);
    upright_.Begin(transposed, tableDirection, tabDirection, anchor);
    realCentreColumn_ = rect.x + rect.width / 2;
    realCentreRow_ = rect.y + rect.height / 2;
    firstExtraColumn_ = kTracerUnset;
    lastExtraColumn_ = kTracerUnset;
}

void TransposedTracer::StartColumns() {
    upright_.StartColumns();
    firstExtraColumn_ = kTracerUnset;
    lastExtraColumn_ = kTracerUnset;
}

bool TransposedTracer::HasColumns() const {
    return upright_.HasColumns() || ExtraColumnsPending();
}

void TransposedTracer::Advance() {
    upright_.Advance();
}

void TransposedTracer::Step() {
    if (ExtraColumnsPending()) {
        ExtraStep();
    } else {
        RealStep();
    }
}

// One upright step in transposed coordinates: its half height becomes the distance of
// the real column from the centre, its column offset the real row.
void TransposedTracer::RealStep() {
    upright_.Step();
    const TracerStep& step = upright_.Output();
    const int halfHeight = upright_.HalfHeight();
    const int dx = upright_.ColumnOffset();
    out_ = step;
    out_.column = realCentreColumn_ - halfHeight;
    out_.mirror = realCentreColumn_ + halfHeight;
    out_.lowerStart = out_.lowerEnd = realCentreRow_ - dx;
    out_.upperStart = out_.upperEnd = realCentreRow_ + dx;
    lastHalfHeight_ = halfHeight;
    if (step.lowerStart < step.lowerEnd) {
        // The stretched run becomes extra columns, one per stretched row.
        firstExtraColumn_ = upright_.CurrentColumn();
        lastExtraColumn_ = firstExtraColumn_ + (upright_.NextHalfHeight() - halfHeight - 1);
    }
}

void TransposedTracer::ExtraStep() {
    const int k = upright_.CurrentColumn() - firstExtraColumn_;
    out_.column = realCentreColumn_ - lastHalfHeight_ - k;
    out_.mirror = realCentreColumn_ + lastHalfHeight_ + k;
    if (upright_.CurrentColumn() == lastExtraColumn_) {
        lastExtraColumn_ = kTracerUnset;
        upright_.SetCurrentColumn(firstExtraColumn_);
    }
}

}  // namespace pw::puzzle
