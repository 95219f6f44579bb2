#include "graphics/drag_sprite_runs.h"

#include "graphics/bmp_buf.h"

namespace {

MaskRuns::Kind KindOf(std::uint8_t level, std::uint8_t blue) {
    if (level == 0) return MaskRuns::Kind::kSource;
    if ((level & blue) == blue) return MaskRuns::Kind::kSecond;
    return MaskRuns::Kind::kBlend;
}

}  // namespace

void MaskRuns::Build(const BmpBufDIB& mask, int width, int height, const PixelFormat& format) {
    Clear();
    const auto blue = static_cast<std::uint8_t>(format.blueMask & 0xFF);
    const int bytesPerPixel = mask.BytesPerPixel();
    rowStarts_.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        rowStarts_.push_back(runs_.size());
        const std::uint8_t* row = mask.RowAt(y);
        for (int x = 0; x < width; ++x) {
            const Kind kind = KindOf(row[x * bytesPerPixel], blue);
            if (x > 0 && runs_.back().kind == kind) {
                ++runs_.back().length;
            } else {
                runs_.push_back(Run{x, 1, kind});
            }
        }
    }
    rowStarts_.push_back(runs_.size());
    built_ = true;
}

void MaskRuns::Clear() {
    runs_.clear();
    rowStarts_.clear();
    built_ = false;
}
