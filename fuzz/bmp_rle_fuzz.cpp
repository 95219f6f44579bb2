// Run-length encoded rows are outside data: any stream, for any picture
// size, must decode without touching memory outside the rows.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphics/bmp_rle.h"

using namespace pw::gfx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first three bytes choose the picture: width, rows and RLE4 or RLE8.
    if (size < 3) return 0;
    const int width = 1 + data[0];
    const int rows = 1 + data[1] % 64;
    const int bits = data[2] % 2 == 0 ? 8 : 4;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    // Exactly the rows, so that the address sanitizer sees any write past them.
    std::vector<std::uint8_t> pixels(rowBytes * rows);
    const BmpRleRows to{pixels.data(), rowBytes, width, rows, bits};
    DecodeBmpRle(data + 3, size - 3, to);
    // Row padding is never written.
    const std::size_t usedBytes = (static_cast<std::size_t>(width) * bits + 7) / 8;
    for (int y = 0; y < rows; ++y) {
        for (std::size_t x = usedBytes; x < rowBytes; ++x) {
            if (pixels[y * rowBytes + x] != 0) std::abort();
        }
    }
    // An odd RLE4 width leaves the low nibble of the last byte alone.
    if (bits == 4 && width % 2 == 1) {
        for (int y = 0; y < rows; ++y) {
            if ((pixels[y * rowBytes + usedBytes - 1] & 0x0F) != 0) std::abort();
        }
    }
    return 0;
}
