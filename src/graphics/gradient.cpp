/*
 * Draws a blend as side-by-side solid fills, with band edges computed in floating point so that
 * rounding does not add up across the rectangle.
 */
#include "graphics/gradient.h"

#include "graphics/fills.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

win::BYTE BlendChannel(int a, int b, int i, int n) {
    // Avoids dividing by n - 1 = 0 for a single band.
    if (n <= 1) return static_cast<win::BYTE>(a);
    return static_cast<win::BYTE>(static_cast<double>(i) * (b - a) / (n - 1) + a);
}

}  // namespace

win::COLORREF GradientBandColour(win::COLORREF a, win::COLORREF b, int i, int n) {
    return win::RGB(BlendChannel(win::GetRValue(a), win::GetRValue(b), i, n),
                    BlendChannel(win::GetGValue(a), win::GetGValue(b), i, n),
                    BlendChannel(win::GetBValue(a), win::GetBValue(b), i, n));
}

void Gradient(DC& dc, const Rect& r, win::COLORREF a, win::COLORREF b, int steps, int direction) {
    if (steps <= 0 || direction != kGradientLeftToRight) return;
    const double bandWidth = static_cast<double>(r.width) / steps;
    // Rounded up past the fraction so neighbours leave no gap: width 100 in 8 steps gives 12.5, so
    // bands are 13 wide.
    const int width = static_cast<int>(bandWidth + 1);
    for (int i = 0; i < steps; ++i) {
        const double left = r.x + i * bandWidth;
        const bool last = i == steps - 1;
        // The last band is measured from the right edge instead.
        const int w = last ? static_cast<int>((r.x + r.width - 1) - left + 2) : width;
        const Rect band = MakeRect(static_cast<int>(left), r.y, w, r.height + 1);
        FillColour(dc, GradientBandColour(a, b, i, steps), &band);
    }
}

}  // namespace pw::gfx
