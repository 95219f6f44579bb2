/*
 * Computes a speech bubble's size, picks the best of several trial text shapes and places the
 * bubble's window beside an area. The random parts are drawn beforehand into a BubbleChance, so
 * the same chance and sizes give the same placement. Apart from the random sequence that Draw
 * advances, nothing is kept between calls.
 */
#include "ui/bubble_layout.h"

#include <algorithm>

#include "foundation/random_int.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

constexpr double kGrowth = 1.25;
constexpr int kMinWidth = 54;
constexpr int kMinHeight = 45;
constexpr double kRatio = 2.2;
constexpr int kAboveMargin = 15;
constexpr int kDistance = 20;
constexpr int kShift = 12;
constexpr int kTipReach = 40;

}  // namespace

BubbleChance BubbleChance::Draw() {
    BubbleChance c;
    c.lift = NextGeneralRandom() % 15;
    c.gap = NextGeneralRandom() % 20;
    c.right = NextGeneralRandom() % 2 == 0;
    c.shift = NextGeneralRandom() % 20;
    return c;
}

// Fractions are cut off: a 100 x 30 text with a j height of 10 gives 125 x 62, from 50 * 1.25 =
// 62.5.
void BubbleSize(int textWidth, int textHeight, int jHeight, int& width, int& height) {
    width = std::max(kMinWidth, static_cast<int>(textWidth * kGrowth));
    height = std::max(kMinHeight, static_cast<int>((textHeight + 2 * jHeight) * kGrowth));
}

int BestTrial(const int* widths, const int* heights, int count) {
    int best = -1;
    double bestExcess = 0;
    for (int i = 0; i < count; ++i) {
        if (heights[i] <= 0) continue;
        const double excess = static_cast<double>(widths[i]) / heights[i] - kRatio;
        // For trials of 100 x 50, 120 x 40 and 150 x 30 the excesses are -0.2, 0.8 and 2.8, so
        // index 1 wins.
        if (excess <= 0) continue;
        if (best < 0 || excess < bestExcess) {
            best = i;
            bestExcess = excess;
        }
    }
    return best;
}

BubblePlacement PlaceBubble(const Rect& area, int width, int height, int screenWidth,
                            const BubbleChance& chance) {
    BubblePlacement p;
    const int gap = chance.gap + kDistance;
    p.below = area.y - height - chance.lift - kAboveMargin < 0;
    const int windowHeight = height + gap;
    const int top = p.below ? area.y + area.height : area.y - windowHeight;
    const int shift = (kShift + chance.shift) * (chance.right ? 1 : -1);
    int left = area.x + area.width / 2 - width / 2 + shift;
    // The outer max decides when the bubble is wider than the screen: left is then 0.
    left = std::max(0, std::min(left, screenWidth - width));
    p.window = MakeRect(left, top, width, windowHeight);
    p.body = MakeRect(0, p.below ? gap : 0, width, height);
    // Aims at the centre of areas up to 80 wide, and 40 in from the left edge of wider ones.
    const int tipX = area.x + std::min(area.width / 2, kTipReach) - left;
    p.tip = Point{static_cast<std::int16_t>(std::clamp(tipX, 0, width - 1)),
                  static_cast<std::int16_t>(p.below ? 0 : windowHeight - 1)};
    return p;
}

}  // namespace pw::ui
