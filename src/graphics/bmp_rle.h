// Run-length encoded BMP pixel data (RLE8 for 8-bit and RLE4 for 4-bit
// pictures) decoded into plain rows.
//
// The data is a sequence of byte pairs. A pair (n, v) with n > 0 is a run of
// n pixels of v (RLE4: the two nibbles of v in turn, high nibble first). A
// pair (0, c) is an escape: c = 0 ends the line, 1 ends the picture, 2 moves
// right and down by the next two bytes, and c >= 3 is followed by c literal
// pixels (RLE4: packed two to a byte), padded to an even number of bytes.
// Lines are decoded in the order the rows are stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/layer_namespace.h"

namespace pw::gfx {

struct BmpRleRows {
    std::uint8_t* bits = nullptr;  // rows x rowBytes bytes, zero where nothing is written
    std::size_t rowBytes = 0;
    int width = 0;
    int rows = 0;
    int bitCount = 8;  // 8 (RLE8) or 4 (RLE4)
};

// Decodes size bytes of data into to. Runs and literal pixels past the end of
// a line are dropped, and whatever follows the last line is ignored; data that
// ends early leaves the pixels it did not reach as they were. False when a move
// would leave the picture: such data is corrupt.
bool DecodeBmpRle(const std::uint8_t* data, std::size_t size, const BmpRleRows& to);

}  // namespace pw::gfx
