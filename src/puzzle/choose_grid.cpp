#include "puzzle/choose_grid.h"

#include <cmath>
#include <cstdio>

#include "foundation/text_helpers.h"
#include "puzzle/cut_math.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

constexpr int kMinimumCount = 4;
constexpr float kShapeWeight = 6;
constexpr float kCountWeight = 4;
constexpr float kWorstScore = 100;
// Keeps the candidates' neighbours (estimate + 1) inside the int range for absurd
// counts or pictures.
constexpr int kLargestEstimate = 1 << 30;
// Every count from here up chooses a grid of far more than kPieceCap pieces (the
// candidates never fall below about a third of the count), so the countdown of
// LimitToPieceCap may start here instead of at an absurd count from a puzzle file.
constexpr long long kLimitSearchStart = 1000;

int ReadCount(const char* text) {
    const int count = Trunc(ParseNumber(LowerCopy(text)));
    return count < kMinimumCount ? kMinimumCount : count;
}

int Estimate(float value) {
    const int rounded = Trunc(RoundTo(value, 1));
    return rounded > kLargestEstimate ? kLargestEstimate : rounded;
}

double Score(int width, int height, int rows, int columns, int count) {
    const int pieceHeight = Trunc(SafeDiv(height, rows));
    const int pieceWidth = Trunc(SafeDiv(width, columns));
    const float pieces = static_cast<float>(static_cast<double>(rows) * columns);
    const float countError = std::fabs(1.0f - pieces / static_cast<float>(count));
    const float shapeError =
        std::fabs(1.0f - SafeDiv(static_cast<float>(pieceWidth), static_cast<float>(pieceHeight)));
    return static_cast<double>(kShapeWeight) * shapeError +
           static_cast<double>(kCountWeight) * countError;
}

}  // namespace

GridSize ChooseGrid(int width, int height, const char* count) {
    return ChooseGrid(width, height, ReadCount(count));
}

GridSize ChooseGrid(int width, int height, int count) {
    if (count < kMinimumCount) count = kMinimumCount;
    const float ratio = SafeDiv(static_cast<float>(width), static_cast<float>(height));
    const float rowsEstimate = std::sqrt(SafeDiv(static_cast<float>(count), ratio));
    const int firstRows = Estimate(rowsEstimate);
    const int firstColumns = Estimate(SafeDiv(static_cast<float>(count), rowsEstimate));

    GridSize best;
    float bestScore = kWorstScore;
    for (int rows = firstRows - 1; rows <= firstRows + 1; ++rows) {
        if (rows < 1) continue;
        for (int columns = firstColumns - 1; columns <= firstColumns + 1; ++columns) {
            if (columns < 1) continue;
            const double score = Score(width, height, rows, columns, count);
            if (score < bestScore) {
                bestScore = static_cast<float>(score);
                best = {rows, columns};
            }
        }
    }
    return best;
}

GridSize LimitToPieceCap(int width, int height, GridSize grid) {
    if (grid.Count() <= kPieceCap) return grid;
    long long count = grid.Count() < kLimitSearchStart ? grid.Count() : kLimitSearchStart;
    while (grid.Count() > kPieceCap && count > kMinimumCount) {
        --count;
        char text[24];
        std::snprintf(text, sizeof text, "%lld", count);
        grid = ChooseGrid(width, height, text);
    }
    return grid;
}

}  // namespace pw::puzzle
