// The pixel loops of the raster operations (bmp_blit.h). Each works on a
// block of rows of surfaces in one pixel format: a Rows value points at the
// block's top-left pixel and steps from one row to the next one down (a
// negative step for bottom-up sections). Nothing here checks bounds; the
// caller has clipped the block to every surface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/bmp_blit_lanes.h"
#include "graphics/layer_namespace.h"
#include "graphics/pack_colour.h"

namespace pw::gfx {

struct Block {
    int width = 0;  // pixels
    int height = 0;
    int bytesPerPixel = 4;
};

// dest = dest AND src, byte by byte.
void AndRows(const Block& block, Rows dest, Rows src);
// dest = (dest AND mask) XOR src, byte by byte.
void MaskedRows(const Block& block, Rows dest, Rows mask, Rows src);
// MaskedRows, and second = second AND mask.
void Masked2Rows(const Block& block, Rows dest, Rows second, Rows mask, Rows src);
// Each channel of dest = (that channel of colour + that of src) / 2.
void TintRows(const Block& block, const PixelFormat& format, Rows dest, Rows src,
              std::uint32_t colour);
// The blend of src and second by the first byte of each mask pixel.
void AlphaRows(const Block& block, const PixelFormat& format, Rows dest, Rows src, Rows second,
               Rows mask);
// dest = 0 where the mask pixel's low byte holds every blue-mask bit, else src.
void CutOutRows(const Block& block, const PixelFormat& format, Rows dest, Rows src, Rows mask);

// AlphaRows for many short pieces of rows in one pixel format (the runs of a
// drag sprite's shadow): what the format asks for is worked out once.
class AlphaBlender {
  public:
    explicit AlphaBlender(const PixelFormat& format);
    // AlphaRows of one row of width pixels.
    void Row(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* t, const std::uint8_t* m,
             int width) const;
    // The same for one row given as runs (MaskRuns), as far as the vector
    // kernels go: answers the first run left undone (end: none).
    const PixelRun* Runs(std::uint8_t* d, const std::uint8_t* s, const SplitRow& t,
                         const std::uint8_t* m, const PixelRun* run, const PixelRun* end) const {
        return AlphaRunLanes(lanes_, d, s, t, m, run, end);
    }
    // The same for the rows of a block from row on: answers the first run
    // left undone and sets row to its row; null when all are done.
    const PixelRun* Block(const RunBlock& block, int& row) const {
        return AlphaRunBlockLanes(lanes_, block, row);
    }

    using RowFn = void (*)(const AlphaBlender&, std::uint8_t*, const std::uint8_t*,
                           const std::uint8_t*, const std::uint8_t*, int, int);
    const PixelFormat& Format() const { return format_; }
    const std::uint32_t* Masks() const { return masks_; }

  private:
    PixelFormat format_;
    LaneFormat lanes_;
    std::uint32_t masks_[3] = {0, 0, 0};
    RowFn row_ = nullptr;
};

}  // namespace pw::gfx
