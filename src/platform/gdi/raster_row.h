// One row of a raster operation on a surface: the destination is worked on
// in place when its pixels are aligned 32-bit values, otherwise through a
// row buffer.
#pragma once

#include <vector>

#include "platform/gdi/paint.h"
#include "platform/gdi/rop.h"

namespace win {

struct RowBuffers {
    std::vector<DWORD> dest;
    std::vector<DWORD> source;
    std::vector<DWORD> pattern;
    void Reserve(int n);
};

// A direct pointer to pixels [x, x + n) of row y when the surface stores
// aligned 32-bit pixel values, else null.
DWORD* DirectRow(Surface& surface, int x, int y);
const DWORD* DirectRow(const Surface& surface, int x, int y);

// dest row y, columns [x, x + n) = rop(pattern, source[i], dest). `source`
// holds values already in the destination's format (null when unused);
// `pattern` is null when the operation does not use it.
void RopSurfaceRow(Surface& dest, int x, int y, int n, BYTE rop, const DWORD* source,
                   const Pattern* pattern, RowBuffers& buffers);

}  // namespace win
