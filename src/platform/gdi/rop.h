// Ternary raster operations over rows of pixel values.
//
// The operation index is the truth table of the result: bit (p * 4 + s * 2
// + d) holds the result for pattern bit p, source bit s and destination bit
// d, applied to every bit of the pixel values alike.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

constexpr bool RopUsesSource(BYTE rop) {
    return (((rop >> 2) ^ rop) & 0x33) != 0;
}
constexpr bool RopUsesPattern(BYTE rop) {
    return (((rop >> 4) ^ rop) & 0x0F) != 0;
}
constexpr bool RopUsesDest(BYTE rop) {
    return (((rop >> 1) ^ rop) & 0x55) != 0;
}

// One pixel by the truth table (the reference the row kernels must match).
constexpr DWORD EvalRop(BYTE rop, DWORD p, DWORD s, DWORD d) {
    DWORD result = 0;
    for (int i = 0; i < 8; ++i) {
        if (((rop >> i) & 1) == 0) continue;
        result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return result;
}

// The pattern operand of a row: one value for every pixel, or the row array.
struct PatternRow {
    const DWORD* values = nullptr;  // null: `solid` for every pixel
    DWORD solid = 0;
};

// dest[i] = rop(pattern[i], src[i], dest[i]) for i in [0, n). src may be
// null when the operation does not use it; dest and src must not overlap
// unless they are the same row at the same position.
void ApplyRopRow(BYTE rop, DWORD* dest, const DWORD* src, const PatternRow& pattern, int n);

// True for the operations with a dedicated row kernel.
bool RopHasFastPath(BYTE rop);

}  // namespace win
