// BMP files: a Dib stored in or read back from the Windows bitmap file
// format, as a whole file or at any offset inside another file. All offsets
// inside the BMP data are relative to the position of its file header.
#pragma once

#include "foundation/file_stream.h"
#include "foundation/status.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class Dib;

// Reads the BMP data at offset of s into d (whatever d held is freed first).
// Plain rows, bit-field rows (16 or 32 bits with three colour masks) and
// run-length encoded rows (RLE8, RLE4) are read; encoded rows are kept
// decoded, and d's header then says so (plain, with the rows' size). Data
// that is not a plausible bitmap (no "BM", a header other than 40 bytes,
// absurd sizes, bit counts or colour counts, any other compression, masks
// that are not three separate runs of bits inside the pixel, pixel data
// smaller than the rows, encoded data that moves outside the picture) is
// refused with kStatusBadFileKind and the file's name, leaving d empty; a
// file that ends early leaves the missing pixels zero. kStatusNoMemory when
// memory or the palette could not be had.
Status ReadBmp(Dib& d, FileStream& s, long offset);

// Writes d as a complete BMP file at offset of s (created when missing and
// offset is 0). An image size of 0 in d's header is computed and stored. A d
// without a picture is kStatusBadArgument; a close that fails after the writes
// is answered like a failed write.
Status WriteBmp(Dib& d, FileStream& s, long offset);

}  // namespace pw::gfx
