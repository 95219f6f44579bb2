// PixelRows: a block of pixel memory seen as rows of whole-byte pixels, with
// the byte step from one row to the next one down (negative for bottom-up
// memory). Plain copies between two such blocks go row by row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graphics/bmp_buf.h"
#include "graphics/copy_few_bytes.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

struct PixelRows {
    std::uint8_t* first = nullptr;  // the block's top-left pixel
    std::ptrdiff_t down = 0;        // bytes from one row to the next one down
    int bytesPerPixel = 4;

    static PixelRows Of(const BmpBufDIB& surface) {
        return PixelRows{surface.RowAt(0), -static_cast<std::ptrdiff_t>(surface.Stride()),
                         surface.BytesPerPixel()};
    }

    std::uint8_t* At(int x, int y) const {
        return first + y * down + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
    }
    // The same memory with (x, y) as its top-left pixel.
    PixelRows From(int x, int y) const { return PixelRows{At(x, y), down, bytesPerPixel}; }
};

// A plain copy of w x h pixels from (sx, sy) of from to (x, y) of to; the
// caller keeps both inside their memory.
inline void CopyPixels(const PixelRows& to, int x, int y, const PixelRows& from, int sx, int sy,
                       int w, int h) {
    if (w <= 0 || h <= 0) return;
    const auto bytes = static_cast<std::size_t>(w) * to.bytesPerPixel;
    std::uint8_t* out = to.At(x, y);
    const std::uint8_t* in = from.At(sx, sy);
    if (bytes <= 32) {
        // The side strips of a sprite move: a few pixels on every row.
        for (int i = 0; i < h; ++i)
            CopyFewBytes(out + i * to.down, in + i * from.down, bytes);
        return;
    }
    for (int i = 0; i < h; ++i)
        std::memcpy(out + i * to.down, in + i * from.down, bytes);
}

}  // namespace pw::gfx
