/*
 * Turns a mask into a flat list of pixel runs. Build takes one row at a time through a reused
 * buffer: KindOf classifies the pixels, WidenBlends changes the buffer, and only then does AddRow
 * merge equal neighbours, so runs already reflect the widening.
 */
#include "graphics/drag_sprite_runs.h"

#include <algorithm>

#include "graphics/bmp_buf.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// Compares only the bits under blue: with blue 0x1F, levels 0x1F and 0xFF are both kSecond, while
// 0x10 is kBlend.
MaskRuns::Kind KindOf(std::uint8_t level, std::uint8_t blue) {
    if (level == 0) return MaskRuns::Kind::kSource;
    if ((level & blue) == blue) return MaskRuns::Kind::kSecond;
    return MaskRuns::Kind::kBlend;
}

// Marks every blend run shorter than minBlend blend over minBlend pixels
// from its start, or up to the row's end when it lies too near it.
void WidenBlends(std::vector<MaskRuns::Kind>& kinds, int minBlend) {
    const int width = static_cast<int>(kinds.size());
    int x = 0;
    while (x < width) {
        if (kinds[x] != MaskRuns::Kind::kBlend) {
            ++x;
            continue;
        }
        int end = x;
        while (end < width && kinds[end] == MaskRuns::Kind::kBlend)
            ++end;
        if (end - x < minBlend) {
            // Near the row's end the window slides left: width 10, minBlend 4 and a lone blend at
            // 8 mark 6 to 9. The max covers rows narrower than minBlend.
            end = std::min(x + minBlend, width);
            for (int i = std::max(end - minBlend, 0); i < end; ++i)
                kinds[i] = MaskRuns::Kind::kBlend;
        }
        x = end;
    }
}

}  // namespace

void MaskRuns::Build(const BmpBufDIB& mask, int width, int height, const PixelFormat& format,
                     int minBlend) {
    Clear();
    const auto blue = static_cast<std::uint8_t>(format.blueMask & 0xFF);
    const int bytesPerPixel = mask.BytesPerPixel();
    rowStarts_.reserve(static_cast<std::size_t>(height) + 1);
    std::vector<Kind> kinds(static_cast<std::size_t>(std::max(width, 0)));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = mask.RowAt(y);
        for (int x = 0; x < width; ++x)
            kinds[x] = KindOf(row[x * bytesPerPixel], blue);
        WidenBlends(kinds, minBlend);
        AddRow(kinds);
    }
    // Closing entry, so that RowEnd of the last row has a start to read.
    rowStarts_.push_back(runs_.size());
    built_ = true;
}

void MaskRuns::AddRow(const std::vector<Kind>& kinds) {
    rowStarts_.push_back(runs_.size());
    for (int x = 0; x < static_cast<int>(kinds.size()); ++x) {
        // Without x > 0 a row could extend the previous row's last run, and back() would be called
        // on an empty vector.
        if (x > 0 && runs_.back().kind == kinds[x]) {
            ++runs_.back().length;
        } else {
            runs_.push_back(Run{x, 1, kinds[x]});
        }
    }
}

void MaskRuns::Clear() {
    runs_.clear();
    rowStarts_.clear();
    built_ = false;
}

}  // namespace pw::gfx
