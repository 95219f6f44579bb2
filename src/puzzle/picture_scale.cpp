#include "puzzle/picture_scale.h"

#include <cmath>

#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

// The share of the client area the picture takes, and the share from which its
// pieces are scattered over the whole table.
constexpr float kHalfArea = 0.5f;
constexpr float kFullArea = 1.0f;
constexpr double kScatterFullShare = 0.7;
// A scaled-down picture stays this far above the bottom edge.
constexpr int kBottomMargin = 5;

}  // namespace

PictureScale ScalePicture(int w, int h, int cw, int ch, bool imgFull, float maxScale) {
    PictureScale result;
    if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0) return result;
    const float f = imgFull ? kFullArea : kHalfArea;
    float s = f * static_cast<float>(cw) * static_cast<float>(ch) /
              (static_cast<float>(w) * static_cast<float>(h));
    float heightLimit = static_cast<float>(ch);
    if (s >= 1.0f) {
        s = 1.0f;
    } else {
        const double area =
            std::trunc(static_cast<double>(f) * cw * ch * w / static_cast<double>(h));
        s = static_cast<float>(std::trunc(std::sqrt(area))) / static_cast<float>(w);
        heightLimit = static_cast<float>(ch - kBottomMargin);
    }
    if (static_cast<float>(w) * s > static_cast<float>(cw)) s = static_cast<float>(cw) / w;
    if (static_cast<float>(h) * s > heightLimit) s = heightLimit / h;
    if (s > maxScale) s = maxScale;
    result.scale = s;
    result.width = static_cast<int>(static_cast<float>(w) * s);
    result.height = static_cast<int>(static_cast<float>(h) * s);
    result.scatterFull = static_cast<double>(result.width) * result.height >=
                         kScatterFullShare * static_cast<double>(cw) * ch;
    return result;
}

}  // namespace pw::puzzle
