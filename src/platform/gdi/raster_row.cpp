/*
 * Applies a raster operation to one row of pixels. RopSurfaceRow sizes the shared buffers, turns
 * the pattern into a solid value or a row of values, and lets ApplyRopRow work straight on the
 * surface if DirectRow yields a pointer, or else on a row buffer that WriteRow puts back.
 */
#include "platform/gdi/raster_row.h"

#include <cstdint>

namespace win {

void RowBuffers::Reserve(int n) {
    const std::size_t size = static_cast<std::size_t>(n);
    // Buffers grow but do not shrink, so reusing one RowBuffers stops allocating after the widest
    // row.
    if (dest.size() < size) dest.resize(size);
    if (source.size() < size) source.resize(size);
    if (pattern.size() < size) pattern.resize(size);
}

DWORD* DirectRow(Surface& surface, int x, int y) {
    if (surface.Bits() != 32) return nullptr;
    BYTE* row = surface.Row(y) + static_cast<std::ptrdiff_t>(x) * 4;
    if (reinterpret_cast<std::uintptr_t>(row) % alignof(DWORD) != 0) return nullptr;
    return reinterpret_cast<DWORD*>(row);
}

const DWORD* DirectRow(const Surface& surface, int x, int y) {
    return DirectRow(const_cast<Surface&>(surface), x, y);
}

namespace {

PatternRow PatternFor(const Pattern* pattern, int x, int y, int n, RowBuffers& buffers) {
    PatternRow row;
    if (pattern == nullptr) return row;
    if (pattern->solid) {
        row.solid = pattern->value;
        return row;
    }
    // Eight cells are enough because the row repeats every 8 pixels; cells[0] belongs to column x,
    // not column 0.
    DWORD cells[8];
    for (int i = 0; i < 8; ++i)
        cells[i] = pattern->At(x + i, y);
    DWORD* out = buffers.pattern.data();
    for (int i = 0; i < n; ++i)
        out[i] = cells[i & 7];
    row.values = out;
    return row;
}

}  // namespace

void RopSurfaceRow(Surface& dest, int x, int y, int n, BYTE rop, const DWORD* source,
                   const Pattern* pattern, RowBuffers& buffers) {
    if (n <= 0) return;
    buffers.Reserve(n);
    const PatternRow pattern_row = PatternFor(pattern, x, y, n, buffers);
    if (DWORD* direct = DirectRow(dest, x, y)) {
        ApplyRopRow(rop, direct, source, pattern_row, n);
        return;
    }
    DWORD* row = buffers.dest.data();
    // The old pixels are fetched just for operations that use them.
    if (RopUsesDest(rop)) dest.ReadRow(x, y, n, row);
    ApplyRopRow(rop, row, source, pattern_row, n);
    dest.WriteRow(x, y, n, row);
}

}  // namespace win
